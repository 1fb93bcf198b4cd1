/*
 * Holds the route steps, relic rows and creep-score baseline pushed to the HUD, each behind its
 * own lock. A setter cuts its input down to usable values first and then replaces the store whole.
 * Readers copy or build text under the lock and answer none or an empty list when it cannot be
 * taken. Changed relic rows also clear the remembered frame key.
 */
#include "hud/state/coaching_feeds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "hud/state/hud_state.h"
#include "live/name_text.h"
#include "util/utf8.h"

namespace lv::hud {
namespace {

bool blank(const std::string& text) { return utf8::trim_white_space(text).empty(); }

template <class T>
Status replace(Locked<T>& store, T value, const char* what) {
  auto guard = store.lock();
  if (!guard) return fail(std::string("the HUD ") + what + " is unavailable (a holder of its lock failed)");
  **guard = std::move(value);
  return {};
}

// Whole seconds of an estimated finish, truncated; below 0 reads as 0.
std::int64_t whole_seconds(double seconds) {
  const double truncated = std::trunc(seconds);
  // Written as a negation so that NaN, which fails every comparison, also gives 0.
  if (!(truncated > 0)) return 0;
  constexpr double limit = 9.0e18;
  // Casting a double beyond the 64-bit range is undefined, so large values stop at 9.0e18, just
  // under the largest one of about 9.22e18.
  return truncated >= limit ? static_cast<std::int64_t>(limit) : static_cast<std::int64_t>(truncated);
}

// Expects seconds of 0 or more, as whole_seconds gives them. Minutes do not roll over into hours:
// 3725 reads as 62:05.
std::string clock_text(std::int64_t seconds) {
  const std::int64_t rest = seconds % 60;
  return std::to_string(seconds / 60) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

}  // namespace

Locked<std::vector<NativeHudRouteStep>>& HUD_ROUTE() {
  static Locked<std::vector<NativeHudRouteStep>> route;
  return route;
}

Locked<std::vector<NativeHudRelicRow>>& HUD_RELICS() {
  static Locked<std::vector<NativeHudRelicRow>> relics;
  return relics;
}

Locked<std::optional<CsBaseline>>& HUD_CS_BASELINE() {
  static Locked<std::optional<CsBaseline>> baseline;
  return baseline;
}

void keep_valid_route_steps(std::vector<NativeHudRouteStep>& steps) {
  // A NaN finish is not in the range.
  std::erase_if(steps, [](const NativeHudRouteStep& step) {
    return blank(step.label) || !(step.est_finish_sec > 0 && step.est_finish_sec <= ROUTE_STEP_LATEST_FINISH_SECONDS);
  });
}

void keep_relic_rows(std::vector<NativeHudRelicRow>& rows) {
  std::erase_if(rows, [](const NativeHudRelicRow& row) { return blank(row.label); });
  // Blank rows are gone by now, so they take no place away from rows that can be shown.
  if (rows.size() > RELIC_ROWS_MAX) rows.resize(RELIC_ROWS_MAX);
}

std::optional<CsBaseline> cs_baseline_of(std::optional<double> mean, std::optional<double> noise) {
  // Without a finite mean above 0 there is no baseline, and the setter then stores that none over
  // the earlier one.
  if (!mean || !std::isfinite(*mean) || !(*mean > 0)) return std::nullopt;
  const bool noise_usable = noise && std::isfinite(*noise) && *noise >= 0;
  // Missing, negative or non-finite noise does not discard the mean: a mean of 6.5 with noise -1
  // is kept with infinite noise.
  return CsBaseline{*mean, noise_usable ? *noise : std::numeric_limits<double>::infinity()};
}

Status set_native_hud_route(std::vector<NativeHudRouteStep> steps) {
  keep_valid_route_steps(steps);
  return replace(HUD_ROUTE(), std::move(steps), "route");
}

Status set_native_hud_relics(std::vector<NativeHudRelicRow> rows) {
  keep_relic_rows(rows);
  bool changed = false;
  {
    auto guard = HUD_RELICS().lock();
    if (!guard) return fail("the HUD relic rows are unavailable (a holder of their lock failed)");
    // Compared before the move, which replaces the old rows.
    changed = **guard != rows;
    **guard = std::move(rows);
  }
  // Runs after the relics lock is released. Pushing the same rows again leaves the frame key alone
  // and so forces no new pass.
  if (changed) clear_last_frame_key();
  return {};
}

Status set_native_hud_cs_baseline(std::optional<double> mean, std::optional<double> noise) {
  return replace(HUD_CS_BASELINE(), cs_baseline_of(mean, noise), "creep-score baseline");
}

std::optional<std::string> route_step_text(double clock_seconds) {
  auto guard = HUD_ROUTE().lock();
  if (!guard) return std::nullopt;
  for (const auto& step : **guard) {
    // Steps are tried in the order they were pushed, without sorting, and one is over as soon as
    // the clock reaches its finish plus the grace. A step "Camp" finishing at 95.7 is shown with
    // ~1:35, since the fraction is cut off.
    if (step.est_finish_sec + ROUTE_STEP_GRACE_SECONDS > clock_seconds)
      return step.label + " \u00B7 ~" + clock_text(whole_seconds(step.est_finish_sec));
  }
  return std::nullopt;
}

std::vector<NativeHudRelicRow> read_hud_relics() {
  auto guard = HUD_RELICS().lock();
  if (!guard) return {};
  return **guard;
}

std::optional<CsBaseline> read_cs_baseline() {
  auto guard = HUD_CS_BASELINE().lock();
  if (!guard) return std::nullopt;
  return **guard;
}

}  // namespace lv::hud
