/*
 * Builds one complete HUD frame per feed tick, or resets the frame when the tick must stay hidden.
 * The entry point settles force, valid and preview first, then tests the hide reasons, then looks
 * for the game area; a failure at either step empties the frame and the creep score history. On a
 * shown tick the fill helpers copy one group of figures after another into a local frame,
 * placement runs on that filled frame, and the result is moved to the caller. Memory between ticks
 * lives in the caller's HudModelState, while the data version reader sits behind a mutex in this
 * unit.
 */
#include "hud/model/hud_model.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <mutex>

#include "diag/debug_log.h"
#include "game_window/game_window.h"
#include "hud/feed/present_mode.h"
#include "hud/figures/lane_figures.h"
#include "hud/figures/player_groups.h"
#include "hud/figures/team_figures.h"
#include "hud/figures/trinket_figures.h"
#include "hud/model/frame_placement.h"
#include "hud/model/hud_tick.h"
#include "hud/model/preview_values.h"
#include "hud/panels/panel_layout.h"
#include "hud/state/coaching_feeds.h"
#include "hud/state/hud_state.h"
#include "hud/tables/champion_tables.h"
#include "hud/tables/skill_order.h"
#include "lcu/scoreboard_key.h"
#include "platform/key_state.h"
#include "platform/screen_size.h"
#include "util/pixel_round.h"

namespace lv::hud {
namespace {

using live::LiveGameSnapshot;

// Guards the pointer below, not the reader's own run.
std::mutex reader_mutex;
std::shared_ptr<DataVersionReader> data_version_reader;

std::string read_data_version() {
  std::shared_ptr<DataVersionReader> reader;
  {
    // The lock covers just the copy of the pointer. The reader then runs unlocked, so a slow one
    // does not hold up set_data_version_reader, and a reader replaced meanwhile stays alive
    // through this local copy until the call returns.
    std::lock_guard<std::mutex> lock(reader_mutex);
    reader = data_version_reader;
  }
  // Calling an empty std::function would throw, so the function is tested as well as the pointer.
  if (!reader || !*reader) return {};
  return (*reader)().value_or(std::string());
}

// In force mode every switch counts as on; only the bench corner is the user's.
bool forced(bool) { return true; }
std::uint8_t forced(std::uint8_t corner) { return corner; }

HudModules applied_modules(bool force) {
  HudModules modules = read_hud_modules();
  if (!force) return modules;
// Overload resolution sorts the fields by type: a bool picks the overload that returns true, a
// std::uint8_t the one that returns it unchanged. A switch added to LV_HUD_SWITCHES therefore
// needs no edit here.
#define LV_HUD_SWITCH_FORCED(field, ...) modules.field = forced(modules.field);
  LV_HUD_SWITCHES(LV_HUD_SWITCH_FORCED)
#undef LV_HUD_SWITCH_FORCED
  return modules;
}

// The jungle route is not counted: with it as the sole switch on, the tick counts as having no
// module and is hidden.
bool any_module_on(const HudModules& m) {
  return m.cs || m.skill || m.item_value || m.kda || m.win_prob || m.next_item || m.objectives || m.relics ||
         m.ward_reminder;
}

std::string mode_text(const LiveGameSnapshot& snapshot) { return snapshot.overlay.game_mode.value_or("?"); }

// The match clock without decimals (0 when unknown), the same in every locale.
std::string clock_text(const LiveGameSnapshot& snapshot) {
  const double clock = snapshot.overlay.game_time.value_or(0.0);
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, clock, std::chars_format::fixed, 0);
  // Fixed notation of a huge double can need more than 64 characters; to_chars then reports an
  // error and the text falls back to 0. A clock of 1428.4 gives 1428.
  if (written.ec != std::errc()) return "0";
  return std::string(text, written.ptr);
}

// Why no area was found, which decides about logging: silent for force mode on a screen that is
// too small, logged for a missing window in normal mode. The start value none stays when an area
// is found.
enum class AreaMiss { none, silent, logged };

std::optional<GameArea> find_game_area(bool force, AreaMiss& miss) {
  const std::optional<game_window::GameWindowRect> rect = game_window::find_game_window_rect();
  if (rect) {
    // Force mode leaves the focus counter alone. In normal mode one focused tick sets it back to
    // 0, so it counts consecutive misses; an unfocused window still yields its area.
    if (!force) {
      if (rect->foreground)
        FOREGROUND_MISS_COUNT.store(0);
      else
        FOREGROUND_MISS_COUNT.fetch_add(1);
    }
    return GameArea{rect->x, rect->y, rect->width, rect->height, rect->foreground};
  }
  // Without a game window, force mode uses the whole primary screen as a focused area at the
  // origin, provided that it reaches the smallest client size in both directions.
  if (force) {
    const platform::ScreenSize screen = platform::primary_screen_size();
    if (screen.width >= game_window::SMALLEST_CLIENT_WIDTH && screen.height >= game_window::SMALLEST_CLIENT_HEIGHT)
      return GameArea{0, 0, static_cast<double>(screen.width), static_cast<double>(screen.height), true};
    miss = AreaMiss::silent;
    return std::nullopt;
  }
  miss = AreaMiss::logged;
  return std::nullopt;
}

double global_scale_factor(const lcu::GameHudSettings& settings) {
  // A NaN would pass through std::clamp unchanged and spoil all sizes derived from it, so a
  // non-finite setting counts as 0. The factor runs from 1.0 to 1.51; a setting of 0.5 gives
  // 1.255.
  const double g = std::isfinite(settings.global_scale) ? std::clamp(settings.global_scale, 0.0, 1.0) : 0.0;
  return 1.0 + 0.51 * g;
}

std::int64_t rank_or_zero(const std::optional<std::int64_t>& rank) { return rank.value_or(0); }

// The ranks and the level are filled even when there is no hint; an unset text means that no next
// skill is named.
struct SkillFigures {
  std::optional<std::string> text;
  std::string champion_key;
  std::array<std::int64_t, 4> ranks{};
  std::uint64_t level = 0;
};

SkillFigures skill_figures(const LiveGameSnapshot& snapshot, const HudModules& modules, bool force, bool preview) {
  const live::LiveOverlayState& overlay = snapshot.overlay;
  SkillFigures figures;
  // A preview draws the sample ranks it names the next point from, so the cells and the arrow agree.
  if (preview)
    figures.ranks = {preview::Q_RANK, preview::W_RANK, preview::E_RANK, preview::R_RANK};
  else
    figures.ranks = {rank_or_zero(overlay.q_level), rank_or_zero(overlay.w_level), rank_or_zero(overlay.e_level),
                     rank_or_zero(overlay.r_level)};
  // A negative level is raised to 0 before the cast, because -1 would wrap to a huge unsigned
  // number.
  figures.level =
      preview ? preview::LEVEL : static_cast<std::uint64_t>(std::max<std::int64_t>(overlay.level.value_or(0), 0));
  // Another champion's hint would mislead a real player: the sample champion is for force mode only.
  // The key finds the champion whatever language the client writes its name in.
  const bool named = !overlay.champion.value_or("").empty() || !overlay.champion_key.empty();
  // A champion with a name but no key still counts as named: the key stays empty and the sample
  // champion does not step in.
  if (named)
    figures.champion_key = overlay.champion_key;
  else if (force)
    figures.champion_key = std::string(resolve_champion_key(preview::SKILL_CHAMPION).value_or(""));
  if (figures.champion_key.empty()) return figures;

  // The hint needs four ranks that were really read. The zeros that stand in for missing ranks
  // above would make the spent sum too small and an already used point look free.
  std::optional<AbilityRanks> ranks;
  if (preview) {
    ranks = AbilityRanks{preview::Q_RANK, preview::W_RANK, preview::E_RANK, preview::R_RANK};
  } else if (overlay.q_level && overlay.w_level && overlay.e_level && overlay.r_level) {
    ranks = AbilityRanks{*overlay.q_level, *overlay.w_level, *overlay.e_level, *overlay.r_level};
  }
  if (!ranks || !modules.skill) return figures;
  const std::int64_t spent = ranks->q + ranks->w + ranks->e + ranks->r;
  const auto level = static_cast<std::int64_t>(figures.level);
  // Ranks 5, 3, 1 and 1 make 10 spent points, so level 11 has one to place and level 10 has none.
  // Levels outside 1 to 18 give no hint.
  const bool unspent = spent < 18 && spent < level && level >= 1 && level <= 18;
  // Force mode asks for the next skill even when no point is free.
  if (unspent || force) figures.text = next_skill_to_level(figures.champion_key, *ranks, level);
  return figures;
}

// Only the creep score history is dropped; the buff entries and the two trackers keep their
// contents through hidden ticks.
void hide(HudFrame& frame, HudModelState& state) {
  frame = HudFrame{};
  state.cs_history.clear();
}

// Logs why the tick hides the HUD before any window is looked for; false when it may show.
bool hidden_by_tick(const LiveGameSnapshot& snapshot, const HudModules& modules, bool valid, bool force,
                    const std::optional<std::string>& present_mode) {
  if ((!valid && !force) || !any_module_on(modules)) {
    // The order picks the reason: switched-off modules come first. After that the tick must be
    // invalid, so in_game being set means that the clock is absent or below 3 s, and otherwise no
    // match is reported.
    if (!any_module_on(modules))
      log_hud_hidden("gizli: tüm HUD modülleri kapalı");
    else if (snapshot.overlay.in_game)
      log_hud_hidden("gizli: maç saati < 3sn");
    else
      log_hud_hidden("gizli: Live Client maç bildirmiyor (in_game=false)");
    return true;
  }
  // An unknown present mode hides nothing, and force mode ignores the mode altogether.
  if (!force && present_mode && *present_mode == EXCLUSIVE_FULLSCREEN_MODE) {
    log_hud_hidden("gizli: FullscreenExclusive desteklenmiyor · ESC → Video → Pencere Modu → Kenarlıksız");
    return true;
  }
  return false;
}

// The game area, logging a game window that was looked for and not found.
std::optional<GameArea> game_area_or_log(const LiveGameSnapshot& snapshot, bool force) {
  AreaMiss miss = AreaMiss::none;
  std::optional<GameArea> area = find_game_area(force, miss);
  if (!area && miss == AreaMiss::logged) {
    // A snapshot without mode and clock still gives a full line, with ? and 0 in their places.
    const std::string line =
        "gizli: League oyun penceresi BULUNAMADI · mod=" + mode_text(snapshot) + " · t=" + clock_text(snapshot);
    diag::append_hud_debug_log(line, line);
  }
  return area;
}

void log_visible(const GameArea& area, const LiveGameSnapshot& snapshot) {
  const std::string size = std::to_string(round_pixel(area.width)) + "x" + std::to_string(round_pixel(area.height));
  const std::string focus = std::string(area.foreground ? "true" : "false") + " (kayıp tik " +
                            std::to_string(FOREGROUND_MISS_COUNT.load()) + ")";
  const std::string head = "görünür · mod=" + mode_text(snapshot) + " · " + size;
  // The two texts differ just in the match clock. The one without it serves as the repeat key, so
  // a running clock alone does not make a new line.
  diag::append_hud_debug_log(head + " · fg=" + focus, head + " · t=" + clock_text(snapshot) + " · fg=" + focus);
}

// The bench panel's own figures and the scoreboard's team figures.
void fill_lane_and_team(HudFrame& out, const LiveGameSnapshot& snapshot, const lcu::GameHudSettings& settings,
                        HudModelState& state, const HudModules& modules, bool force) {
  // The history handed over here is the one that hide empties, so the samples start afresh after a
  // hidden tick.
  const CreepScoreFigures creep = creep_score_figures(snapshot, modules, force, state.cs_history);
  out.cs = creep.cs;
  out.cs_per_min = creep.cs_per_min;
  out.cs_history = creep.cs_history;
  out.lane = lane_figures(snapshot, force);
  // Not const, so that the reason texts can be moved into the frame and not copied.
  TeamFigures team = team_figures(snapshot, settings, force);
  out.win_prob_known = team.win_prob_known;
  out.win_prob = team.win_prob;
  out.win_reasons = std::move(team.win_reasons);
  out.tab_left_gold = team.tab_left_gold;
  out.tab_right_gold = team.tab_right_gold;
  out.tab_row_diff = team.tab_row_diff;
  out.tab_row_known = team.tab_row_known;
  out.tab_totals_known = team.tab_totals_known;
  out.tab_left_is_blue = team.tab_left_is_blue;
  out.tab_right_is_blue = team.tab_right_is_blue;
}

void fill_objectives(HudFrame& out, const LiveGameSnapshot& snapshot, HudModelState& state,
                     const HudModules& modules) {
  // The relic tracker comes from the state because it has to outlast this tick; it is handed over
  // on shown ticks only.
  ObjectiveFigures objectives = objective_figures(snapshot, modules, state.relic_tracker);
  out.timer_rows = std::move(objectives.timer_rows);
  out.ally_dragons = objectives.ally_dragons;
  out.enemy_dragons = objectives.enemy_dragons;
  out.ally_barons = objectives.ally_barons;
  out.enemy_barons = objectives.enemy_barons;
  out.dragon_initials = std::move(objectives.dragon_initials);
  out.dragon_respawn_in = objectives.dragon_respawn_in;
  out.baron_respawn_in = objectives.baron_respawn_in;
  out.map_visible = objectives.map_visible;
  out.mode_without_objectives = objectives.mode_without_objectives;
  out.objectives_mode_flag = objectives.objectives_mode_flag;
}

// Ranks, level and champion key reach the frame even with the skill module off; that switch holds
// back the hint text alone.
void fill_skill(HudFrame& out, const LiveGameSnapshot& snapshot, const HudModules& modules, bool force, bool preview) {
  SkillFigures skill = skill_figures(snapshot, modules, force, preview);
  out.skill_text = std::move(skill.text);
  out.champion_key = std::move(skill.champion_key);
  out.skill_ranks = skill.ranks;
  out.level = skill.level;
}

// The ward pill's figures; true when the trinket was read this tick.
bool fill_trinket(HudFrame& out, const LiveGameSnapshot& snapshot, HudModelState& state, bool force) {
  const TrinketFigures trinket = trinket_figures(snapshot, force, state.trinket_tracker);
  out.ward_charges = trinket.ward_charges;
  out.ward_recharge_secs = trinket.ward_recharge_secs;
  out.ward_max_charges = trinket.ward_max_charges;
  out.ward_flash = trinket.ward_flash;
  out.ward_flash_2 = trinket.ward_flash_2;
  return trinket.trinket_read;
}

// The jungle route's next step: a sample in force mode, else only for a smite holder on the classic map.
std::optional<std::string> route_text(const LiveGameSnapshot& snapshot, bool valid, bool force) {
  if (force) {
    // Force mode asks for the step at clock 0 even during a match, and uses the fixed sample when
    // there is none.
    if (auto text = route_step_text(0.0)) return text;
    return std::string(preview::ROUTE_TEXT);
  }
  // The valid test must stay: it is what proves that game_time holds a value before the next line
  // dereferences it.
  if (valid && is_classic_mode(snapshot.overlay.game_mode) && snapshot.overlay.own_has_smite)
    return route_step_text(*snapshot.overlay.game_time);
  return std::nullopt;
}

// What the held keys show: the scoreboard overlay while the scoreboard key is down, the buff
// timers unless the scoreboard covers them, the relic list while Alt is held.
void fill_held_key_panels(HudFrame& out, const LiveGameSnapshot& snapshot, const HudModules& modules, bool tab_up,
                          bool force, std::vector<BuffTimer> buff_rows) {
  const PlayerGroups groups = player_groups(snapshot.roster.players);
  // Outside force mode the overlay needs exactly five players on both sides, so a game of five
  // against four shows none even with the key down.
  out.tab_visible = tab_up && (force || (groups.order.size() == 5 && groups.chaos.size() == 5));
  out.buff_timers = shown_buff_timers(std::move(buff_rows), modules, tab_up, force);
  // The buff panel looks up its portraits under this text, while the bench uses data_version; the
  // two are read separately.
  out.data_version_2 = read_data_version();
  // The test uses the key state and not tab_visible, so holding the scoreboard key keeps the
  // relics away even when the team sizes leave the overlay hidden.
  if (modules.relics && (force || (HUD_ALT_HELD.load() && !tab_up))) out.relic_rows = read_hud_relics();
}

}  // namespace

void log_hud_hidden(std::string_view text) { diag::append_hud_debug_log(text, text); }

void set_data_version_reader(DataVersionReader reader) {
  std::lock_guard<std::mutex> lock(reader_mutex);
  // An empty function is stored as a null pointer, after which read_data_version gives the empty
  // text.
  data_version_reader = reader ? std::make_shared<DataVersionReader>(std::move(reader)) : nullptr;
}

void update_native_hud(HudFrame& frame, const LiveGameSnapshot& snapshot, const lcu::GameHudSettings& settings,
                       HudModelState& state, const std::optional<std::string>& present_mode) {
  // Read once and passed on, so that all steps of the tick agree even if the setting changes
  // meanwhile.
  const bool force = hud_force_enabled();
  const HudModules modules = applied_modules(force);
  const bool valid = is_valid_tick(snapshot);
  // Force mode during a running match is valid and not a preview, so the skill cells then show the
  // real ranks.
  const bool preview = is_preview_tick(snapshot, force);
  std::vector<BuffTimer> buff_rows;
  // Done before the hide checks, so the buff entries are also handed over on valid ticks that end
  // up hidden. An invalid tick leaves the rows empty.
  if (valid) buff_rows = buff_timers_of_tick(snapshot, state.buff_entries);

  if (hidden_by_tick(snapshot, modules, valid, force, present_mode)) return hide(frame, state);
  const std::optional<GameArea> area = game_area_or_log(snapshot, force);
  if (!area) return hide(frame, state);
  log_visible(*area, snapshot);

  // Scale of the HUD's own panels, relative to a height of 1440. A height of 1440 gives 0.8 and
  // 2160 gives 1.2, both inside the limits; 1080 gives 0.6, which is under the minimum of 0.74.
  const double s = held_scale(0.8 * area->height / 1440.0, HUD_SCALE_MIN, HUD_SCALE_MAX);
  // Scale that follows the game's own HUD, relative to a height of 1080 and without limits here:
  // 1080 with a global scale of 0.5 gives 1.255.
  const double u = area->height / 1080.0 * global_scale_factor(settings);

  // Filled apart from the caller's frame, which keeps its old contents until the move at the end;
  // an exception on the way leaves it whole.
  HudFrame out;
  out.hud_scale = s;
  out.ui_scale = u;
  out.game_time = snapshot.overlay.game_time;
  out.champion = snapshot.overlay.champion.value_or("");
  out.show_cs = modules.cs;
  out.show_kda = modules.kda;
  fill_lane_and_team(out, snapshot, settings, state, modules, force);
  out.data_version = read_data_version();
  fill_objectives(out, snapshot, state, modules);
  fill_skill(out, snapshot, modules, force, preview);
  const bool trinket_read = fill_trinket(out, snapshot, state, force);
  out.route_text = route_text(snapshot, valid, force);
  // With the item value module off the key is not polled at all. The key code is loaded anew on
  // each such tick, so a changed binding counts from the next one.
  const bool tab_up = modules.item_value && (force || platform::is_virtual_key_down(lcu::SCOREBOARD_KEY.load()));
  fill_held_key_panels(out, snapshot, modules, tab_up, force, std::move(buff_rows));

  // Force mode alone is not enough during a valid match: there the trinket must have been read.
  const bool ward_shown = modules.ward_reminder && area->width > 1 && (trinket_read || preview);
  // Both placements get the filled frame, so they stay after the fills. The neighbours of the
  // game's HUD take just the scale that follows the game, the bench column takes both.
  place_game_hud_neighbours(out, *area, u, ward_shown);
  place_bench_column(out, *area, modules, s, u, tab_up, force);
  out.visible = true;
  frame = std::move(out);
}

}  // namespace lv::hud
