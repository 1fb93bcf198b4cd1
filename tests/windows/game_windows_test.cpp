// The loading window, the overlays and the watcher over the stand-in game, on an X server of the
// test's own, with the fake League client and the fake live endpoint.
#include <gtest/gtest.h>

#include <asio/co_spawn.hpp>
#include <atomic>
#include <cstdlib>
#include <set>

#include "app/command_registration.h"
#include "app/private_display.h"
#include "fakes/game/desktop_control.h"
#include "fakes/game/stand_in_game.h"
#include "fakes/lcu/client_environment.h"
#include "fakes/lcu/fake_league_client.h"
#include "fakes/live/fake_live_endpoint.h"
#include "lcu/testing.h"
#include "live/testing.h"
#include "platform/window_styles.h"
#include "runtime/runtime.h"
#include "window_test_support.h"
#include "windows/live_probe.h"
#include "windows/window_watcher.h"
#include "x11_desktop.h"

namespace lv::windows {
namespace {

using shell::testing::wait_loaded;
using shell::testing::wait_until;
using test::invoke;
using namespace std::chrono_literals;

testing_support::PrivateDisplay* private_display = nullptr;

// GTK opens its display once per process: every case shares one X server.
class DisplayEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    private_display = new testing_support::PrivateDisplay("1920x1080x24");
    ASSERT_FALSE(private_display->name().empty()) << "Xvfb did not start";
    ::setenv("DISPLAY", private_display->name().c_str(), 1);
    ASSERT_TRUE(app::register_all_commands());
  }
  void TearDown() override {
    delete private_display;
    private_display = nullptr;
  }
};
const auto* const display_environment = ::testing::AddGlobalTestEnvironment(new DisplayEnvironment);

std::string live_document(double game_time) {
  return R"({"gameData":{"gameTime":)" + std::to_string(game_time) +
         R"(},"activePlayer":{"championName":"Ahri","level":1}})";
}

class GameWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : SWITCHES) ::unsetenv(name);
    shell::testing::use_fresh_profile(temp.path());
    lcu::testing::reset_caches();
    lcu::testing::set_client_process_query([]() -> std::optional<lcu::ProcessQueryOutput> {
      return lcu::ProcessQueryOutput{0, ""};
    });
    live::testing::reset_snapshot_cache();
    live = fakes::FakeLiveEndpoint::start();
    ASSERT_TRUE(live);
    live->stop_listening();
    testing::set_live_port(live->port_text());
    client = fakes::FakeLeagueClient::start();
    ASSERT_TRUE(client);
    client->set_phase("InProgress");
    client->write_lockfile(environment.wine_prefix());
    fakes::StandInGameOptions shown_game;
    shown_game.display = private_display->name();
    shown_game.width = 1920;
    shown_game.height = 1080;
    shown_game.take_focus = true;
    shown_game.argv0 = fakes::GAME_AS_WINE_SHOWS_IT;
    game = fakes::StandInGame::start(shown_game);
    ASSERT_TRUE(game);
    desktop = std::make_unique<test::X11Desktop>(private_display->name());
    app_shell = shell::testing::build_test_shell();
  }
  void TearDown() override {
    app_shell.reset();
    testing::set_live_port("");
    lcu::testing::set_client_process_query({});
    lcu::testing::reset_caches();
    for (const char* name : SWITCHES) ::unsetenv(name);
  }

  // The live endpoint answers this document from now on (the cached snapshot is dropped).
  void serve_clock(std::optional<double> game_time) {
    if (game_time) {
      live->resume_listening();
      live->serve_document(live_document(*game_time));
    } else {
      live->stop_listening();
    }
    live::testing::reset_snapshot_cache();
  }
  void set_phase(const std::string& phase) {
    client->set_phase(phase);
    lcu::testing::reset_verified_credentials();
  }
  // One watcher pass, with the main loop turning for its window operations.
  void pass() {
    auto done = std::make_shared<std::atomic<bool>>(false);
    asio::co_spawn(runtime::io(), window_watcher_pass(*app_shell), [done](std::exception_ptr) { *done = true; });
    ASSERT_TRUE(wait_until([&] { return done->load(); }, 20000ms));
  }
  std::uint64_t xid(const std::string& label) {
    auto window = app_shell->get_window(label);
    return window ? *window->native_handle() : 0;
  }
  bool mapped(const std::string& label) {
    auto box = desktop->box(xid(label));
    return box && box->mapped;
  }
  // A click in the middle of the window reaches the game below, which keeps the focus.
  void expect_click_reaches_game(const std::string& label) {
    auto box = desktop->box(xid(label));
    ASSERT_TRUE(box && box->mapped) << label;
    game->clicks(0ms);
    const int x = box->x + box->width / 2;
    const int y = box->y + box->height / 2;
    desktop->click(x, y);
    const auto clicks = game->clicks(3000ms);
    ASSERT_EQ(clicks.size(), 1u) << label;
    EXPECT_EQ(clicks[0], std::make_pair(x, y)) << label;
    EXPECT_EQ(desktop->input_focus(), game->window()) << label;
  }

  // Kept above the game and left out of the taskbar and the pager.
  void expect_laid_over_the_game(const std::string& label) {
    const std::set<std::string> states = desktop->wm_states(xid(label));
    for (const char* state : {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"})
      EXPECT_EQ(states.count(state), 1u) << label << " " << state;
  }

  static constexpr const char* SWITCHES[] = {"LUMENVAULT_HUD_TEST", "LUMENVAULT_HUD_PREVIEW",
                                             "LUMENVAULT_HUD_CLICKTHROUGH"};
  fakes::ClientEnvironment environment;
  shell::testing::TempFolder temp;
  std::unique_ptr<fakes::FakeLiveEndpoint> live;
  std::unique_ptr<fakes::FakeLeagueClient> client;
  std::unique_ptr<fakes::StandInGame> game;
  std::unique_ptr<test::X11Desktop> desktop;
  std::unique_ptr<shell::Shell> app_shell;
};

TEST_F(GameWindows, LoadingWindowSitsCentredOverTheGameAndLetsClicksThrough) {
  EXPECT_EQ(*invoke(*app_shell, "open_loading_window"), Json(nullptr));
  ASSERT_TRUE(wait_until([&] {
    auto box = desktop->box(xid("loading"));
    return box && box->mapped && box->x == 220 && box->y == 216 && box->width == 1480 && box->height == 648;
  }));
  EXPECT_EQ(desktop->input_rectangles(xid("loading")), 0);
  EXPECT_TRUE(desktop->wm_input_hint_off(xid("loading")));
  expect_laid_over_the_game("loading");
  expect_click_reaches_game("loading");
  EXPECT_EQ(*invoke(*app_shell, "close_loading_window"), Json(nullptr));
  EXPECT_TRUE(wait_until([&] { return app_shell->get_window("loading") == nullptr; }));
  EXPECT_EQ(*invoke(*app_shell, "close_loading_window"), Json(nullptr));
}

TEST_F(GameWindows, LoadingWindowOpensOnlyInTheLoadingPhase) {
  struct Case {
    std::string phase;
    std::optional<double> game_time;
    bool opens;
  };
  const std::vector<Case> cases = {
      {"GameStart", 0, true},
      {"GameStart", 0.5, false},
      {"InProgress", std::nullopt, true},
      {"ChampSelect", std::nullopt, false},
      {"None", 0, false},
  };
  for (const auto& c : cases) {
    set_phase(c.phase);
    serve_clock(c.game_time);
    auto answer = invoke(*app_shell, "open_loading_window");
    if (c.opens) {
      EXPECT_TRUE(answer) << c.phase << ": " << answer.error();
      EXPECT_NE(app_shell->get_window("loading"), nullptr) << c.phase;
    } else {
      ASSERT_FALSE(answer) << c.phase;
      EXPECT_EQ(answer.error(), "League loading phase is not active yet") << c.phase;
      EXPECT_EQ(app_shell->get_window("loading"), nullptr) << c.phase;
    }
    EXPECT_EQ(*invoke(*app_shell, "close_loading_window"), Json(nullptr));
    ASSERT_TRUE(wait_until([&] { return app_shell->get_window("loading") == nullptr; })) << c.phase;
  }
}

TEST_F(GameWindows, LoadingWindowFollowsTheGamesFocusAndClosesWhenThePhaseEnds) {
  auto others = fakes::DesktopControl::open(private_display->name());
  ASSERT_TRUE(others);
  const auto editor = others->add_window("Editor", 50, 50, 300, 200);
  others->focus(editor);
  others->sync();
  // Created while another program is in front: hidden, and the answer is still null.
  EXPECT_EQ(*invoke(*app_shell, "open_loading_window"), Json(nullptr));
  auto loading = app_shell->get_window("loading");
  ASSERT_TRUE(loading);
  EXPECT_FALSE(*loading->is_visible());

  others->focus(game->window());
  others->sync();
  pass();
  EXPECT_TRUE(*loading->is_visible());
  others->focus(editor);
  others->sync();
  pass();
  EXPECT_FALSE(*loading->is_visible());
  others->focus(game->window());
  others->sync();
  pass();
  EXPECT_TRUE(*loading->is_visible());

  // No client: hidden, not closed.
  client->stop();
  lcu::testing::reset_verified_credentials();
  pass();
  EXPECT_TRUE(loading->is_open());
  EXPECT_FALSE(*loading->is_visible());
}

TEST_F(GameWindows, TheWatcherClosesTheLoadingWindowWhenThePhaseOrTheClockMovesOn) {
  const std::vector<std::pair<std::string, std::optional<double>>> endings = {
      {"None", std::nullopt}, {"ChampSelect", std::nullopt}, {"InProgress", 1.5}};
  for (const auto& [phase, game_time] : endings) {
    set_phase("InProgress");
    serve_clock(std::nullopt);
    ASSERT_EQ(*invoke(*app_shell, "open_loading_window"), Json(nullptr));
    set_phase(phase);
    serve_clock(game_time);
    pass();
    EXPECT_TRUE(wait_until([&] { return app_shell->get_window("loading") == nullptr; }, 5000ms)) << phase;
  }
}

TEST_F(GameWindows, AWatcherPassWithoutWindowsAsksNobody) {
  serve_clock(100);
  const auto live_before = live->requests();
  client->clear_log();
  for (int i = 0; i < 3; ++i) pass();
  EXPECT_EQ(live->requests(), live_before);
  EXPECT_EQ(client->request_count(), 0u);
}

TEST_F(GameWindows, OverlaysAreHiddenWhenTheClockStopsUnlessPreviewIsOn) {
  ::setenv("LUMENVAULT_HUD_TEST", "1", 1);
  serve_clock(100);
  ASSERT_EQ(*invoke(*app_shell, "open_overlay", Json{{"label", "overlay-tab"}}), Json(nullptr));
  auto tab = app_shell->get_window("overlay-tab");
  ASSERT_TRUE(tab);
  EXPECT_FALSE(*tab->is_visible());
  EXPECT_EQ(*invoke(*app_shell, "set_overlay_shown", Json{{"shown", true}, {"label", "overlay-tab"}}), Json(nullptr));
  EXPECT_TRUE(*tab->is_visible());
  pass();
  EXPECT_TRUE(*tab->is_visible());
  serve_clock(std::nullopt);
  pass();
  EXPECT_FALSE(*tab->is_visible());

  ::setenv("LUMENVAULT_HUD_PREVIEW", " 1 ", 1);
  EXPECT_EQ(*invoke(*app_shell, "open_overlay", Json{{"label", "overlay-tab"}}), Json(nullptr));
  EXPECT_TRUE(*tab->is_visible());
  const auto live_before = live->requests();
  pass();
  EXPECT_TRUE(*tab->is_visible());
  EXPECT_EQ(live->requests(), live_before);
}

TEST_F(GameWindows, SetOverlayShownFollowsTheMatchClock) {
  ::setenv("LUMENVAULT_HUD_TEST", "1", 1);
  ASSERT_EQ(*invoke(*app_shell, "open_overlay"), Json(nullptr));
  auto card = app_shell->get_window("overlay");
  ASSERT_TRUE(card);
  struct Step {
    std::optional<double> game_time;
    bool shown;
    bool visible_after;
  };
  const std::vector<Step> steps = {
      {0, true, false},    // the clock at exactly 0 leaves a hidden window hidden
      {12, true, true},    // running: shown
      {12, true, true},    // already shown: untouched
      {0, true, false},    // stopped at 0: hidden
      {12, true, true},    //
      {12, false, false},  // asked to hide
      {std::nullopt, true, false},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    serve_clock(steps[i].game_time);
    EXPECT_EQ(*invoke(*app_shell, "set_overlay_shown", Json{{"shown", steps[i].shown}}), Json(nullptr)) << i;
    EXPECT_EQ(*card->is_visible(), steps[i].visible_after) << i;
  }
  // A second open without preview hides it again, creates nothing new and leaves the style alone:
  // had it styled again, the colour-key mode set meanwhile would show in the window's style word.
  ASSERT_TRUE(card->show());
  const auto style_word = [&] { return platform::window_style_system()->extended_style(xid("overlay")); };
  const std::uint32_t styled = style_word();
  ASSERT_EQ(styled & (platform::WS_EX_TRANSPARENT | platform::WS_EX_LAYERED), platform::WS_EX_TRANSPARENT);
  ::setenv("LUMENVAULT_HUD_CLICKTHROUGH", "colorkey", 1);
  EXPECT_EQ(*invoke(*app_shell, "open_overlay"), Json(nullptr));
  EXPECT_EQ(app_shell->get_window("overlay"), card);
  EXPECT_FALSE(*card->is_visible());
  EXPECT_EQ(style_word(), styled);
  ::unsetenv("LUMENVAULT_HUD_CLICKTHROUGH");
  auto refused = invoke(*app_shell, "set_overlay_shown", Json{{"label", "overlay"}});
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.error().find("missing required key shown"), std::string::npos) << refused.error();

  // With the switches off nothing opens, a shown window is hidden, and the feature reads off.
  ASSERT_TRUE(card->show());
  ::unsetenv("LUMENVAULT_HUD_TEST");
  EXPECT_EQ(*invoke(*app_shell, "hud_overlays_enabled"), Json(false));
  EXPECT_EQ(*invoke(*app_shell, "open_overlay", Json{{"label", "overlay-ward"}}), Json(nullptr));
  EXPECT_EQ(app_shell->get_window("overlay-ward"), nullptr);
  serve_clock(12);
  EXPECT_EQ(*invoke(*app_shell, "set_overlay_shown", Json{{"shown", true}}), Json(nullptr));
  EXPECT_FALSE(*card->is_visible());
  EXPECT_EQ(*invoke(*app_shell, "close_overlay"), Json(nullptr));
  EXPECT_TRUE(wait_until([&] { return app_shell->get_window("overlay") == nullptr; }));
}

TEST_F(GameWindows, PlacementFollowsTheGameHud) {
  client->reply_json("/lol-game-settings/v1/game-settings", R"({"HUD":{"GlobalScale":0.0,"MinimapScale":1.65}})");
  client->clear_log();
  EXPECT_EQ(*invoke(*app_shell, "position_overlay", Json{{"corner", "skill-R"}, {"label", "overlay-skill"}}),
            Json(nullptr));
  EXPECT_EQ(client->request_count(), 0u) << "the switch is off";

  ::setenv("LUMENVAULT_HUD_PREVIEW", "1", 1);
  ASSERT_EQ(*invoke(*app_shell, "open_overlay", Json{{"label", "overlay-skill"}}), Json(nullptr));
  ASSERT_TRUE(wait_loaded(*app_shell->get_window("overlay-skill")));
  EXPECT_EQ(*app_shell->get_window("overlay-skill")->url(),
            "lumenvault://localhost/index.html?view=overlay&zone=skill&preview=1");
  EXPECT_EQ(*invoke(*app_shell, "position_overlay", Json{{"corner", "skill-R"}, {"label", "overlay-skill"}}),
            Json(nullptr));
  EXPECT_TRUE(wait_until([&] {
    auto box = desktop->box(xid("overlay-skill"));
    return box && box->x == 932 && box->y == 945 && box->width == 57 && box->height == 76;
  })) <<
      [&] {
        auto box = desktop->box(xid("overlay-skill"));
        return box ? std::to_string(box->x) + "," + std::to_string(box->y) + " " + std::to_string(box->width) + "x" +
                         std::to_string(box->height)
                   : std::string("no box");
      }();
  ASSERT_EQ(*invoke(*app_shell, "open_overlay", Json{{"label", "overlay-map"}}), Json(nullptr));
  EXPECT_EQ(*invoke(*app_shell, "position_overlay", Json{{"corner", "minimap-left"}, {"label", "overlay-map"}}),
            Json(nullptr));
  EXPECT_TRUE(wait_until([&] {
    auto box = desktop->box(xid("overlay-map"));
    return box && box->x == 9 && box->y == 774 && box->width == 285 && box->height == 285;
  }));
}

TEST_F(GameWindows, ClicksPassThroughTheOverlayInEveryMode) {
  ::setenv("LUMENVAULT_HUD_PREVIEW", "1", 1);
  for (const char* mode : {"toplevel", "", "colorkey", "official"}) {
    ::setenv("LUMENVAULT_HUD_CLICKTHROUGH", mode, 1);
    ASSERT_EQ(*invoke(*app_shell, "open_overlay", Json{{"label", "overlay-tab"}}), Json(nullptr)) << mode;
    auto tab = app_shell->get_window("overlay-tab");
    ASSERT_TRUE(tab && wait_loaded(*tab)) << mode;
    EXPECT_EQ(tab->url()->find("colorkey=1") != std::string::npos, std::string(mode) == "colorkey") << mode;
    ASSERT_EQ(*invoke(*app_shell, "position_overlay", Json{{"corner", "scoreboard"}, {"label", "overlay-tab"}}),
              Json(nullptr));
    ASSERT_TRUE(wait_until([&] { return mapped("overlay-tab"); })) << mode;
    EXPECT_EQ(desktop->input_rectangles(xid("overlay-tab")), 0) << mode;
    expect_laid_over_the_game("overlay-tab");
    expect_click_reaches_game("overlay-tab");
    ASSERT_EQ(*invoke(*app_shell, "close_overlay", Json{{"label", "overlay-tab"}}), Json(nullptr));
    ASSERT_TRUE(wait_until([&] { return app_shell->get_window("overlay-tab") == nullptr; })) << mode;
  }
}

}  // namespace
}  // namespace lv::windows
