// The real program's ward overlay window over the stand-in game on a 1920 x 1080 X display, with the
// fake game endpoint on the game's port: the window loads the overlay view, which asks for it to be
// shown and places it over the trinket slot while the match runs; when the game closes its port the
// window hides, unless preview keeps every overlay shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "app/child_process.h"
#include "app/isolated_home.h"
#include "app/private_display.h"
#include "app/titled_windows.h"
#include "app/webdriver_client.h"
#include "fakes/game/stand_in_game.h"
#include "fakes/live/fake_live_endpoint.h"
#include "smoke/scratch.h"

namespace lv::app {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Json = nlohmann::json;
using testing_support::eventually;
using testing_support::isolated_app_environment;
using testing_support::PrivateDisplay;
using testing_support::ScratchFolder;
using testing_support::TitledWindow;
using testing_support::TitledWindows;
using testing_support::WebDriverSession;

constexpr std::uint16_t GAME_PORT = 2999;
constexpr const char* GAME_AS_WINE_SHOWS_IT = "C:\\Riot Games\\League of Legends\\Game\\League of Legends.exe";

// The ward reminder switched on, then the ward window opened from the main window's page.
const char* const OPEN_WARD_SCRIPT = R"(
  localStorage.setItem("lumenvault-overlay-prefs", JSON.stringify({ wardReminder: true }));
  window.__LUMENVAULT__.invoke("open_overlay", { label: "overlay-ward" });
  return true;
)";

struct Case {
  const char* name;
  const char* switch_name;
  bool shown_after_the_match;
};

void PrintTo(const Case& test, std::ostream* out) { *out << test.name; }

class OverlayRun : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(testing_support::WEBDRIVER_PROGRAM)) << "scripts/setup installs webkit2gtk-driver";
    ASSERT_FALSE(display_.name().empty()) << "Xvfb could not start";
    ASSERT_TRUE(windows_.usable());
    game_port_ = fakes::FakeLiveEndpoint::start(GAME_PORT);
    ASSERT_NE(game_port_, nullptr) << "the game's port is taken";
    // A match four minutes in; the local player's Stealth Ward is ready.
    game_port_->serve_fixture("early_game");
    fakes::StandInGameOptions options;
    options.display = display_.name();
    options.width = 1920;
    options.height = 1080;
    options.take_focus = true;
    options.argv0 = GAME_AS_WINE_SHOWS_IT;
    game_ = fakes::StandInGame::start(options);
    ASSERT_NE(game_, nullptr);
  }

  std::optional<Json> run_script(const std::string& script) { return session_.run_script(script); }
  std::string diagnostics() { return session_.diagnostics(); }

  ScratchFolder home_;
  PrivateDisplay display_{"1920x1080x24"};
  TitledWindows windows_{display_.name()};
  std::unique_ptr<fakes::FakeLiveEndpoint> game_port_;
  std::unique_ptr<fakes::StandInGame> game_;
  WebDriverSession session_;
};

TEST_P(OverlayRun, WardWindowShowsOverTheTrinketWhileTheMatchRuns) {
  const Case& test = GetParam();
  // No League client can be found: an empty Wine prefix.
  std::map<std::string, std::optional<std::string>> changes = {{"WINEPREFIX", (home_.path() / "wine").string()}};
  for (const char* name : {"LUMENVAULT_HUD_TEST", "LUMENVAULT_HUD_PREVIEW", "LUMENVAULT_HUD_CLICKTHROUGH"})
    changes[name] = std::nullopt;
  changes[test.switch_name] = "1";
  const auto environment = isolated_app_environment(home_.path(), display_.name(), std::move(changes));
  ASSERT_TRUE(session_.open(environment)) << diagnostics();
  const auto page_ready = [&] {
    const auto ready = run_script("return !!document.querySelector('.lv-shell') && !!window.__LUMENVAULT__;");
    return ready && ready->is_boolean() && ready->get<bool>();
  };
  ASSERT_TRUE(eventually(page_ready, 90s)) << diagnostics();
  ASSERT_TRUE(run_script(OPEN_WARD_SCRIPT)) << diagnostics();

  // The trinket anchor of a 1920 x 1080 game with the HUD scale at its default: a 64 x 90 window
  // centred 231 units right of the screen's middle, 61 units above the bottom (a unit is 1.51 px).
  const TitledWindow at_trinket{0, 1277, 898, 64, 90, true};
  std::optional<TitledWindow> ward;
  const auto placed = [&] {
    ward = windows_.with_role("overlay-ward");
    return ward && ward->mapped &&
           std::tie(ward->x, ward->y, ward->width, ward->height) ==
               std::tie(at_trinket.x, at_trinket.y, at_trinket.width, at_trinket.height);
  };
  const auto describe = [](const std::optional<TitledWindow>& window) {
    if (!window) return std::string("no ward window");
    return std::to_string(window->x) + "," + std::to_string(window->y) + " " + std::to_string(window->width) + "x" +
           std::to_string(window->height) + (window->mapped ? " mapped" : " unmapped");
  };
  ASSERT_TRUE(eventually(placed, 90s)) << describe(ward) << "\n" << diagnostics();

  // The game closes: no match runs any more.
  game_port_->stop_listening();
  const auto hidden = [&] {
    const auto now = windows_.with_role("overlay-ward");
    return now && !now->mapped;
  };
  if (test.shown_after_the_match) {
    std::this_thread::sleep_for(12s);
    EXPECT_FALSE(hidden());
  } else {
    EXPECT_TRUE(eventually(hidden, 30s)) << diagnostics();
  }
}

INSTANTIATE_TEST_SUITE_P(Switches, OverlayRun,
                         ::testing::Values(Case{"Preview", "LUMENVAULT_HUD_PREVIEW", true},
                                           Case{"Test", "LUMENVAULT_HUD_TEST", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lv::app
