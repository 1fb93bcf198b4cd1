/*
 * Turns a snapshot's objective events and game clock into the rows, countdowns and counts the HUD
 * shows. objective_figures steps the relic tracker before it builds the timer rows, because the
 * relic row reads a pickup that this step may just have recorded. buff_timers_of_tick runs apart
 * from it and remembers buff holders in BuffEntries; shown_buff_timers then decides whether its
 * rows are displayed. The tracker and the entries are the only state carried between ticks, and
 * the caller owns both, so the same objects must be passed in each time.
 */
#include "hud/figures/objective_timers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "hud/figures/hud_lists.h"
#include "hud/figures/player_groups.h"
#include "hud/model/hud_tick.h"
#include "hud/tables/champion_tables.h"
#include "live/building_name.h"
#include "live/name_text.h"
#include "util/utf8.h"

namespace lv::hud {
namespace {

using live::ascii_equal_ignoring_case;
using live::LiveGameSnapshot;
using live::LivePlayer;
using live::ObjectiveEvent;

// All times here are game seconds, like the event times and the clock, so they can be added and
// compared directly.
constexpr double TIMER_LOOKAHEAD_SECONDS = 90.0;
constexpr double FIRST_DRAGON_AT = 300.0;
constexpr double DRAGON_RESPAWN_SECONDS = 300.0;
constexpr double ELDER_RESPAWN_SECONDS = 360.0;
constexpr double BARON_FIRST_AT = 1200.0;
constexpr double BARON_RESPAWN_SECONDS = 360.0;
constexpr double CAMPS_UP_AT = 90.0;
constexpr double INHIBITOR_RESPAWN_SECONDS = 300.0;
constexpr double INHIBITOR_DUE_SHOWN_SECONDS = 10.0;
constexpr double RELIC_RESPAWN_SECONDS = 90.0;
// The 90 s countdown plus 10 s in which the row reads as due.
constexpr double RELIC_ROW_SHOWN_SECONDS = 100.0;
constexpr double RELIC_PICKUP_SHARE = 0.05;
constexpr double BUFF_MEMORY_SECONDS = 360.0;
constexpr double BARON_BUFF_SECONDS = 180.0;
constexpr double ELDER_BUFF_SECONDS = 150.0;
constexpr std::size_t MAX_BUFF_HOLDERS = 5;
constexpr std::size_t MAX_DRAGON_INITIALS = 6;
constexpr std::uint64_t DRAGONS_FOR_SOUL = 4;

// `terrains` holds the accepted lower-case spellings of the map terrain; a type with a single
// spelling leaves the second one empty, which the lookup has to allow for.
struct DragonType {
  std::array<std::string_view, 2> terrains;
  std::string_view icon;
  std::string_view label;
};

constexpr DragonType DRAGON_TYPES[] = {
    {{"air", "cloud"}, "dragon_cloud", "CLOUD"},
    {{"fire", "infernal"}, "dragon_infernal", "INFERNAL"},
    {{"water", "ocean"}, "dragon_ocean", "OCEAN"},
    {{"earth", "mountain"}, "dragon_mountain", "MOUNTAIN"},
    {{"hextech", ""}, "dragon_hextech", "HEXTECH"},
    {{"chemtech", ""}, "dragon_chemtech", "CHEMTECH"},
    {{"elder", ""}, "dragon_elder", "ELDER"},
};

// Expects a non-negative count. 65 gives "1:05"; minutes are neither padded nor turned into hours,
// so 3725 gives "62:05".
std::string minutes_and_seconds(std::int64_t seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(seconds / 60),
                static_cast<long long>(seconds % 60));
  return text;
}

// The ceiled seconds of a positive countdown; a countdown far beyond any match is held.
std::int64_t ceiled_seconds(double seconds) { return static_cast<std::int64_t>(std::ceil(std::min(seconds, 1e12))); }

bool is_event_of_kind(const ObjectiveEvent& event, std::string_view kind) {
  return ascii_equal_ignoring_case(event.kind, kind);
}

// An event without a team is neither ally nor enemy, so it counts for no side but can still start
// a respawn countdown.
bool is_ally_event(const ObjectiveEvent& event) { return event.team && *event.team == "ally"; }
bool is_enemy_event(const ObjectiveEvent& event) { return event.team && *event.team == "enemy"; }

// The latest event of a kind; on equal times the later one in the list.
const ObjectiveEvent* latest_event(const std::vector<ObjectiveEvent>& events, bool (*wanted)(const ObjectiveEvent&)) {
  // The result points into `events` and is valid only as long as that vector stays unchanged.
  const ObjectiveEvent* latest = nullptr;
  for (const ObjectiveEvent& event : events) {
    if (wanted(event) && (latest == nullptr || event.game_time >= latest->game_time)) latest = &event;
  }
  return latest;
}

bool is_baron_event(const ObjectiveEvent& event) { return is_event_of_kind(event, "baron"); }

const LivePlayer* local_player(const LiveGameSnapshot& snapshot) { return find_local_player(snapshot.roster.players); }

bool is_order_text(std::string_view team) { return ascii_equal_ignoring_case(team, "order"); }

// The side whose players hold a buff: no local player counts as ORDER.
bool local_on_order_side(const LiveGameSnapshot& snapshot) {
  const LivePlayer* local = local_player(snapshot);
  return local == nullptr || is_order_text(local->team);
}

// Adds the row of one buff kill while the buff lasts and updates the entry that remembers its
// holders. Holders are captured when the kill is first seen and afterwards only removed, so a
// champion who died and came back does not regain the buff.
void track_buff_timer(const LiveGameSnapshot& snapshot, const ObjectiveEvent& event, std::string_view label,
                      double duration, const std::set<std::string>& dead, BuffEntries& entries,
                      std::vector<BuffTimer>& out) {
  if (!event.team) return;
  // Needs a set game clock; the caller returns early outside a valid tick.
  const double now = *snapshot.overlay.game_time;
  // A baron killed at 1500 with a 180 s buff has 120 s left at 1560.
  const double remaining = event.game_time + duration - now;
  if (remaining <= 0) return;
  const bool ally = *event.team == "ally";
  // Two matching answers mean ORDER: a local ORDER player with an ally kill, or a local player of
  // the other side with an enemy kill. The mixed cases give the other side.
  const bool holders_are_order = local_on_order_side(snapshot) == ally;

  std::vector<std::string> candidates;
  // Dead players are candidates too; they are taken out of the holders below but still count
  // towards the peak.
  for (const LivePlayer& player : snapshot.roster.players) {
    if (candidates.size() == MAX_BUFF_HOLDERS) break;
    if (is_order_text(player.team) != holders_are_order) continue;
    if (!player.champion_key.empty()) candidates.push_back(player.champion_key);
  }

  // Rounding to tenths lets small differences in the reported time reach the same entry: 1500.0
  // and 1500.04 both become 15000.
  const BuffEntryKey key{std::string(label), static_cast<std::int64_t>(std::round(event.game_time * 10.0))};
  // try_emplace leaves an existing entry as it is, which is what preserves the removals of earlier
  // ticks.
  auto [entry, inserted] = entries.try_emplace(key);
  if (inserted) {
    entry->second = BuffEntry{candidates, event.game_time + duration, candidates.size()};
  }
  // The peak can still grow when more champion keys resolve on a later tick; the holder list is
  // not refilled then.
  entry->second.peak_holders = std::max<std::uint64_t>(entry->second.peak_holders, candidates.size());
  remove_listed(entry->second.holders, dead);
  // With no candidates the holders are unknown, so the countdown is shown without champions. With
  // known candidates, an empty holder list means that all of them have died, and the row is
  // dropped.
  if (candidates.empty() || !entry->second.holders.empty()) {
    out.push_back(BuffTimer{std::string(label), entry->second.holders, remaining, entry->second.peak_holders, !ally});
  }
}

struct DueTime {
  double at = 0.0;
  TimerText text;
};

// Up again `respawn` seconds after the last kill; before any kill, first up at `first_at` in
// classic mode only, shown from 90 s ahead.
std::optional<DueTime> respawn_or_first_spawn(const ObjectiveEvent* last_kill, double respawn, double first_at,
                                              double now, bool classic) {
  // A dragon killed at 600 with a 300 s respawn is up at 900, so at 700 the text is "3:20". This
  // branch applies in every mode and has no look-ahead limit.
  if (last_kill != nullptr) {
    const double at = last_kill->game_time + respawn;
    return DueTime{at, respawn_timer_text(at, now)};
  }
  if (!classic) return std::nullopt;
  // For a first spawn at 300 there is no row at 209; at 210 it starts with "1:30". After 300 it
  // stays due until a kill is reported.
  auto text = objective_timer_text(first_at, now);
  if (!text) return std::nullopt;
  return DueTime{first_at, std::move(*text)};
}

void add_dragon_row(const LiveGameSnapshot& snapshot, const std::vector<const ObjectiveEvent*>& dragons, double now,
                    bool classic, std::vector<ObjectiveTimerRow>& rows) {
  std::uint64_t ally = 0;
  std::uint64_t enemy = 0;
  const ObjectiveEvent* last = nullptr;
  for (const ObjectiveEvent* event : dragons) {
    ally += is_ally_event(*event) ? 1 : 0;
    enemy += is_enemy_event(*event) ? 1 : 0;
    // On equal times the first event stays, which changes nothing because only its time is read.
    if (last == nullptr || event->game_time > last->game_time) last = event;
  }
  ObjectiveTimerRow row;
  row.banner = true;
  row.kind = ObjectiveKind::Dragon;
  std::optional<DueTime> due;
  // Four dragons on one side switch the row to the elder with its longer respawn; three on each
  // side do not.
  if (ally >= DRAGONS_FOR_SOUL || enemy >= DRAGONS_FOR_SOUL) {
    row.icon = "dragon_elder";
    row.label = "ELDER";
    due = respawn_or_first_spawn(last, ELDER_RESPAWN_SECONDS, FIRST_DRAGON_AT, now, classic);
  } else {
    // Trimming and lower-casing let " Infernal " match the table.
    const std::string terrain =
        live::ascii_lower(utf8::trim_white_space(snapshot.overlay.map_terrain.value_or(std::string())));
    const auto type = std::find_if(std::begin(DRAGON_TYPES), std::end(DRAGON_TYPES), [&terrain](const DragonType& t) {
      // Without the empty check, an unknown terrain would match the empty second spelling of the
      // hextech entry.
      return !terrain.empty() && (t.terrains[0] == terrain || t.terrains[1] == terrain);
    });
    if (type != std::end(DRAGON_TYPES)) {
      row.icon = type->icon;
      row.label = std::string(NEXT_DRAGON_PREFIX) + std::string(type->label);
    } else {
      row.icon = "dragon";
      row.label = "DRAKE";
    }
    due = respawn_or_first_spawn(last, DRAGON_RESPAWN_SECONDS, FIRST_DRAGON_AT, now, classic);
  }
  // No time to show: either the first spawn is more than 90 s ahead, or the mode is not classic
  // and nothing has been killed yet.
  if (!due) return;
  row.spawn_at = due->at;
  row.text = std::move(due->text.text);
  row.due = due->text.due;
  rows.push_back(std::move(row));
}

void add_baron_row(const std::vector<ObjectiveEvent>& events, double now, bool classic,
                   std::vector<ObjectiveTimerRow>& rows) {
  auto due = respawn_or_first_spawn(latest_event(events, is_baron_event), BARON_RESPAWN_SECONDS, BARON_FIRST_AT, now, classic);
  if (!due) return;
  // The values follow the declaration order of ObjectiveTimerRow; the two flags after `due` are
  // enemy and banner, so reordering those fields would swap their meaning without a compile error.
  rows.push_back(ObjectiveTimerRow{due->at, "baron", "BARON", std::move(due->text.text), due->text.due, false, true,
                                   ObjectiveKind::Baron});
}

// Turkish words for top, middle and bottom, as the panel shows them.
std::string_view lane_word(live::Lane lane) {
  switch (lane) {
    case live::Lane::top: return "UST";
    case live::Lane::mid: return "ORTA";
    case live::Lane::bottom: return "ALT";
  }
  return "";
}

// Inhibitor names come in two forms (Barracks_T1_L1 and Barracks_TOrder_L0_...); the building
// name reader knows both, where a plain "_T1"/"_L1" test would miss every current name and read
// the current form's L1 (mid) as top.
void add_inhibitor_rows(const LiveGameSnapshot& snapshot, double now, bool without_objectives,
                        std::vector<ObjectiveTimerRow>& rows) {
  const LivePlayer* local = local_player(snapshot);
  // A missing local player is treated as ORDER here, as in local_on_order_side.
  const bool local_not_order = local != nullptr && !is_order_text(local->team);
  for (const ObjectiveEvent& event : snapshot.objectives) {
    if (!is_event_of_kind(event, "inhibitor")) continue;
    const double left = event.game_time + INHIBITOR_RESPAWN_SECONDS - now;
    // An inhibitor destroyed at 1500 is due at 1800, and its row disappears at 1810.
    if (left <= -INHIBITOR_DUE_SHOWN_SECONDS) continue;
    if (!event.subtype) continue;
    const auto building = live::read_building_name(*event.subtype);
    // A row needs both the owning team and the lane, even where the label leaves the lane out.
    if (!building || !building->team || !building->lane) continue;
    const bool first_team = *building->team == live::BuildingTeam::order;

    ObjectiveTimerRow row;
    row.icon = "inhibitor";
    row.label = without_objectives ? "INHIB" : "INHIB " + std::string(lane_word(*building->lane));
    const TimerText text = respawn_timer_text(event.game_time + INHIBITOR_RESPAWN_SECONDS, now);
    row.text = text.text;
    row.due = text.due;
    // True for the local player's own inhibitors: for an ORDER player, an ORDER building gives
    // true != false. For a player of the other side, the same building gives true != true, so
    // false.
    row.enemy = first_team != local_not_order;
    row.kind = ObjectiveKind::Inhib;
    rows.push_back(std::move(row));
  }
}

// Recognises a relic pickup by comparing own health and resource with the previous tick: both have
// to jump at once, since a rise in only one of them can have other causes.
void step_relic_tracker(const LiveGameSnapshot& snapshot, bool valid_single_lane, RelicTracker& tracker) {
  if (!valid_single_lane) {
    // An invalid tick or another mode forgets the last values and the pickup, so a running relic
    // row ends and the next valid tick has nothing to compare with.
    tracker.known = false;
    tracker.picked = false;
    return;
  }
  const live::LiveOverlayState& overlay = snapshot.overlay;
  const LivePlayer* local = local_player(snapshot);
  const bool alive = local == nullptr || !local->is_dead;
  const double max_health = overlay.own_health_max.value_or(0.0);
  const double max_resource = overlay.own_resource_max.value_or(0.0);
  const bool both_known = overlay.own_health && overlay.own_resource;
  // With maxima of 2000 and 1000, health must rise by at least 100 and resource by at least 50
  // within one tick. The maxima must be positive, because a maximum of 0 would make the threshold
  // 0 and let an unchanged value pass.
  if (both_known && alive && tracker.known && max_health > 0 && max_resource > 0 &&
      *overlay.own_health - tracker.last_health >= RELIC_PICKUP_SHARE * max_health &&
      *overlay.own_resource - tracker.last_resource >= RELIC_PICKUP_SHARE * max_resource) {
    // Without a clock the pickup has no time to count from, so it is not kept.
    tracker.picked = overlay.game_time.has_value();
    tracker.picked_at = overlay.game_time.value_or(0.0);
  }
  // The values are stored after the comparison; storing them first would make each difference
  // zero.
  tracker.known = both_known;
  tracker.last_health = overlay.own_health.value_or(0.0);
  tracker.last_resource = overlay.own_resource.value_or(0.0);
}

// Only a pickup seen this match counts: without it the first 100 s of every match would show a
// relic row.
void add_relic_row(const RelicTracker& tracker, double now, std::vector<ObjectiveTimerRow>& rows) {
  if (!tracker.picked) return;
  const double since = now - tracker.picked_at;
  // A negative age means the clock now stands before the pickup, so nothing is shown.
  if (since < 0 || since > RELIC_ROW_SHOWN_SECONDS) return;
  const double left = RELIC_RESPAWN_SECONDS - since;
  ObjectiveTimerRow row;
  row.label = "MY RELIC";
  row.due = left <= 0;
  // Rounds to the nearest second, unlike the other countdowns, which round up: 89.4 s left reads
  // "1:29".
  row.text = row.due ? std::string(TIMER_DUE_TEXT) : minutes_and_seconds(static_cast<std::int64_t>(std::round(left)));
  row.kind = ObjectiveKind::Relic;
  rows.push_back(std::move(row));
}

// Rows appear in the order they are added here. A mode that is neither classic nor without
// objectives gets dragon and baron rows only after a first kill, plus the inhibitors.
std::vector<ObjectiveTimerRow> timer_rows(const LiveGameSnapshot& snapshot, bool without_objectives,
                                          const RelicTracker& relic_tracker) {
  std::vector<ObjectiveTimerRow> rows;
  // Needs a set game clock; objective_figures calls this in valid ticks only.
  const double now = *snapshot.overlay.game_time;
  const bool classic = is_classic_mode(snapshot.overlay.game_mode);
  if (!without_objectives) {
    add_dragon_row(snapshot, dragon_events(snapshot.objectives), now, classic, rows);
    // At 30.2 s there are 59.8 s left, rounded up and shown as "1:00"; from 90 s on the row is
    // gone.
    if (classic && now < CAMPS_UP_AT) {
      rows.push_back(ObjectiveTimerRow{std::nullopt, "", "KAMPLAR", minutes_and_seconds(ceiled_seconds(CAMPS_UP_AT - now)),
                                       false, false, false, ObjectiveKind::Camps});
    }
    if (classic) {
      // With the 90 s look-ahead this row can appear from 390 until just before 885, and the
      // herald's from 810 until just before 1185.
      if (auto grubs = objective_row(snapshot.objectives, "grubs", "grub", "VOID YAVRUSU", 480, 885, now))
        rows.push_back(std::move(*grubs));
      if (auto herald = objective_row(snapshot.objectives, "herald", "riftherald", "VADİ'NİN ALAMETİ", 900, 1185, now))
        rows.push_back(std::move(*herald));
    }
    add_baron_row(snapshot.objectives, now, classic, rows);
  }
  add_inhibitor_rows(snapshot, now, without_objectives, rows);
  if (without_objectives) add_relic_row(relic_tracker, now, rows);
  return rows;
}

}  // namespace

std::string_view objective_kind_name(ObjectiveKind kind) {
  switch (kind) {
    case ObjectiveKind::Dragon: return "Dragon";
    case ObjectiveKind::Baron: return "Baron";
    case ObjectiveKind::Inhib: return "Inhib";
    case ObjectiveKind::Void: return "Void";
    case ObjectiveKind::Relic: return "Relic";
    case ObjectiveKind::Camps: return "Camps";
  }
  return "";
}

std::optional<TimerText> objective_timer_text(double spawn_at, double now) {
  // Exactly 90 s ahead is already shown, as "1:30".
  if (spawn_at - now > TIMER_LOOKAHEAD_SECONDS) return std::nullopt;
  return respawn_timer_text(spawn_at, now);
}

TimerText respawn_timer_text(double spawn_at, double now) {
  const double left = spawn_at - now;
  // Rounding up means 0.2 s left reads "0:01", so "0:00" never appears before the due text.
  if (left > 0) return {minutes_and_seconds(ceiled_seconds(left)), false};
  return {std::string(TIMER_DUE_TEXT), true};
}

std::optional<ObjectiveTimerRow> objective_row(const std::vector<ObjectiveEvent>& events, std::string_view kind,
                                               std::string_view icon, std::string_view label, double spawn_at,
                                               double ends_at, double now) {
  if (ends_at <= now) return std::nullopt;
  // One event of the kind is enough, whatever its time or team, because these objectives are not
  // expected again.
  for (const ObjectiveEvent& event : events) {
    if (is_event_of_kind(event, kind)) return std::nullopt;
  }
  auto text = objective_timer_text(spawn_at, now);
  if (!text) return std::nullopt;
  return ObjectiveTimerRow{std::nullopt,   std::string(icon), std::string(label), std::move(text->text),
                           text->due,      false,             false,              ObjectiveKind::Void};
}

// Whole names are compared after trimming and upper-casing, so " aram " matches, while "MAYHEM"
// may stand anywhere in the name. A missing or blank mode gives false.
bool is_mode_without_objectives(const std::optional<std::string>& game_mode) {
  if (!game_mode) return false;
  const std::string mode = live::ascii_upper(utf8::trim_white_space(*game_mode));
  if (mode.empty()) return false;
  return mode == "ARAM" || mode == "KIWI" || mode == "ARAMEXT" || mode == "NEXUSBLITZ" ||
         mode.find("MAYHEM") != std::string::npos;
}

bool is_classic_mode(const std::optional<std::string>& game_mode) {
  return game_mode && ascii_equal_ignoring_case(utf8::trim_white_space(*game_mode), "classic");
}

bool is_elder_event(const ObjectiveEvent& event) {
  return is_event_of_kind(event, "dragon") && event.subtype && ascii_equal_ignoring_case(*event.subtype, "elder");
}

std::set<std::string> collect_dead_champion_keys(const std::vector<LivePlayer>& players) {
  std::set<std::string> keys;
  for (const LivePlayer& player : players) {
    if (!player.is_dead) continue;
    if (!player.champion_key.empty()) keys.insert(player.champion_key);
  }
  return keys;
}

// Subtypes "fire" and "Ocean" append "FO". Events without a subtype are skipped and do not use up
// one of the six letters.
void append_dragon_initials(const std::vector<ObjectiveEvent>& events, std::string& text) {
  std::size_t letters = 0;
  for (const ObjectiveEvent* event : dragon_events(events)) {
    if (letters == MAX_DRAGON_INITIALS) return;
    if (!event->subtype || event->subtype->empty()) continue;
    const std::string& subtype = *event->subtype;
    // The first character whole, continuation bytes of a longer one included.
    std::size_t length = 1;
    while (length < subtype.size() && (static_cast<unsigned char>(subtype[length]) & 0xC0) == 0x80) ++length;
    std::string initial = subtype.substr(0, length);
    // Only ASCII letters change; the lead byte of a longer character is outside this range and
    // stays intact.
    if (initial[0] >= 'a' && initial[0] <= 'z') initial[0] = static_cast<char>(initial[0] - 'a' + 'A');
    text += initial;
    ++letters;
  }
}

std::vector<BuffTimer> buff_timers_of_tick(const LiveGameSnapshot& snapshot, BuffEntries& entries) {
  std::vector<BuffTimer> out;
  // An invalid tick leaves the entries untouched, so the holders survive a short gap in the data.
  if (!is_valid_tick(snapshot)) return out;
  const double now = *snapshot.overlay.game_time;
  const std::set<std::string> dead = collect_dead_champion_keys(snapshot.roster.players);
  // Keeps entries that expire after now and at most 360 s ahead. At 1000, one expiring at 1180
  // stays, while one at 1680 goes: no buff here lasts that long, so the clock must have moved
  // back. Purging before tracking lets such a kill be captured afresh.
  std::erase_if(entries, [now](const auto& item) {
    return !(now < item.second.expires_at && item.second.expires_at <= now + BUFF_MEMORY_SECONDS);
  });
  // Only the latest kill of each kind is tracked, so a newer one replaces the row of an earlier
  // one.
  if (const ObjectiveEvent* baron = latest_event(snapshot.objectives, is_baron_event))
    track_buff_timer(snapshot, *baron, "BARON", BARON_BUFF_SECONDS, dead, entries, out);
  if (const ObjectiveEvent* elder = latest_event(snapshot.objectives, is_elder_event))
    track_buff_timer(snapshot, *elder, "ELDER", ELDER_BUFF_SECONDS, dead, entries, out);
  return out;
}

std::vector<BuffTimer> shown_buff_timers(std::vector<BuffTimer> rows, const HudModules& modules, bool tab_up,
                                         bool force) {
  // Force mode overrides the scoreboard but not a switched-off objectives module.
  if (!modules.objectives || (tab_up && !force)) rows.clear();
  return rows;
}

ObjectiveFigures objective_figures(const LiveGameSnapshot& snapshot, const HudModules& modules,
                                   RelicTracker& relic_tracker) {
  ObjectiveFigures figures;
  const bool valid = is_valid_tick(snapshot);
  const bool without_objectives = is_mode_without_objectives(snapshot.overlay.game_mode);
  figures.mode_without_objectives = without_objectives;
  figures.objectives_mode_flag = without_objectives;

  // Runs on invalid ticks as well, because that is when the tracker is reset.
  step_relic_tracker(snapshot, valid && without_objectives, relic_tracker);
  if (valid) figures.timer_rows = timer_rows(snapshot, without_objectives, relic_tracker);
  figures.map_visible = modules.objectives && !figures.timer_rows.empty();

  double last_dragon = 0.0;
  bool any_dragon = false;
  for (const ObjectiveEvent* event : dragon_events(snapshot.objectives)) {
    figures.ally_dragons += is_ally_event(*event) ? 1 : 0;
    figures.enemy_dragons += is_enemy_event(*event) ? 1 : 0;
    // The first event's time is taken as it is; later ones count only if they are higher, so the
    // list need not be sorted by time.
    last_dragon = any_dragon ? std::max(last_dragon, event->game_time) : event->game_time;
    any_dragon = true;
  }
  for (const ObjectiveEvent& event : snapshot.objectives) {
    if (!is_baron_event(event)) continue;
    figures.ally_barons += is_ally_event(event) ? 1 : 0;
    figures.enemy_barons += is_enemy_event(event) ? 1 : 0;
  }
  append_dragon_initials(snapshot.objectives, figures.dragon_initials);

  // Countdowns need the clock; without it they are left out rather than counted from zero.
  if (const auto now = snapshot.overlay.game_time) {
    // A countdown that has reached zero is left unset rather than shown as zero or negative. With
    // the last dragon at 600, the value at 700 is 200.
    if (any_dragon && last_dragon + DRAGON_RESPAWN_SECONDS - *now > 0)
      figures.dragon_respawn_in = last_dragon + DRAGON_RESPAWN_SECONDS - *now;
    if (const ObjectiveEvent* baron = latest_event(snapshot.objectives, is_baron_event);
        baron != nullptr && baron->game_time + BARON_RESPAWN_SECONDS - *now > 0)
      figures.baron_respawn_in = baron->game_time + BARON_RESPAWN_SECONDS - *now;
  }
  return figures;
}

}  // namespace lv::hud
