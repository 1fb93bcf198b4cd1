#pragma once
// The objective timer panel's rows and the buff panel's rows of one HUD tick, made from the live
// snapshot's objective events and game clock: dragon or elder, jungle camps, void grubs, rift
// herald, baron, inhibitors and the health relic of single-lane modes; the baron and elder buffs
// with the champions that still hold them; dragon and baron counts per side.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "hud/figures/objective_kind.h"
#include "hud/state/hud_state.h"
#include "live/snapshot.h"

namespace lv::hud {

std::string_view objective_kind_name(ObjectiveKind kind);

// The texts of the timer rows, byte for byte as the panel shows them.
inline constexpr std::string_view TIMER_DUE_TEXT = "HAZIR";
inline constexpr std::string_view NEXT_DRAGON_PREFIX = "\nSIRADAKI: ";

struct ObjectiveTimerRow {
  // Game second at which the objective is up: dragon, elder and baron rows only.
  std::optional<double> spawn_at;
  std::string icon;
  std::string label;
  // Minutes, ":" and two-digit seconds, or "HAZIR".
  std::string text;
  bool due = false;
  // An inhibitor row of the local team.
  bool enemy = false;
  // The panel may announce the row with its spawn banner.
  bool banner = false;
  ObjectiveKind kind = ObjectiveKind::Dragon;
  bool operator==(const ObjectiveTimerRow&) const = default;
};

struct BuffTimer {
  // "BARON" or "ELDER".
  std::string label;
  // Champion keys of the holders still alive.
  std::vector<std::string> holders;
  double remaining = 0.0;
  std::uint64_t peak_holders = 0;
  // The killing team was not the local player's.
  bool enemy = false;
  bool operator==(const BuffTimer&) const = default;
};

// Memory of each buff kill across ticks, keyed by label and kill time in tenths of a second.
struct BuffEntry {
  std::vector<std::string> holders;
  double expires_at = 0.0;
  std::uint64_t peak_holders = 0;
  bool operator==(const BuffEntry&) const = default;
};
using BuffEntryKey = std::pair<std::string, std::int64_t>;
using BuffEntries = std::map<BuffEntryKey, BuffEntry>;

// Own health and resource between ticks of a single-lane mode, to see the health relic picked up.
struct RelicTracker {
  bool known = false;
  double last_health = 0.0;
  double last_resource = 0.0;
  bool picked = false;
  double picked_at = 0.0;
  bool operator==(const RelicTracker&) const = default;
};

// The frame fields of this tick's objectives.
struct ObjectiveFigures {
  std::vector<ObjectiveTimerRow> timer_rows;
  std::uint64_t ally_dragons = 0;
  std::uint64_t enemy_dragons = 0;
  std::uint64_t ally_barons = 0;
  std::uint64_t enemy_barons = 0;
  std::string dragon_initials;
  std::optional<double> dragon_respawn_in;
  std::optional<double> baron_respawn_in;
  bool map_visible = false;
  bool mode_without_objectives = false;
  bool objectives_mode_flag = false;
  bool operator==(const ObjectiveFigures&) const = default;
};

struct TimerText {
  std::string text;
  bool due = false;
  bool operator==(const TimerText&) const = default;
};

// The countdown to spawn_at: none more than 90 s ahead; "m:ss" of the ceiled seconds; "HAZIR" from
// the spawn second on.
std::optional<TimerText> objective_timer_text(double spawn_at, double now);
// The same without the 90-second limit, for objectives that respawn.
TimerText respawn_timer_text(double spawn_at, double now);

// A row for an objective that is up once between spawn_at and ends_at unless taken: none once
// ends_at has passed, once an event of `kind` exists, or while more than 90 s ahead.
std::optional<ObjectiveTimerRow> objective_row(const std::vector<live::ObjectiveEvent>& events, std::string_view kind,
                                               std::string_view icon, std::string_view label, double spawn_at,
                                               double ends_at, double now);

// ARAM, Arena-like and Nexus Blitz modes have no dragon, herald, grubs or baron.
bool is_mode_without_objectives(const std::optional<std::string>& game_mode);
bool is_classic_mode(const std::optional<std::string>& game_mode);
bool is_elder_event(const live::ObjectiveEvent& event);

// Champion keys of the dead players; names that resolve to no key are skipped.
std::set<std::string> collect_dead_champion_keys(const std::vector<live::LivePlayer>& players);
// Appends the first letter of each dragon's type, upper-cased, up to six letters in all.
void append_dragon_initials(const std::vector<live::ObjectiveEvent>& events, std::string& text);

// The buff step of a valid tick: purges expired entries, then tracks the latest baron (180 s)
// and elder (150 s) kills. Empty outside a valid tick.
std::vector<BuffTimer> buff_timers_of_tick(const live::LiveGameSnapshot& snapshot, BuffEntries& entries);

// What the buff panel carries: the tick's rows with the objectives switch on, none while the
// scoreboard covers the screen outside force mode.
std::vector<BuffTimer> shown_buff_timers(std::vector<BuffTimer> rows, const HudModules& modules, bool tab_up,
                                         bool force);

// The timer rows, counts and initials of a visible tick; also steps the relic tracker. `modules`
// are the switches as applied (all on in force mode).
ObjectiveFigures objective_figures(const live::LiveGameSnapshot& snapshot, const HudModules& modules,
                                   RelicTracker& relic_tracker);

}  // namespace lv::hud
