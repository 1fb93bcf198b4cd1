// The real program's overlay windows over the stand-in game on a 1920 x 1080 X display, with the
// fake game endpoint on the game's port and the fake League client in the game phase: each window
// loads the overlay view of its zone, which asks for it to be shown and places it over the game's
// HUD while the match runs; when the game closes its port the windows hide, unless preview keeps
// every overlay shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/isolated_home.h"
#include "app/private_display.h"
#include "app/titled_windows.h"
#include "app/webdriver_client.h"
#include "fakes/cdn/fake_static_data_cdn.h"
#include "fakes/game/stand_in_game.h"
#include "fakes/lcu/fake_league_client.h"
#include "fakes/lcu/stand_in_client_process.h"
#include "fakes/live/fake_live_endpoint.h"
#include "smoke/scratch.h"

// After gtest: Xlib's macros clash with its names.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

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

// A zone's switches on, then the windows of `arguments[0]` opened from the main window's page.
const char* const OPEN_OVERLAYS_SCRIPT = R"(
  localStorage.setItem("lumenvault-overlay-prefs", JSON.stringify(
      { cs: true, skill: true, itemValue: true, wardReminder: true, minimapTimers: true }));
  for (const label of arguments[0]) window.__LUMENVAULT__.invoke("open_overlay", { label });
  return true;
)";

// A match four minutes in: Ahri at level 6 with Q 3, W 1, E 1 and R 0, so a point is free and the
// next one goes to R whatever her skill order; her Stealth Ward is ready.
std::string match_with_a_free_skill_point() {
  Json match = Json::parse(fakes::FakeLiveEndpoint::fixture_text("early_game"));
  match["activePlayer"]["level"] = 6;
  match["activePlayer"]["abilities"]["Q"]["abilityLevel"] = 3;
  for (auto& player : match["allPlayers"])
    if (player.value("riotId", "") == match["activePlayer"].value("riotId", "")) player["level"] = 6;
  return match.dump();
}

std::string describe(const std::optional<TitledWindow>& window) {
  if (!window) return "no window";
  return std::to_string(window->x) + "," + std::to_string(window->y) + " " + std::to_string(window->width) + "x" +
         std::to_string(window->height) + (window->mapped ? " mapped" : " unmapped");
}

bool at(const TitledWindow& window, int x, int y, int width, int height) {
  return std::tie(window.x, window.y, window.width, window.height) == std::tie(x, y, width, height);
}

// Where each zone's window sits over a 1920 x 1080 game with the game's HUD and minimap scales at
// their defaults (a HUD unit is 1.51 px).
struct Zone {
  const char* label;
  const char* place;
  std::function<bool(const TitledWindow&)> placed;
};

const Zone CARD{"overlay", "sized to its content, 16 px from the right edge, 96 units down", [](const TitledWindow& w) {
                  return w.x + w.width == 1904 && w.y == 145 && w.width >= 120 && w.height >= 48;
                }};
const Zone SKILL{"overlay-skill", "86 x 115 over the R slot: centred, 59 units above the bottom",
                 [](const TitledWindow& w) { return at(w, 917, 876, 86, 115); }};
const Zone WARD{"overlay-ward", "64 x 90 centred 231 units right of the middle, 61 units above the bottom",
                [](const TitledWindow& w) { return at(w, 1277, 898, 64, 90); }};
const Zone MAP{"overlay-map", "a 173 px square 8.5 units from the right edge and 21.5 units above the bottom",
               [](const TitledWindow& w) { return at(w, 1734, 875, 173, 173); }};
// The scoreboard panel: at least 42 % of the game wide and 42.45 % high, centred, 22.25 % down.
const Zone TAB{"overlay-tab", "806 x 458 centred over the scoreboard panel",
               [](const TitledWindow& w) { return at(w, 557, 240, 806, 458); }};

// The game's hold-scoreboard key (Tab) held down on the display, as the player does.
class HeldKey {
 public:
  HeldKey(const std::string& display, KeySym key) : display_(XOpenDisplay(display.c_str())) {
    if (display_ == nullptr) return;
    code_ = XKeysymToKeycode(display_, key);
    XTestFakeKeyEvent(display_, code_, True, CurrentTime);
    XSync(display_, False);
  }
  ~HeldKey() { release(); }
  HeldKey(const HeldKey&) = delete;
  HeldKey& operator=(const HeldKey&) = delete;
  bool held() const { return display_ != nullptr && code_ != 0; }
  void release() {
    if (display_ == nullptr) return;
    XTestFakeKeyEvent(display_, code_, False, CurrentTime);
    XSync(display_, False);
    XCloseDisplay(display_);
    display_ = nullptr;
  }

 private:
  Display* display_;
  KeyCode code_ = 0;
};

class OverlayRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(testing_support::WEBDRIVER_PROGRAM)) << "scripts/setup installs webkit2gtk-driver";
    ASSERT_FALSE(display_.name().empty()) << "Xvfb did not start: " << display_.failures();
    ASSERT_TRUE(windows_.usable());
    game_port_ = fakes::FakeLiveEndpoint::start(GAME_PORT);
    ASSERT_NE(game_port_, nullptr) << "the game's port is taken";
    game_port_->serve_document(match_with_a_free_skill_point());
    // The skill hint shows only while the client says the game is in progress.
    client_ = fakes::FakeLeagueClient::start();
    ASSERT_NE(client_, nullptr);
    client_->set_phase("InProgress");
    client_->write_lockfile(home_.path() / "wine");
    // The lockfile is read only while a client process runs.
    client_process_ = fakes::StandInClientProcess::start(home_.path() / "client-process", {});
    ASSERT_NE(client_process_, nullptr);
    // The item-value strip needs the item prices.
    cdn_ = fakes::FakeStaticDataCdn::start();
    ASSERT_NE(cdn_, nullptr);
    fakes::StandInGameOptions options;
    options.display = display_.name();
    options.width = 1920;
    options.height = 1080;
    options.take_focus = true;
    options.argv0 = fakes::GAME_AS_WINE_SHOWS_IT;
    game_ = fakes::StandInGame::start(options);
    ASSERT_NE(game_, nullptr);
  }

  // Starts the program with only `overlay_switch` of the HUD switches set, then opens `zones`.
  void open_overlays(const char* overlay_switch, const std::vector<const Zone*>& zones) {
    std::map<std::string, std::optional<std::string>> changes = {{"WINEPREFIX", (home_.path() / "wine").string()},
                                                                 {"LUMENVAULT_STATIC_DATA_CDN", cdn_->base()}};
    for (const char* name : {"LUMENVAULT_HUD_TEST", "LUMENVAULT_HUD_PREVIEW", "LUMENVAULT_HUD_CLICKTHROUGH"})
      changes[name] = std::nullopt;
    changes[overlay_switch] = "1";
    ASSERT_TRUE(session_.open(isolated_app_environment(home_.path(), display_.name(), std::move(changes))))
        << session_.diagnostics();
    const auto page_ready = [&] {
      const auto ready =
          session_.run_script("return !!document.querySelector('.lv-shell') && !!window.__LUMENVAULT__;");
      return ready && ready->is_boolean() && ready->get<bool>();
    };
    ASSERT_TRUE(eventually(page_ready, 90s)) << session_.diagnostics();
    Json labels = Json::array();
    for (const Zone* zone : zones) labels.push_back(zone->label);
    ASSERT_TRUE(session_.run_script(OPEN_OVERLAYS_SCRIPT, Json::array({labels}))) << session_.diagnostics();
  }

  // True once the zone's window is mapped at its place; `seen` keeps the last state for messages.
  bool placed(const Zone& zone, std::optional<TitledWindow>& seen) {
    seen = windows_.with_role(zone.label);
    return seen && seen->mapped && zone.placed(*seen);
  }
  // What a native command answers the main window, for failure messages.
  std::string native_answer(const std::string& command) { return command + " -> " + session_.invoke(command); }
  bool hidden(const Zone& zone) {
    const auto window = windows_.with_role(zone.label);
    return window && !window->mapped;
  }

  ScratchFolder home_;
  PrivateDisplay display_{"1920x1080x24"};
  TitledWindows windows_{display_.name()};
  std::unique_ptr<fakes::FakeLiveEndpoint> game_port_;
  std::unique_ptr<fakes::FakeLeagueClient> client_;
  std::unique_ptr<fakes::StandInClientProcess> client_process_;
  std::unique_ptr<fakes::FakeStaticDataCdn> cdn_;
  std::unique_ptr<fakes::StandInGame> game_;
  WebDriverSession session_;
};

TEST_F(OverlayRun, EveryZoneShowsAtItsPlaceWhileTheMatchRunsAndHidesWhenItEnds) {
  const std::vector<const Zone*> zones = {&CARD, &SKILL, &WARD, &MAP, &TAB};
  open_overlays("LUMENVAULT_HUD_TEST", zones);
  if (HasFatalFailure()) return;

  std::optional<TitledWindow> seen;
  for (const Zone* zone : {&CARD, &SKILL, &WARD, &MAP}) {
    EXPECT_TRUE(eventually([&] { return placed(*zone, seen); }, 90s))
        << zone->label << " not " << zone->place << ": " << describe(seen) << "\n"
        << native_answer("get_gameflow_phase") << "\n"
        << session_.diagnostics();
  }
  // The strip shows only while the scoreboard key is held.
  seen = windows_.with_role(TAB.label);
  EXPECT_FALSE(seen && seen->mapped) << describe(seen);
  {
    HeldKey tab(display_.name(), XK_Tab);
    ASSERT_TRUE(tab.held());
    EXPECT_TRUE(eventually([&] { return placed(TAB, seen); }, 60s))
        << TAB.label << " not " << TAB.place << ": " << describe(seen) << "\n"
        << native_answer("is_scoreboard_key_held") << "\n"
        << session_.diagnostics();
  }
  EXPECT_TRUE(eventually([&] { return hidden(TAB); }, 30s)) << describe(windows_.with_role(TAB.label));

  // The game closes: no match runs any more.
  game_port_->stop_listening();
  for (const Zone* zone : zones) {
    EXPECT_TRUE(eventually([&] { return hidden(*zone); }, 30s))
        << zone->label << ": " << describe(windows_.with_role(zone->label));
  }
}

TEST_F(OverlayRun, PreviewKeepsTheWardShownAfterTheMatch) {
  open_overlays("LUMENVAULT_HUD_PREVIEW", {&WARD});
  if (HasFatalFailure()) return;
  std::optional<TitledWindow> seen;
  ASSERT_TRUE(eventually([&] { return placed(WARD, seen); }, 90s)) << WARD.place << ": " << describe(seen) << "\n"
                                                                   << session_.diagnostics();

  game_port_->stop_listening();
  // Once the program answers that no match runs, the ward's page asks for its window to be hidden,
  // as it does here; preview keeps it shown. The command answers after the window work is done.
  const auto match_over = [&] {
    const Json live = Json::parse(session_.invoke("get_live_overlay_data"), nullptr, false);
    return live.is_object() && live.value("in_game", true) == false;
  };
  ASSERT_TRUE(eventually(match_over, 30s)) << native_answer("get_live_overlay_data");
  EXPECT_EQ(session_.invoke("set_overlay_shown", {{"shown", false}, {"label", WARD.label}}), "null")
      << session_.diagnostics();
  EXPECT_FALSE(hidden(WARD)) << describe(windows_.with_role(WARD.label));
}

}  // namespace
}  // namespace lv::app
