// The real program's native HUD on a 1920 x 1080 X display without a game or a League client:
// the preview panels of force mode where the model puts them, and the quiet hidden state without.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <fstream>
#include <map>
#include <regex>
#include <thread>

#include "app/child_process.h"
#include "app/isolated_home.h"
#include "app/private_display.h"
#include "smoke/scratch.h"

namespace lv::app {
namespace {

using namespace std::chrono_literals;
using testing_support::Child;
using testing_support::eventually;
using testing_support::isolated_app_environment;
using testing_support::PrivateDisplay;
using testing_support::ScratchFolder;

struct PanelWindow {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool mapped = false;
};

// Top-level windows of the display by title, as any other client sees them.
class TitledWindows {
 public:
  explicit TitledWindows(const std::string& display) : display_(XOpenDisplay(display.c_str())) {}
  ~TitledWindows() {
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  bool usable() const { return display_ != nullptr; }

  std::map<std::string, PanelWindow> windows() {
    std::map<std::string, PanelWindow> found;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) return found;
    for (unsigned int i = 0; i < count; ++i) {
      char* name = nullptr;
      if (XFetchName(display_, children[i], &name) == 0 || name == nullptr) continue;
      const std::string title = name;
      XFree(name);
      if (title.rfind("Lumenvault ", 0) != 0) continue;
      XWindowAttributes attributes;
      if (!XGetWindowAttributes(display_, children[i], &attributes)) continue;
      found[title] = {attributes.x, attributes.y, attributes.width, attributes.height,
                      attributes.map_state == IsViewable};
    }
    if (children != nullptr) XFree(children);
    return found;
  }

 private:
  Display* display_;
};

class NativeHudRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (display_.name().empty() || !windows_.usable()) GTEST_SKIP() << "Xvfb could not start";
  }
  std::vector<std::string> environment(std::map<std::string, std::optional<std::string>> changes) const {
    changes.emplace("LUMENVAULT_NATIVE_HUD", std::nullopt);
    changes.emplace("LUMENVAULT_NATIVE_HUD_CALIBRATE", std::nullopt);
    changes.emplace("LUMENVAULT_HUD_PERF", std::nullopt);
    // No League client can be found: an empty Wine prefix.
    changes.emplace("WINEPREFIX", (home_.path() / "wine").string());
    return isolated_app_environment(home_.path(), display_.name(), std::move(changes));
  }
  std::vector<std::string> hud_debug_lines() const {
    std::ifstream in(home_.path() / "local" / "Lumenvault" / "hud-debug.log");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  ScratchFolder home_;
  PrivateDisplay display_{"1920x1080x24"};
  TitledWindows windows_{display_.name()};
};

TEST_F(NativeHudRun, ForceModeShowsThePreviewPanels) {
  Child run(LUMENVAULT_PATH, {}, environment({{"LUMENVAULT_NATIVE_HUD_FORCE", "1"}}));
  std::map<std::string, PanelWindow> seen;
  const auto all_mapped = [&] {
    seen = windows_.windows();
    for (const char* title : {"Lumenvault HUD", "Lumenvault Tab", "Lumenvault Skill", "Lumenvault Trinket"})
      if (!seen[title].mapped) return false;
    return true;
  };
  ASSERT_TRUE(eventually(all_mapped, 90s)) << run.so_far().err;
  const struct {
    const char* title;
    PanelWindow expected;
  } shown[] = {
      {"Lumenvault HUD", {1726, 50, 182, 219, true}},
      {"Lumenvault Tab", {0, 240, 1920, 458, true}},
      {"Lumenvault Skill", {684, 813, 322, 94, true}},
      {"Lumenvault Trinket", {1236, 886, 145, 45, true}},
  };
  for (const auto& panel : shown) {
    SCOPED_TRACE(panel.title);
    const PanelWindow& window = seen[panel.title];
    EXPECT_EQ(std::tie(window.x, window.y, window.width, window.height),
              std::tie(panel.expected.x, panel.expected.y, panel.expected.width, panel.expected.height));
  }
  for (const char* title : {"Lumenvault Map", "Lumenvault Buff"}) {
    ASSERT_EQ(seen.count(title), 1u) << title;
    EXPECT_FALSE(seen[title].mapped) << title;
  }
  EXPECT_EQ(seen.count("Lumenvault Relics"), 0u);
  ::kill(run.pid(), SIGTERM);
  run.wait(30s);
}

TEST_F(NativeHudRun, WithoutForceTheHudStaysHiddenAndSaysWhyOnce) {
  Child run(LUMENVAULT_PATH, {}, environment({{"LUMENVAULT_NATIVE_HUD_FORCE", std::nullopt}}));
  std::this_thread::sleep_for(10s);
  ASSERT_TRUE(run.running()) << run.so_far().err;
  const std::vector<std::string> lines = hud_debug_lines();
  ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
  EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"(\d+ gizli: Live Client maç bildirmiyor \(in_game=false\))")))
      << lines[0];
  EXPECT_TRUE(std::regex_match(lines[1], std::regex(R"(\d+ renderer: tüm native HUD pencereleri gizli)"))) << lines[1];
  for (const auto& [title, window] : windows_.windows()) EXPECT_FALSE(window.mapped) << title;
  ::kill(run.pid(), SIGTERM);
  run.wait(30s);
}

}  // namespace
}  // namespace lv::app
