/*
 * Puts the loading window over the game while a match loads. Opening probes the phase and the
 * match clock, finds the game's rectangle, works out a placement from it, then creates or reuses
 * the window and shows it. The placement, phase and option functions are pure calculations that
 * never touch the shell. Nothing is remembered between calls, so phase, clock, rectangle and
 * window are looked up again when needed.
 */
#include "windows/loading_window.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "lcu/gameflow.h"
#include "lcu/resolve.h"
#include "util/pixel_round.h"
#include "windows/click_through_style.h"
#include "windows/live_probe.h"

namespace lv::windows {

std::uint32_t round_to_u32(double value) {
  // The special cases come before the cast, since converting NaN or an out-of-range double is
  // undefined: 2.5 gives 3, -4 gives 0 and 5e9 gives 4294967295.
  if (std::isnan(value)) return 0;
  const double rounded = std::round(value);
  if (rounded <= 0) return 0;
  if (rounded >= static_cast<double>(std::numeric_limits<std::uint32_t>::max()))
    return std::numeric_limits<std::uint32_t>::max();
  return static_cast<std::uint32_t>(rounded);
}

LoadingPlacement loading_window_placement(const game_window::GameWindowRect& game) {
  LoadingPlacement placement;
  // The game's share is raised to a floor, then capped by a fixed limit and by the game's size
  // less 24, so a small game beats the floor. Width 1920 gives 1574.4, capped to 1480; width 700
  // gives 574, raised to 720, then cut to 676.
  placement.width = std::min({std::max(720.0, 0.82 * game.width), 1480.0, game.width - 24});
  placement.height = std::min({std::max(420.0, 0.6 * game.height), 720.0, game.height - 24});
  placement.send_width = round_to_u32(placement.width);
  placement.send_height = round_to_u32(placement.height);
  // Centred with the unrounded size: a 1920 x 1080 game at (0, 0) gets 1480 x 648 at (220, 216).
  // The result is signed because a screen left of or above the main one has negative coordinates.
  placement.x = round_pixel(game.x + (game.width - placement.width) * 0.5);
  placement.y = round_pixel(game.y + (game.height - placement.height) * 0.5);
  return placement;
}

bool match_clock_running(const live::LiveOverlayState& live) { return live.game_time && *live.game_time > 0; }

bool is_loading_phase(const std::optional<std::string>& phase) {
  return phase && (*phase == "InProgress" || *phase == "GameStart");
}

bool loading_phase_active(const std::optional<std::string>& phase, const live::LiveOverlayState& live) {
  // The phase alone does not end loading; the clock does. A missing time or 0 still counts as
  // loading, while 0.5 does not.
  return is_loading_phase(phase) && !match_clock_running(live);
}

shell::WindowOptions loading_window_options(const LoadingPlacement& placement, double scale) {
  // A scale below 1, or NaN, fails the comparison and leaves the size undivided. At 1.25, a width
  // of 1480 becomes 1184.
  const double divisor = scale >= 1 ? scale : 1;
  shell::WindowOptions options;
  options.label = LOADING_LABEL;
  options.url = "index.html?view=loading";
  options.title = "";
  options.width = placement.width / divisor;
  options.height = placement.height / divisor;
  options.min_width = 520;
  options.min_height = 300;
  options.centered = true;
  options.resizable = false;
  // Created hidden, so size, place and style can be set before it is first shown.
  options.visible = false;
  options.transparent = true;
  options.decorations = false;
  options.always_on_top = true;
  options.focus = false;
  options.skip_taskbar = true;
  options.shadow = false;
  return options;
}

asio::awaitable<std::optional<std::string>> probe_loading_phase() {
  const auto credentials = co_await lcu::resolve_lcu_credentials();
  // No request is made without credentials, and the empty answer then reads as not loading.
  if (!credentials) co_return std::nullopt;
  co_return co_await lcu::fetch_gameflow_phase(*credentials);
}

namespace {

// Size, place, keep on top and show; only a failed show is answered (the shell's own text).
asio::awaitable<Status> place_and_show(shell::Shell& shell, WindowPtr window, LoadingPlacement placement,
                                       bool style_before_show) {
  // Results marked (void) are dropped on purpose: a failed resize or move does not stop the window
  // from being shown.
  auto steps = [placement, style_before_show](shell::Window& loading) -> Status {
    (void)loading.set_physical_size({placement.send_width, placement.send_height});
    (void)loading.set_physical_position({placement.x, placement.y});
    // Asked for when the window was created in the same call, so it has its click-through style
    // before it appears.
    if (style_before_show) apply_overlay_window_style_now(loading);
    (void)loading.set_always_on_top(true);
    if (auto shown = loading.show(); !shown) return shown;
    // Runs for new and reused windows alike. For a new one this is a second pass, and outside
    // Official mode it rewrites the window's style word only if that no longer matches.
    apply_overlay_window_style_now(loading);
    return {};
  };
  co_return co_await window_op(shell, std::move(window), std::move(steps));
}

}  // namespace

// GCC 12 false positive (its bug 109224): a coroutine frame's own operator new and delete look mismatched.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
asio::awaitable<Result<Json>> open_loading_window(shell::Shell& shell) {
  const auto phase = co_await probe_loading_phase();
  const auto live = co_await probe_live_overlay();
  // No window has been touched yet, so this failure leaves an existing one as it was.
  if (!loading_phase_active(phase, live)) co_return fail(LOADING_NOT_ACTIVE);

  const auto game = game_window::find_game_window_rect();
  WindowPtr window = co_await find_window(shell, LOADING_LABEL);
  if (!game) {
    // With no game to cover, an existing window is hidden rather than closed, so a later call can
    // reuse it.
    if (window) (void)co_await window_op(shell, window, [](shell::Window& loading) { return loading.hide(); });
    co_return fail(GAME_SURFACE_MISSING);
  }
  const LoadingPlacement placement = loading_window_placement(*game);
  if (!window) {
    auto made = co_await create_window(shell, loading_window_options(placement, game->scale));
    if (!made) co_return fail("loading window create failed: " + made.error());
    window = std::move(made).value();
    // While the game is in the background the new window stays hidden and the call still succeeds;
    // a later call finds it and takes the reuse path below.
    if (!game->foreground) {
      (void)co_await window_op(shell, window, [](shell::Window& loading) { return loading.hide(); });
      co_return Json(nullptr);
    }
    if (auto shown = co_await place_and_show(shell, window, placement, true); !shown) {
      // Hands on just the Error, turning the failed Status into a failed Result<Json>.
      co_return std::move(shown).take_error();
    }
    co_return Json(nullptr);
  }
  if (auto shown = co_await place_and_show(shell, window, placement, false); !shown) {
    co_return std::move(shown).take_error();
  }
  co_return Json(nullptr);
}
#pragma GCC diagnostic pop

asio::awaitable<Result<Json>> close_loading_window(shell::Shell& shell) {
  WindowPtr window = co_await find_window(shell, LOADING_LABEL);
  // Nothing to close counts as success.
  if (!window) co_return Json(nullptr);
  auto closed = co_await window_op(shell, std::move(window), [](shell::Window& loading) {
    (void)loading.hide();
    // The result of hiding is ignored; closing alone decides the answer.
    return loading.close();
  });
  if (!closed) co_return std::move(closed).take_error();
  co_return Json(nullptr);
}

}  // namespace lv::windows
