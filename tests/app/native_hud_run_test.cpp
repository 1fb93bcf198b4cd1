// The real program's native HUD on a 1920 x 1080 X display without a game or a League client:
// the preview panels of force mode where the model puts them and what the bench paints, the icons
// from the fake CDN and then from their files, and the quiet hidden state without force.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

#include "app/child_process.h"
#include "app/isolated_home.h"
#include "app/private_display.h"
#include "app/titled_windows.h"
#include "fakes/cdn/fake_icon_sources.h"
#include "fakes/cdn/png_fixtures.h"
#include "fakes/game/stand_in_game.h"
#include "fakes/live/fake_live_endpoint.h"
#include "smoke/scratch.h"

namespace lv::app {
namespace {

using namespace std::chrono_literals;
using testing_support::Child;
using testing_support::eventually;
using testing_support::isolated_app_environment;
using testing_support::PrivateDisplay;
using testing_support::ScratchFolder;
using testing_support::TitledWindow;
using testing_support::TitledWindows;

// Icon addresses where nothing answers: no icon can be reached.
const std::pair<const std::string, std::optional<std::string>> NO_ICON_SOURCE{"LUMENVAULT_STATIC_DATA_CDN",
                                                                              "https://127.0.0.1:9"};
const std::pair<const std::string, std::optional<std::string>> NO_ICON_MIRROR{"LUMENVAULT_COMMUNITY_MIRROR",
                                                                              "https://127.0.0.1:9"};

class NativeHudRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (display_.name().empty() || !windows_.usable()) GTEST_SKIP() << "Xvfb could not start: " << display_.failures();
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
  Child run(LUMENVAULT_PATH, {}, environment({{"LUMENVAULT_NATIVE_HUD_FORCE", "1"}, NO_ICON_SOURCE, NO_ICON_MIRROR}));
  std::map<std::string, TitledWindow> seen;
  const auto all_mapped = [&] {
    seen = windows_.windows();
    for (const char* title : {"Lumenvault HUD", "Lumenvault Tab", "Lumenvault Skill", "Lumenvault Trinket"})
      if (!seen[title].mapped) return false;
    return true;
  };
  ASSERT_TRUE(eventually(all_mapped, 90s)) << run.so_far().err;
  const struct {
    const char* title;
    TitledWindow expected;
  } shown[] = {
      {"Lumenvault HUD", {0, 1726, 50, 182, 219, true}},
      {"Lumenvault Tab", {0, 0, 240, 1920, 458, true}},
      {"Lumenvault Skill", {0, 684, 813, 322, 94, true}},
      {"Lumenvault Trinket", {0, 1236, 886, 145, 45, true}},
  };
  for (const auto& panel : shown) {
    SCOPED_TRACE(panel.title);
    const TitledWindow& window = seen[panel.title];
    EXPECT_EQ(std::tie(window.x, window.y, window.width, window.height),
              std::tie(panel.expected.x, panel.expected.y, panel.expected.width, panel.expected.height));
  }
  for (const char* title : {"Lumenvault Map", "Lumenvault Buff"}) {
    ASSERT_EQ(seen.count(title), 1u) << title;
    EXPECT_FALSE(seen[title].mapped) << title;
  }
  EXPECT_EQ(seen.count("Lumenvault Relics"), 0u);

  // The bench's top-left corner is outside the card's rounded corner; below the content (no
  // win row and no next item without a game, no portrait without icons) nothing is painted.
  const TitledWindow& bench = seen["Lumenvault HUD"];
  const std::vector<std::uint32_t> pixels = windows_.pixels(bench);
  ASSERT_EQ(pixels.size(), 182u * 219u);
  const auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y) * bench.width + x]; };
  EXPECT_EQ(at(0, 0), 0u);
  EXPECT_EQ(at(100, 120), 0xDD070B14u);  // B 20, G 11, R 7, A 221
  for (int y = 123; y < 219; ++y)
    for (int x = 0; x < bench.width; ++x) ASSERT_EQ(at(x, y) >> 24, 0u) << x << "," << y;
  ::kill(run.pid(), SIGTERM);
  run.wait(30s);
}

// Which of the pure colours the test's icons have a pixel shows: each channel well lit or nearly
// dark (the panels' own colours never are), whatever the alpha an icon is drawn at.
enum class Pure { none, red, green, blue, yellow, magenta };
Pure pure_colour(std::uint32_t argb) {
  const auto lit = [](std::uint32_t c) { return c > 100; };
  const auto dark = [](std::uint32_t c) { return c < 40; };
  const std::uint32_t r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
  if (lit(r) && dark(g) && dark(b)) return Pure::red;
  if (dark(r) && lit(g) && dark(b)) return Pure::green;
  if (dark(r) && dark(g) && lit(b)) return Pure::blue;
  if (lit(r) && lit(g) && dark(b)) return Pure::yellow;
  if (lit(r) && dark(g) && lit(b)) return Pure::magenta;
  return Pure::none;
}

// The columns of a window's pixels that show `colour`.
std::vector<int> columns_of(const std::vector<std::uint32_t>& pixels, int width, Pure colour) {
  std::vector<int> columns;
  for (std::size_t i = 0; i < pixels.size(); ++i)
    if (pure_colour(pixels[i]) == colour) columns.push_back(static_cast<int>(i % static_cast<std::size_t>(width)));
  return columns;
}

TEST_F(NativeHudRun, IconsComeFromTheCdnOnceAndFromTheirFilesAfter) {
  using fakes::FakeIconSources;
  using Source = FakeIconSources::Source;
  auto sources = FakeIconSources::start();
  ASSERT_TRUE(sources);
  // Jinx's Q, W, E and R, and her portrait, each in a colour no panel paints itself.
  constexpr Pure ABILITIES[] = {Pure::red, Pure::green, Pure::blue, Pure::yellow};
  const std::array<std::uint8_t, 3> ability_colours[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};
  for (std::size_t i = 0; i < 4; ++i) {
    const auto& [r, g, b] = ability_colours[i];
    sources->serve(
        Source::cdn,
        FakeIconSources::cdn_image_path(FakeIconSources::VERSION, "spell", FakeIconSources::champion_spell_keys()[i]),
        FakeIconSources::png(fakes::solid_rgba_png(64, 64, r, g, b, 255)));
  }
  sources->serve(Source::cdn,
                 FakeIconSources::cdn_image_path(FakeIconSources::VERSION, "champion", FakeIconSources::CHAMPION),
                 FakeIconSources::png(fakes::solid_rgba_png(120, 120, 255, 0, 255, 255)));
  const auto run_environment = environment({{"LUMENVAULT_NATIVE_HUD_FORCE", "1"},
                                            {"LUMENVAULT_STATIC_DATA_CDN", sources->base(Source::cdn)},
                                            {"LUMENVAULT_COMMUNITY_MIRROR", sources->base(Source::mirror)},
                                            {"LUMENVAULT_CDN_CA_FILE", sources->ca_file().string()}});

  // Each ability icon in its own cell of the skill panel, left to right, and the bench's portrait.
  const auto icons_shown = [&] {
    auto seen = windows_.windows();
    const TitledWindow skill = seen["Lumenvault Skill"];
    const TitledWindow bench = seen["Lumenvault HUD"];
    if (!skill.mapped || !bench.mapped) return false;
    const auto skill_pixels = windows_.pixels(skill);
    int last_column = -1;
    for (Pure colour : ABILITIES) {
      const std::vector<int> columns = columns_of(skill_pixels, skill.width, colour);
      if (columns.size() < 200) return false;
      if (*std::min_element(columns.begin(), columns.end()) <= last_column) return false;
      last_column = *std::max_element(columns.begin(), columns.end());
    }
    return columns_of(windows_.pixels(bench), bench.width, Pure::magenta).size() >= 200;
  };

  const std::filesystem::path folder = home_.path() / "local" / "Lumenvault" / "icons" / FakeIconSources::VERSION;
  {
    Child first(LUMENVAULT_PATH, {}, run_environment);
    ASSERT_TRUE(eventually(icons_shown, 90s)) << first.so_far().err << "PNG requests: " << sources->png_requests();
    ::kill(first.pid(), SIGTERM);
    first.wait(30s);
  }
  for (const char* name : {"JinxQ.png", "JinxW.png", "JinxE.png", "JinxR.png", "champ_Jinx.png"})
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / name)) << name;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    EXPECT_EQ(entry.path().extension(), ".png") << entry.path();  // no temporary file left
  const std::size_t downloaded = sources->png_requests();
  EXPECT_GE(downloaded, 5u);

  Child second(LUMENVAULT_PATH, {}, run_environment);
  ASSERT_TRUE(eventually(icons_shown, 90s)) << second.so_far().err;
  EXPECT_EQ(sources->png_requests(), downloaded);
  ::kill(second.pid(), SIGTERM);
  second.wait(30s);
}

// The game's process runs (the stand-in, not in a match) and its endpoint answers "no match",
// counting the feed's ticks: once it has been asked four times, three ticks have built and posted
// their hidden frame.
TEST_F(NativeHudRun, WithoutForceTheHudStaysHiddenAndSaysWhyOnce) {
  auto game = fakes::FakeLiveEndpoint::start(2999);
  ASSERT_NE(game, nullptr) << "port 2999 is taken";
  game->answer_status(404);
  fakes::StandInGameOptions not_in_a_match;
  not_in_a_match.display = display_.name();
  not_in_a_match.argv0 = fakes::GAME_AS_WINE_SHOWS_IT;
  const auto game_process = fakes::StandInGame::start(not_in_a_match);
  ASSERT_TRUE(game_process) << "the stand-in game did not start";
  Child run(LUMENVAULT_PATH, {}, environment({{"LUMENVAULT_NATIVE_HUD_FORCE", std::nullopt}}));
  ASSERT_TRUE(eventually([&] { return game->requests() >= 4 && hud_debug_lines().size() >= 2; }, 90s))
      << run.so_far().err;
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
