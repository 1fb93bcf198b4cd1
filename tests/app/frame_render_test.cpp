// The main window under an X display of the test's own shows the web interface's frame and keeps the
// game's static data in the data folder. The screenshot is kept beside the test in the build folder, so a
// CI run can publish what the window looked like.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/child_process.h"
#include "app/isolated_home.h"
#include "app/private_display.h"
#include "app/x11_probe.h"
#include "fakes/cdn/fake_static_data_cdn.h"
#include "smoke/scratch.h"

namespace lv::app {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::Child;
using testing_support::environment_with;
using fakes::FakeStaticDataCdn;
using testing_support::eventually;
using testing_support::isolated_app_environment;
using testing_support::PrivateDisplay;
using testing_support::ScratchFolder;
using testing_support::X11Probe;

// A blank page, the language splash or a half-painted page show a few dozen colours; the whole
// frame (rail, header, icons, anti-aliased text over the background mesh) shows thousands.
constexpr long FRAME_COLOURS = 1000;
// A cap on the wait for the program to end after its window is closed; a loaded machine is slow.
constexpr auto EXIT_LIMIT = 90s;

fs::path program_path() {
  // The test lives in <build>/tests/app, the program in <build>/src/app.
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path() / "src" / "app" / "lumenvault";
}

// Runs a command without a shell and answers its first line of output.
std::string first_line_of(const std::string& program, const std::vector<std::string>& arguments) {
  Child child(program, arguments, environment_with({}));
  const auto result = child.wait(30s);
  return result.out.substr(0, result.out.find('\n'));
}

bool take_screenshot(const std::string& display, const fs::path& file) {
  Child child("/usr/bin/import", {"-window", "root", file.string()}, environment_with({{"DISPLAY", display}}));
  return child.wait(30s).exit_code == 0 && fs::exists(file);
}

long colour_count(const fs::path& file) {
  const std::string text = first_line_of("/usr/bin/identify", {"-format", "%k", file.string()});
  try {
    return std::stol(text);
  } catch (...) {
    return 0;
  }
}

class FrameRender : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists("/usr/bin/import")) GTEST_SKIP() << "needs imagemagick's import";
    if (display_.name().empty() || !x11_.usable()) GTEST_SKIP() << "Xvfb could not start: " << display_.failures();
  }
  std::vector<std::string> environment(std::optional<std::string> cdn = std::nullopt) const {
    return isolated_app_environment(home_.path(), display_.name(), {{"LUMENVAULT_STATIC_DATA_CDN", std::move(cdn)}});
  }

  // Waits for the program's main window; 0 when it never showed.
  ::Window main_window_of(Child& app) {
    const auto deadline = std::chrono::steady_clock::now() + 90s;
    while (app.running() && std::chrono::steady_clock::now() < deadline) {
      const auto windows = x11_.visible_windows_of(app.pid());
      if (!windows.empty()) return windows.front();
      std::this_thread::sleep_for(100ms);
    }
    return 0;
  }

  fs::path ddragon_folder() const { return home_.path() / "local" / "Lumenvault" / "ddragon"; }

  ScratchFolder home_;
  // Larger than the 1440×900 main window, so the screenshot shows all of it.
  PrivateDisplay display_{"1920x1080x24"};
  X11Probe x11_{display_.name().c_str()};
};

TEST_F(FrameRender, MainWindowShowsTheFrame) {
  const fs::path program = program_path();
  ASSERT_TRUE(fs::exists(program)) << program;
  Child app(program.string(), {}, environment());
  const ::Window main = main_window_of(app);
  ASSERT_NE(main, 0u) << app.so_far().err;

  // The page paints after its modules load; keep taking pictures until the frame is there.
  const fs::path shot = fs::current_path() / "frame-main-window.png";
  long colours = 0;
  const auto paint_deadline = std::chrono::steady_clock::now() + 150s;
  while (std::chrono::steady_clock::now() < paint_deadline) {
    if (take_screenshot(display_.name(), shot)) colours = colour_count(shot);
    if (colours >= FRAME_COLOURS) break;
    std::this_thread::sleep_for(1s);
  }
  EXPECT_GE(colours, FRAME_COLOURS) << "screenshot: " << shot << "\n" << app.so_far().err;
  EXPECT_TRUE(app.running());
  EXPECT_FALSE(x11_.visible_windows_of(app.pid()).empty());

  x11_.request_close(main);
  const auto result = app.wait(EXIT_LIMIT);
  EXPECT_EQ(result.exit_code, 0) << result.err;
}

std::optional<nlohmann::json> read_json(const fs::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = nlohmann::json::parse(text.str(), nullptr, false);
  if (parsed.is_discarded()) return std::nullopt;
  return parsed;
}

// The frame starts the static-data sync at start-up: with the CDN setting on a loopback stand-in, the
// manifest and the downloaded slices land in the data folder.
TEST_F(FrameRender, StartUpStoresTheNewestStaticDataInTheDataFolder) {
  const auto cdn = FakeStaticDataCdn::start();
  ASSERT_TRUE(cdn);
  const fs::path program = program_path();
  ASSERT_TRUE(fs::exists(program)) << program;
  Child app(program.string(), {}, environment(cdn->base()));
  const ::Window main = main_window_of(app);
  ASSERT_NE(main, 0u) << app.so_far().err;

  const std::string newest = FakeStaticDataCdn::NEWEST_VERSION;
  const bool stored = eventually(
      [&] {
        const auto manifest = read_json(ddragon_folder() / "ddragon-manifest-v1.json");
        return manifest && manifest->value("version", "") == newest &&
               manifest->contains("slices") && (*manifest)["slices"].contains("champions") &&
               (*manifest)["slices"]["champions"].value("version", "") == newest;
      },
      180s);
  std::string requested;
  for (const auto& path : cdn->requested_paths()) requested += path + "\n";
  ASSERT_TRUE(stored) << "requested:\n" << requested << app.so_far().err;

  const auto manifest = read_json(ddragon_folder() / "ddragon-manifest-v1.json");
  EXPECT_EQ((*manifest)["slices"]["items"].value("version", ""), newest);
  const auto champions = read_json(ddragon_folder() / "ddragon-champions-v1.json");
  ASSERT_TRUE(champions && champions->is_array());
  EXPECT_EQ(champions->size(), 3u);
  EXPECT_EQ((*champions)[1].value("id", ""), "monkey-king");
  const auto items = read_json(ddragon_folder() / "ddragon-items-v1.json");
  ASSERT_TRUE(items && items->is_object());
  EXPECT_EQ((*items)["byName"].value("infinityedge", ""), "3031");
  const auto paths = cdn->requested_paths();
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "/cdn/" + newest + "/data/en_US/champion.json"), 1);

  x11_.request_close(main);
  const auto result = app.wait(EXIT_LIMIT);
  EXPECT_EQ(result.exit_code, 0) << result.err;
}

}  // namespace
}  // namespace lv::app
