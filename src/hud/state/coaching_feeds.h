#pragma once
// The jungle route, the relic rows and the creep-score baseline that the web interface pushes
// while a match runs, and the readers the HUD model and painters use every tick. Each store is
// replaced whole by its command; nothing is saved.
#include <optional>
#include <string>
#include <vector>

#include "hud/commands/hud_payloads.h"
#include "util/locked.h"
#include "util/result.h"

namespace lv::hud {

struct CsBaseline {
  double mean = 0;   // reference creep score per minute
  double noise = 0;  // tolerance around it; +infinity makes every value neutral
  bool operator==(const CsBaseline&) const = default;
};

inline constexpr std::size_t RELIC_ROWS_MAX = 10;
// A route step stays current until this many seconds after its estimated finish.
inline constexpr double ROUTE_STEP_GRACE_SECONDS = 15.0;
// No match runs longer: a later estimated finish is no time a step can have.
inline constexpr double ROUTE_STEP_LATEST_FINISH_SECONDS = 3 * 3600.0;

Locked<std::vector<NativeHudRouteStep>>& HUD_ROUTE();
Locked<std::vector<NativeHudRelicRow>>& HUD_RELICS();
Locked<std::optional<CsBaseline>>& HUD_CS_BASELINE();

// Keeps, in order, the steps with a label that is not blank and an estimated finish above 0 and at
// most three hours.
void keep_valid_route_steps(std::vector<NativeHudRouteStep>& steps);
// Keeps, in order, the first 10 rows whose label is not blank.
void keep_relic_rows(std::vector<NativeHudRelicRow>& rows);
// A finite mean above 0 with its noise (a finite noise of 0 or more, else +infinity); none clears.
std::optional<CsBaseline> cs_baseline_of(std::optional<double> mean, std::optional<double> noise);

// Command bodies; a poisoned store keeps its old value and answers an error.
Status set_native_hud_route(std::vector<NativeHudRouteStep> steps);
// Kept rows that differ from the stored ones also empty the last frame key: the frame key does
// not cover the relic panel, so new rows would otherwise wait for an unrelated change.
Status set_native_hud_relics(std::vector<NativeHudRelicRow> rows);
Status set_native_hud_cs_baseline(std::optional<double> mean, std::optional<double> noise);

// The current route step at this match clock as "<label> · ~m:ss"; none after the last step.
std::optional<std::string> route_step_text(double clock_seconds);
// Copies; empty (none) when the lock is poisoned.
std::vector<NativeHudRelicRow> read_hud_relics();
std::optional<CsBaseline> read_cs_baseline();

}  // namespace lv::hud
