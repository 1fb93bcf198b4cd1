/*
 * Flattens everything a panel's painting depends on into one string per panel, then folds those
 * strings into one key for the whole frame. Signature is the shared builder: each panel function
 * starts an empty one, appends its fields in a fixed order and takes the finished text. Numbers
 * are rounded or floored before they are appended, so a change too small to matter leaves the text
 * as it was. Besides frame fields, the texts hold facts looked up during the call, such as the
 * baseline tone and which icons are loaded. Anything new that a painter reads has to be added to
 * its panel's function as well, or the panel keeps showing the old value.
 */
#include "hud/panels/panel_signatures.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "hud/panels/buff_panel.h"
#include "hud/panels/content_keys.h"
#include "hud/panels/map_panel.h"
#include "hud/panels/panel_icons.h"
#include "hud/state/build_feed.h"
#include "hud/state/coaching_feeds.h"
#include "util/pixel_round.h"

namespace lv::hud {
namespace {

// Fields in order, each ended by a separator; texts carry their length so no text can pass for
// a run of other fields.
class Signature {
 public:
  // The separator keeps neighbours apart: 1 then 23 gives "1;23;", while 12 then 3 gives "12;3;".
  Signature& num(std::int64_t value) {
    text_ += std::to_string(value);
    text_ += ';';
    return *this;
  }
  // Keeps the full unsigned range; a value above the signed maximum would turn negative in num.
  Signature& unsigned_num(std::uint64_t value) {
    text_ += std::to_string(value);
    text_ += ';';
    return *this;
  }
  // Written as a text, so true becomes "1:1;" and cannot be mistaken for the number 1, which is
  // "1;".
  Signature& flag(bool value) { return text(value ? "1" : "0"); }
  Signature& text(std::string_view value) {
    // The length counts bytes, so "a;b" becomes "3:a;b;" and its inner semicolon cannot end the
    // field early.
    text_ += std::to_string(value.size());
    text_ += ':';
    text_ += value;
    text_ += ';';
    return *this;
  }
  // Tenths, rounded; absent as "-".
  Signature& tenths(const std::optional<double>& value) {
    // An absent value becomes "1:-;", which no number can produce, so it differs from 0. A value
    // of 7.26 is stored as 73.
    if (!value) return text("-");
    return num(round_pixel(*value * 10.0));
  }
  Signature& whole_seconds(const std::optional<double>& value) {
    // Flooring lets the text change once a second: 61.2 and 61.9 both give 61. Infinities and NaN
    // count as absent.
    if (!value || !std::isfinite(*value)) return text("-");
    // The clamp comes before the cast because converting a double outside the 64-bit range is
    // undefined.
    return num(static_cast<std::int64_t>(std::floor(std::clamp(*value, -1e15, 1e15))));
  }
  Signature& maybe(const std::optional<std::int64_t>& value) { return value ? num(*value) : text("-"); }
  // The plus sign separates a present "-", stored as "2:+-;", from an absent text, stored as
  // "1:-;".
  Signature& maybe_text(const std::optional<std::string>& value) { return value ? text("+" + *value) : text("-"); }
  Signature& point(PanelPoint p) { return num(p.x).num(p.y); }
  Signature& rect(const PanelRect& r) { return num(r.x).num(r.y).num(r.width).num(r.height); }
  Signature& nudge(const LayoutNudge& n) { return num(n.dx).num(n.dy).num(n.scale); }
  // Thousandths: a scale of 1.25 is stored as 1250.
  Signature& scale(double value) { return num(round_pixel(value * 1000.0)); }
  std::string take() { return std::move(text_); }

 private:
  std::string text_;
};

// Above, below or level with the creep-score baseline, as the bench colours the rate.
std::string_view cs_tone(const std::optional<double>& cs_per_min) {
  // The baseline is not part of the frame, so the resulting tone goes into the signature;
  // otherwise a new baseline could change the colour without changing the text.
  const std::optional<CsBaseline> baseline = read_cs_baseline();
  // Written as a negated comparison so that a NaN mean is neutral too, like a zero or negative
  // one.
  if (!baseline || !cs_per_min || !std::isfinite(*cs_per_min) || !(baseline->mean > 0)) return "neutral";
  // The noise band includes its edges: with mean 7 and noise 0.5, rates from 6.5 to 7.5 are
  // neutral, 7.6 is above and 6.4 is below.
  if (std::fabs(*cs_per_min - baseline->mean) <= baseline->noise) return "neutral";
  return *cs_per_min > baseline->mean ? "above" : "below";
}

std::string bench_signature(const HudFrame& f, const HudLayout& layout, const HudModules& modules) {
  Signature s;
  s.point(f.bench_pos).maybe(f.cs).tenths(f.cs_per_min).tenths(f.lane.opponent_cs_per_min).text(cs_tone(f.cs_per_min));
  s.maybe(f.lane.cs_diff).maybe(f.lane.items_gold).maybe(f.lane.opponent_items_gold);
  s.tenths(f.lane.kill_participation).tenths(f.lane.opponent_kill_participation);
  s.unsigned_num(f.level).maybe(f.lane.opponent_level).maybe(f.lane.kills).maybe(f.lane.deaths).maybe(f.lane.assists);
  s.tenths(f.lane.opponent_kda).flag(f.show_kda).flag(f.show_cs);
  // The count goes before the samples so that the end of the list is fixed and a sample cannot
  // pass for a later field.
  s.num(static_cast<std::int64_t>(f.cs_history.size()));
  for (double sample : f.cs_history) s.tenths(sample);
  s.whole_seconds(f.game_time).text(f.champion).maybe_text(f.lane.opponent_champion).flag(f.mode_without_objectives);
  s.unsigned_num(f.ally_dragons)
      .unsigned_num(f.enemy_dragons)
      .text(f.dragon_initials)
      .whole_seconds(f.dragon_respawn_in);
  s.unsigned_num(f.ally_barons).unsigned_num(f.enemy_barons).whole_seconds(f.baron_respawn_in);
  s.text(f.champion_key).text(f.data_version);
  s.unsigned_num(f.win_prob_known).num(f.win_prob).num(static_cast<std::int64_t>(f.win_reasons.size()));
  for (const std::string& reason : f.win_reasons) s.text(reason);
  // The next step is worked out from the owned items here, as the frame does not carry it
  // directly.
  const std::optional<NextBuildStep> next = next_build_step(f.lane.item_ids);
  s.text(next ? next_bench_row_key_text(*next) : "-").text(champion_icon_marks(f));
  // Tells whether the icon can be had right now. When it becomes available the text changes, and
  // the panel is drawn again although the frame's values are the same.
  s.flag(next && item_icon(f, next->id) != nullptr);
  s.maybe_text(f.route_text).maybe(f.ward_charges).maybe(f.ward_recharge_secs).flag(f.ward_flash_2);
  s.nudge(layout[LAYOUT_CS]).scale(f.hud_scale).rect(f.game_rect);
  // The switches the bench reads while painting.
  s.flag(modules.win_prob).flag(modules.next_item).flag(modules.jungle_route);
  return s.take();
}

std::string skill_signature(const HudFrame& f, const HudLayout& layout) {
  Signature s;
  // The interface scale is kept in hundredths here and in the ward pill, so 1.25 becomes 125.
  s.maybe_text(f.skill_text).point(f.skill_pos).num(round_pixel(f.ui_scale * 100.0));
  for (std::int64_t rank : f.skill_ranks) s.num(rank);
  s.text(f.champion_key).text(f.data_version).text(champion_icon_marks(f)).nudge(layout[LAYOUT_SKILL]);
  return s.take();
}

std::string wardpill_signature(const HudFrame& f) {
  Signature s;
  s.flag(f.ward_visible).point(f.ward_pos).num(round_pixel(f.ui_scale * 100.0));
  s.maybe(f.ward_charges).unsigned_num(f.ward_max_charges).maybe(f.ward_recharge_secs).flag(f.ward_flash_2);
  return s.take();
}

std::string tab_signature(const HudFrame& f, const HudLayout& layout) {
  Signature s;
  s.flag(f.tab_visible).rect(f.tab_rect).num(f.tab_totals_y).num(f.tab_first_row_y).num(f.tab_row_pitch);
  s.num(f.tab_left_gold).num(f.tab_right_gold).flag(f.tab_totals_known);
  // The differences are numbers and the known marks are texts, so the two runs cannot blend into
  // each other.
  for (std::int64_t diff : f.tab_row_diff) s.num(diff);
  for (bool known : f.tab_row_known) s.flag(known);
  s.flag(f.tab_left_is_blue).flag(f.tab_right_is_blue).nudge(layout[LAYOUT_TAB]).scale(f.hud_scale);
  return s.take();
}

std::string relic_signature(const HudFrame& f) {
  Signature s;
  s.point(f.relic_pos).num(static_cast<std::int64_t>(f.relic_rows.size()));
  for (const std::string& line : relic_key_lines(f.relic_rows)) s.text(line);
  s.scale(f.hud_scale).rect(f.game_rect);
  return s.take();
}

std::string map_signature(const HudFrame& f, const HudLayout& layout) {
  Signature s;
  s.flag(f.map_visible)
      .point(f.map_pos)
      .flag(f.objectives_mode_flag)
      .num(static_cast<std::int64_t>(f.timer_rows.size()));
  for (const ObjectiveTimerRow& row : f.timer_rows) s.text(timer_row_key(row));
  s.whole_seconds(f.game_time).text(f.data_version_2).num(loaded_objective_icons(f)).nudge(layout[LAYOUT_TIMERS]).scale(f.hud_scale).rect(f.game_rect);
  return s.take();
}

std::string buff_signature(const HudFrame& f) {
  Signature s;
  s.point(f.buff_pos).num(static_cast<std::int64_t>(f.buff_timers.size()));
  for (const std::string& line : row_key_lines(f.buff_timers)) s.text(line);
  // The side of each timer is added separately from the key lines, in the same row order.
  for (const BuffTimer& row : f.buff_timers) s.flag(row.enemy);
  s.text(f.data_version_2).num(loaded_holder_portraits(f)).scale(f.hud_scale).rect(f.game_rect);
  return s.take();
}

}  // namespace

PanelSignatures panel_signatures(const HudFrame& frame, const HudLayout& layout, const HudModules& modules) {
  // The order must match the members of PanelSignatures. All of them are strings, so a swapped
  // pair would still compile and compare the wrong panels.
  return {bench_signature(frame, layout, modules),
          skill_signature(frame, layout),
          wardpill_signature(frame),
          tab_signature(frame, layout),
          relic_signature(frame),
          map_signature(frame, layout),
          buff_signature(frame)};
}

std::string frame_key(const PanelSignatures& signatures, const HudLayout& layout) {
  Signature s;
  // Each signature goes in as a text with its length, which fixes where one panel ends and the
  // next begins. The order differs from the struct and only has to stay the same between frames.
  for (const std::string* part : {&signatures.bench, &signatures.skill, &signatures.tab, &signatures.map,
                                  &signatures.buff, &signatures.relic, &signatures.wardpill})
    s.text(*part);
  s.nudge(layout[LAYOUT_TIMERS]).nudge(layout[LAYOUT_CS]).nudge(layout[LAYOUT_SKILL]);
  // Only the Tab panel's offsets are added here; its nudge scale already reaches the key through
  // the Tab signature.
  s.num(layout[LAYOUT_TAB].dx).num(layout[LAYOUT_TAB].dy);
  return s.take();
}

}  // namespace lv::hud
