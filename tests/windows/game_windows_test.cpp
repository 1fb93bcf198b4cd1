// The loading window, the overlays and the watcher over the stand-in game, on an X server of the
// test's own, with the fake League client and the fake live endpoint.
#include <gtest/gtest.h>

#include <asio/co_spawn.hpp>
#include <atomic>
#include <cstdlib>
#include <future>
#include <set>
#include <tuple>

#include "app/command_registration.h"
#include "app/private_display.h"
#include "config/application_context.h"
#include "config/embedded_assets.h"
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
using test::ScreenBox;
using namespace std::chrono_literals;

testing_support::PrivateDisplay* private_display = nullptr;

// GTK opens its display once per process: every case shares one X server.
class DisplayEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    private_display = new testing_support::PrivateDisplay("1920x1080x24");
    ASSERT_FALSE(private_display->name().empty()) << "Xvfb did not start: " << private_display->failures();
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
    lcu::testing::set_client_process_check([] { return true; });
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
    lcu::testing::set_client_process_check({});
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
    expect_click_reaches_game_at(box->x + box->width / 2, box->y + box->height / 2, label);
  }
  void expect_click_reaches_game_at(int x, int y, const std::string& label) {
    game->clicks(0ms);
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

// The main loop does not turn here: a pass that needed the main thread would never end.
TEST_F(GameWindows, AWatcherPassWithoutWindowsLeavesTheMainThreadAsleep) {
  const auto pass_without_main_loop = [&] {
    auto done = std::make_shared<std::promise<void>>();
    auto ended = done->get_future();
    asio::co_spawn(runtime::io(), window_watcher_pass(*app_shell), [done](std::exception_ptr) { done->set_value(); });
    return ended.wait_for(20s) == std::future_status::ready;
  };
  EXPECT_TRUE(pass_without_main_loop());

  // An overlay opened and closed again leaves nothing behind to look for.
  ::setenv("LUMENVAULT_HUD_TEST", "1", 1);
  ASSERT_EQ(*invoke(*app_shell, "open_overlay", Json{{"label", "overlay-tab"}}), Json(nullptr));
  ASSERT_TRUE(app_shell->window_may_be_open("overlay-tab"));
  ASSERT_TRUE(app_shell->get_window("overlay-tab")->close());
  ASSERT_TRUE(wait_until([&] { return app_shell->get_window("overlay-tab") == nullptr; }));
  EXPECT_FALSE(app_shell->window_may_be_open("overlay-tab"));
  EXPECT_TRUE(pass_without_main_loop());
}

// The window watcher waits for this while none of its windows is open.
TEST_F(GameWindows, TheShellTellsOfEveryWindowCreatedOnceItMayBeOpen) {
  std::vector<std::pair<std::string, bool>> told;
  ASSERT_TRUE(app_shell->on_window_created([this, &told](std::string_view label) {
    told.emplace_back(std::string(label), app_shell->window_may_be_open(label));
  }));
  ::setenv("LUMENVAULT_HUD_TEST", "1", 1);
  ASSERT_EQ(*invoke(*app_shell, "open_overlay", Json{{"label", "overlay-tab"}}), Json(nullptr));
  const std::vector<std::pair<std::string, bool>> expected{{"overlay-tab", true}};
  EXPECT_EQ(told, expected);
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

TEST_F(GameWindows, AHiddenOverlayTakesItsPlaceAndSizeAtOnce) {
  client->reply_json("/lol-game-settings/v1/game-settings", R"({"HUD":{"GlobalScale":0.0,"MinimapScale":1.65}})");
  ::setenv("LUMENVAULT_HUD_TEST", "1", 1);
  struct Case {
    const char* label;
    const char* corner;
    ScreenBox expected;
  };
  const std::vector<Case> cases = {
      {"overlay-skill", "skill-R", {932, 945, 57, 76, false}},
      {"overlay-map", "minimap-left", {9, 774, 285, 285, false}},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(*invoke(*app_shell, "open_overlay", Json{{"label", c.label}}), Json(nullptr)) << c.label;
    auto window = app_shell->get_window(c.label);
    ASSERT_TRUE(window) << c.label;
    ASSERT_FALSE(*window->is_visible()) << c.label;
    ASSERT_EQ(*invoke(*app_shell, "position_overlay", Json{{"corner", c.corner}, {"label", c.label}}), Json(nullptr));
    // Read at once, by another X client, while the window is still hidden.
    const auto box = desktop->box(xid(c.label));
    ASSERT_TRUE(box) << c.label;
    EXPECT_EQ(std::tie(box->x, box->y, box->width, box->height, box->mapped),
              std::tie(c.expected.x, c.expected.y, c.expected.width, c.expected.height, c.expected.mapped))
        << c.label << " at " << box->x << "," << box->y << " " << box->width << "x" << box->height;
  }
}

// The card's page as the user's drag leaves it: its stored place, or null.
const char* const STORED_CARD_PLACE = R"(
  const prefs = JSON.parse(localStorage.getItem("lumenvault-overlay-prefs") || "{}");
  return prefs.cardPosition ?? null;
)";

TEST_F(GameWindows, TheCardMovesByItsGripAndKeepsItsPlaceWhileClicksBesideItReachTheGame) {
  // The program's own web interface, whose overlay view draws the card and its grip.
  app_shell.reset();
  auto context = config::generate_app_context(config::embedded_assets());
  ASSERT_TRUE(context) << context.error();
  app_shell = shell::testing::build_test_shell(std::make_unique<config::ApplicationContext>(std::move(*context)));
  ::setenv("LUMENVAULT_HUD_TEST", "1", 1);
  // A whole match document: the card shows the player's figures. The page reads it on the game's
  // own port, the window commands on the fixture's.
  const std::string match = fakes::FakeLiveEndpoint::fixture_text("early_game");
  auto game_port = fakes::FakeLiveEndpoint::start(2999);
  ASSERT_TRUE(game_port) << "the game's port is taken";
  game_port->serve_document(match);
  live->resume_listening();
  live->serve_document(match);
  live::testing::reset_snapshot_cache();
  ASSERT_EQ(*invoke(*app_shell, "open_overlay"), Json(nullptr));
  auto card = app_shell->get_window("overlay");
  ASSERT_TRUE(card && wait_loaded(*card));
  ASSERT_EQ(*shell::testing::run_js(*card, STORED_CARD_PLACE), Json(nullptr));
  const std::uint64_t card_id = xid("overlay");
  // While the match runs the page shows its card at its corner; then only the grip takes the pointer.
  ASSERT_TRUE(wait_until([&] { return mapped("overlay") && desktop->input_rectangles(card_id) == 1; }))
      << "input rectangles: " << desktop->input_rectangles(card_id);
  // The page places its card again when an image of it loads or fails; that placement is done
  // before the drag starts.
  ASSERT_TRUE(wait_until([&] {
    return shell::testing::run_js(*card, "return [...document.images].every((image) => image.complete);")
               .value_or(Json()) == Json(true);
  }));
  ASSERT_TRUE(shell::testing::run_js(*card, R"(
    window.gripPresses = 0;
    document.querySelector(".lv-ov-grip").addEventListener("mousedown", () => ++window.gripPresses);
    return true;)"));
  // Let go whatever happens: a button left down would take the next case's clicks.
  const std::unique_ptr<test::X11Desktop, void (*)(test::X11Desktop*)> held(desktop.get(),
                                                                             [](test::X11Desktop* d) { d->press(false); });
  // The press goes where the grip's input region covers the grip's centre with the window where it
  // stands now. The page may place its card once more between that look and the press (a value of
  // the match arrives): then the press falls through, and the next attempt looks again.
  ScreenBox start;
  int grip_x = 0;
  int grip_y = 0;
  const auto aim = [&] {
    const auto grip = shell::testing::run_js(
        *card, "const box = document.querySelector('.lv-ov-grip').getBoundingClientRect();"
               "return [Math.round(box.left + box.width / 2), Math.round(box.top + box.height / 2)];");
    const auto region = desktop->input_box(card_id);
    const auto now = desktop->box(card_id);
    if (!grip || !grip->is_array() || !region || !now) return false;
    const int x = (*grip)[0].get<int>();
    const int y = (*grip)[1].get<int>();
    if (x < region->x || x >= region->x + region->width || y < region->y || y >= region->y + region->height)
      return false;
    start = *now;
    grip_x = start.x + x;
    grip_y = start.y + y;
    return true;
  };
  const auto pressed = [&] {
    return shell::testing::run_js(*card, "return window.gripPresses;").value_or(Json()) == 1;
  };
  bool reached = false;
  for (int attempt = 0; attempt < 5 && !reached; ++attempt) {
    ASSERT_TRUE(wait_until(aim)) << "the grip's input region never covered the grip";
    desktop->move_pointer(grip_x, grip_y);
    desktop->press(true);
    reached = wait_until(pressed, 4000ms);
    if (!reached) desktop->press(false);
  }
  ASSERT_TRUE(reached) << "the press never reached the grip";
  int step = 0;
  ASSERT_TRUE(wait_until([&] {
    desktop->move_pointer(grip_x + (++step % 2), grip_y);
    return desktop->box(card_id)->x != start.x;
  })) << "the card never followed the pointer";
  // The page may place its card once more meanwhile: the pointer keeps stepping until the card
  // stays with it.
  ASSERT_TRUE(wait_until([&] {
    desktop->move_pointer(grip_x - 300 + (++step % 2), grip_y + 200);
    return desktop->box(card_id)->y == start.y + 200;
  }));
  desktop->press(false);
  // Once the moves have settled the card's place is stored, in logical pixels: where it stands.
  Json place;
  EXPECT_TRUE(wait_until([&] {
    const auto box = desktop->box(card_id);
    place = Json{{"x", box->x}, {"y", box->y}};
    return shell::testing::run_js(*card, STORED_CARD_PLACE).value_or(Json()) == place;
  })) << shell::testing::run_js(*card, STORED_CARD_PLACE).value_or(Json()).dump() << " " << place.dump();
  const ScreenBox moved{place["x"].get<int>(), place["y"].get<int>(), start.width, start.height, true};
  // The move started at the press or one pixel beside it, and ended one pixel either way.
  EXPECT_LE(std::abs(moved.x - (start.x - 300)), 2) << moved.x;
  EXPECT_EQ(moved.y, start.y + 200);
  // From then on the page places the card where it was left, not at its corner.
  EXPECT_TRUE(wait_until([&] {
    const auto box = desktop->box(card_id);
    return box->x == moved.x && box->y == moved.y;
  })) << desktop->box(card_id)->x << "," << desktop->box(card_id)->y;

  // Beside the grip the card lets clicks through to the game.
  ASSERT_TRUE(wait_until([&] { return desktop->input_rectangles(card_id) == 1; }));
  expect_click_reaches_game_at(moved.x + 4, moved.y + moved.height - 4, "overlay");
}

}  // namespace
}  // namespace lv::windows
