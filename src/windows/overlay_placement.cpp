/*
 * Turns a corner name, size and offset into a window size and position, then applies them on the
 * shell's main thread. position_overlay finds the window, clamps the request, reads the HUD
 * settings and looks for the game window. With a game, place_over_game works in physical pixels;
 * without one, place_on_monitor works in logical pixels. Both take their HUD distances from
 * hud_unit and most corner points from anchor. The calculations keep no state and make no shell
 * calls, so only the closure in position_overlay changes the window.
 */
#include "windows/overlay_placement.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "util/pixel_round.h"
#include "windows/click_through_style.h"
#include "windows/loading_window.h"
#include "windows/overlay_switches.h"

namespace lv::windows {
namespace {

// Skill and ward sizes at a HUD unit of 1, which is a height of 1080 with global scale 0.
// place_over_game multiplies them by the unit; on a monitor they serve only as defaults.
constexpr double SKILL_BASE_WIDTH = 56.75675675675676;
constexpr double SKILL_BASE_HEIGHT = 76.36363636363636;
constexpr double WARD_BASE_WIDTH = 42.567567567567565;
constexpr double WARD_BASE_HEIGHT = 59.43396226415094;

struct SizeLimits {
  std::string_view label;
  double width_min, width_max, width_default;
  double height_min, height_max, height_default;
};

// The first row is also the fallback in limits_of, so it has to stay first.
constexpr std::array<SizeLimits, 5> SIZE_LIMITS = {{
    {"overlay", 120, 560, 232, 48, 640, 300},
    {"overlay-skill", 20, 120, SKILL_BASE_WIDTH, 18, 160, SKILL_BASE_HEIGHT},
    {"overlay-ward", 20, 120, WARD_BASE_WIDTH, 18, 160, WARD_BASE_HEIGHT},
    {"overlay-map", 170, 720, 285, 170, 720, 285},
    {"overlay-tab", 120, 300, 420, 48, 760, 460},
}};

// Raised to the minimum first, then lowered to the maximum.
double clamp_up_then_down(double value, double low, double high) { return std::min(std::max(value, low), high); }

// An unknown label gets the "overlay" limits instead of an error. The reference points into the
// constant table, so it stays valid for the whole run.
const SizeLimits& limits_of(std::string_view label) {
  for (const auto& limits : SIZE_LIMITS) {
    if (limits.label == label) return limits;
  }
  return SIZE_LIMITS[0];
}

// A size that rounds to 0 becomes 1, so a tiny scale still gives a window one pixel wide or high.
std::uint32_t at_least_one(double value) { return std::max<std::uint32_t>(1, round_to_u32(value)); }

// One HUD unit in the pixels of `reference_height`. The global scale is held to 0..1 and raises
// the factor from 1 to 1.51: at scale 0.5 and height 1440 the result is 1.255 * 1440 / 1080, about
// 1.67.
double hud_unit(const lcu::GameHudSettings& settings, double reference_height) {
  const double g = std::clamp(settings.global_scale, 0.0, 1.0);
  return (1 + 0.51 * g) * reference_height / 1080;
}

struct Area {
  double x, y, width, height;
};

// The anchor's top-left corner for a window of w x h; `inset` is 16 physical pixels times S over
// the game, 16 logical pixels on a monitor. The scoreboard and minimap rows differ between the
// two and are handled by the callers.
std::pair<double, double> anchor(std::string_view corner, const Area& area, double w, double h, double inset,
                                 double u) {
  const double right = area.x + area.width;
  const double bottom = area.y + area.height;
  const double middle = area.x + area.width / 2;
  // HUD distances grow with u while `inset` does not, so the caller must pass area, w, h, inset
  // and u in one and the same pixel unit.
  if (corner == "top-right") return {right - w - inset, area.y + 96 * u};
  if (corner == "bottom-left") return {area.x + inset, bottom - h - inset};
  if (corner == "bottom-right") return {right - w - inset, bottom - h - inset};
  if (corner == "bottom-center") return {area.x + (area.width - w) / 2, bottom - 59 * u - h};
  if (corner == "minimap-left") return {area.x + 8.5 * u, bottom - h - 21.5 * u};
  if (corner == "minimap-right") return {right - w - 8.5 * u, bottom - h - 21.5 * u};
  if (corner == "trinket") return {middle + 231 * u - w / 2, bottom - 61 * u - h};
  // The four skill anchors stand 51 units apart, with R on the centre line, and each centres the
  // window on its slot. In a 1920 x 1080 area at the origin with u = 1, a 57 x 76 window for Q
  // goes to x = 960 - 153 - 28.5 = 778.5 and y = 1080 - 59 - 76 = 945.
  if (corner == "skill-Q") return {middle - 153 * u - w / 2, bottom - 59 * u - h};
  if (corner == "skill-W") return {middle - 102 * u - w / 2, bottom - 59 * u - h};
  if (corner == "skill-E") return {middle - 51 * u - w / 2, bottom - 59 * u - h};
  if (corner == "skill-R") return {middle - w / 2, bottom - 59 * u - h};
  // Every corner name not matched above ends here, at the top left, so an unknown name still gives
  // a usable position and no error.
  return {area.x + inset, area.y + 100 * u};
}

bool is_scoreboard_anchor(std::string_view corner) { return corner == "scoreboard" || corner == "top-center"; }

}  // namespace

OverlayRequest clamp_overlay_request(std::string corner, std::string_view label, std::optional<double> width,
                                     std::optional<double> height, std::optional<double> dx, std::optional<double> dy) {
  // Limits are chosen by label alone; the corner is passed on unchecked.
  const SizeLimits& limits = limits_of(label);
  OverlayRequest request;
  request.corner = std::move(corner);
  request.label = std::string(label);
  // A missing size takes the default first and is then clamped like a given one, so the limits win
  // over the default.
  request.width = clamp_up_then_down(width.value_or(limits.width_default), limits.width_min, limits.width_max);
  request.height = clamp_up_then_down(height.value_or(limits.height_default), limits.height_min, limits.height_max);
  request.dx = clamp_up_then_down(dx.value_or(0), -400, 400);
  request.dy = clamp_up_then_down(dy.value_or(0), -400, 400);
  return request;
}

// Size is settled before position because most anchors subtract the window's width or height. The
// size in the request counts only for labels without a HUD-derived size.
GamePlacement place_over_game(const OverlayRequest& request, const game_window::GameWindowRect& game,
                              const lcu::GameHudSettings& settings) {
  // A DPI scale below 1 counts as 1, so converting logical to physical pixels never shrinks a
  // value.
  const double s = std::max(1.0, game.scale);
  const double u = hud_unit(settings, game.height);
  GamePlacement placement;
  if (request.label == "overlay-skill") {
    // The unit comes from the game's physical height, so the product is already physical and must
    // not be multiplied by s as well.
    placement.size = {at_least_one(SKILL_BASE_WIDTH * u), at_least_one(SKILL_BASE_HEIGHT * u)};
  } else if (request.label == "overlay-ward") {
    placement.size = {at_least_one(WARD_BASE_WIDTH * u), at_least_one(WARD_BASE_HEIGHT * u)};
  } else if (request.label == "overlay-map") {
    const double m = std::clamp(settings.minimap_scale, 0.1, 4.0);
    // The square measures 285 at height 1080 and minimap scale 1.65, and follows both in
    // proportion: at scale 1 it is 285 / 1.65, about 172.7 before rounding.
    const std::uint32_t side = at_least_one(game.height / 1080 * 285 * m / 1.65);
    placement.size = {side, side};
  } else {
    placement.size = {at_least_one(request.width * s), at_least_one(request.height * s)};
  }
  const double w = placement.size.width;
  const double h = placement.size.height;
  const Area area{game.x, game.y, game.width, game.height};
  std::pair<double, double> corner;
  if (is_scoreboard_anchor(request.corner)) {
    // The tab overlay is kept between 42% and 72% of the game's width. In a game 1920 wide that is
    // 806.4 to 1382.4, so a 300 pixel request widens to 806.4 and starts at x = (1920 - 806.4) / 2
    // = 556.8.
    const double wide =
        request.label == "overlay-tab" ? clamp_up_then_down(w, 0.42 * game.width, 0.72 * game.width) : w;
    // The height follows the game alone here; the requested height reaches only the first size.
    const double high = 0.4245 * game.height;
    placement.scoreboard_size = shell::PhysicalSize{at_least_one(wide), at_least_one(high)};
    corner = {game.x + (game.width - wide) / 2, game.y + 0.2225 * game.height};
  } else {
    corner = anchor(request.corner, area, w, h, 16 * s, u);
  }
  // The offsets are logical, hence the factor s. Rounding comes last, so corner and offset are
  // rounded once as a sum.
  placement.position = {round_pixel(corner.first + request.dx * s), round_pixel(corner.second + request.dy * s)};
  return placement;
}

MonitorPlacement place_on_monitor(const OverlayRequest& request, const shell::Monitor& monitor,
                                  const lcu::GameHudSettings& settings) {
  const double scale = monitor.scale_factor > 0 ? monitor.scale_factor : 1;
  // Monitor bounds are divided by the scale to match the logical request: 2560 x 1440 at 1.25
  // becomes 2048 x 1152. A scale of 0 or less was replaced by 1, which keeps the division defined.
  const Area area{monitor.x / scale, monitor.y / scale, monitor.width / scale, monitor.height / scale};
  const double u = hud_unit(settings, area.height);
  const double w = request.width;
  const double h = request.height;
  std::pair<double, double> corner;
  if (is_scoreboard_anchor(request.corner)) {
    corner = {area.x + (area.width - w) / 2, area.y + 0.2225 * area.height};
  } else if (request.corner == "minimap-left") {
    // On a monitor the minimap corners sit flush with the edges, without the 8.5 and 21.5 unit
    // gaps that anchor applies over the game.
    corner = {area.x, area.y + area.height - h};
  } else if (request.corner == "minimap-right") {
    corner = {area.x + area.width - w, area.y + area.height - h};
  } else {
    corner = anchor(request.corner, area, w, h, 16, u);
  }
  return MonitorPlacement{{w, h}, {corner.first + request.dx, corner.second + request.dy}};
}

asio::awaitable<Result<Json>> position_overlay(shell::Shell& shell, std::string corner,
                                               std::optional<std::string> label, std::optional<double> width,
                                               std::optional<double> height, std::optional<double> dx,
                                               std::optional<double> dy) {
  if (!hud_test_enabled()) co_return Json(nullptr);
  // The view points into the constant label table and not into `label`, so it stays valid across
  // the suspensions below.
  const std::string_view name = overlay_label_name(label);
  WindowPtr window = co_await find_window(shell, std::string(name));
  if (!window) co_return Json(nullptr);
  const OverlayRequest request = clamp_overlay_request(std::move(corner), name, width, height, dx, dy);
  const lcu::GameHudSettings settings = co_await lcu::fetch_hud_settings();
  const auto game = game_window::find_game_window_rect();

  // Everything is captured by value because the closure runs later on the main thread. The HUD
  // settings and game rectangle are gathered beforehand, so that thread does not wait for them.
  auto place = [request, settings, game](shell::Window& overlay) -> Status {
    if (game) {
      const GamePlacement placement = place_over_game(request, *game, settings);
      (void)overlay.set_physical_size(placement.size);
      // A failed resize is ignored and the move still goes ahead; only a failed move is reported.
      if (placement.scoreboard_size) (void)overlay.set_physical_size(*placement.scoreboard_size);
      if (auto moved = overlay.set_physical_position(placement.position); !moved) return moved;
    } else {
      auto monitor = overlay.current_monitor();
      if (!monitor) return std::move(monitor).take_error();
      // An overlay that is on no monitor falls back to the primary one. A failed query for the
      // current monitor is returned as it is, while a failed or empty primary query becomes
      // NO_MONITOR.
      std::optional<shell::Monitor> chosen = *monitor;
      if (!chosen) {
        auto primary = overlay.primary_monitor();
        if (!primary || !*primary) return fail(NO_MONITOR);
        chosen = **primary;
      }
      const MonitorPlacement placement = place_on_monitor(request, *chosen, settings);
      (void)overlay.set_size(placement.size);
      if (auto moved = overlay.set_position(placement.position); !moved) return moved;
    }
    (void)overlay.set_always_on_top(true);
    apply_overlay_window_style_now(overlay);
    return {};
  };
  auto placed = co_await window_op(shell, std::move(window), std::move(place));
  if (!placed) co_return std::move(placed).take_error();
  co_return Json(nullptr);
}

}  // namespace lv::windows
