/*
 * Paints the bench's content from top to bottom into a pixel buffer. paint_bench_content bundles
 * buffer, frame and scale in one helper object and hands the blocks their vertical offset in
 * unscaled units; the offset grows just for blocks that are drawn, so a block left out leaves no
 * gap. Icons are first requested and then looked up, and while one is absent the text moves left
 * into its place. Most figures come from the frame, but the creep score baseline and the next
 * build step are read while painting.
 */
#include "hud/panels/bench_panel.h"

#include <cmath>
#include <string>

#include "hud/draw/number_format.h"
#include "hud/draw/shapes.h"
#include "hud/icons/icon_cache.h"
#include "hud/panels/panel_icons.h"
#include "hud/panels/panel_paint_kit.h"
#include "hud/state/coaching_feeds.h"
#include "util/utf8.h"

namespace lv::hud {
namespace {

constexpr std::uint32_t FIRST_RULE = hud_colour(115, 130, 154);
constexpr std::uint32_t RULE = hud_colour(98, 113, 137);
constexpr std::uint32_t BAR_TRACK = hud_colour(86, 99, 120);
constexpr std::string_view UNKNOWN = "—";

// Holds references to the buffer and the frame, so it must not outlive the paint call. W and pad
// are already pixels; the heights given to rule and label are unscaled and pass through px.
struct Bench {
  PanelBuffer& buffer;
  const HudFrame& frame;
  Scaled px;
  std::int32_t W;
  std::int32_t pad;

  void rule(double y, std::uint32_t colour = RULE, std::uint8_t alpha = 34) {
    // The pad is 14 units wide, so taking 28 off the width leaves the same margin on both sides.
    fill_rounded_rect(buffer.span(), W, pad, px(y), W - px(28), px(1), 0, colour, alpha);
  }
  void label(std::string_view text, double y, std::uint32_t colour = TEXT_GREY) {
    panel_text(buffer, {pad, px(y), px(42), px(17)}, text, px(9.5), 600, colour);
  }
  // A well, the icon and an outline around it; `size` unscaled.
  void framed_icon(std::int32_t x, std::int32_t y, double size, const SharedIcon& icon, double radius,
                   double icon_radius, double line, std::uint8_t outline_alpha) {
    // The border keeps at least one pixel at small scales. The well goes first and reaches b
    // pixels beyond the icon, the icon covers its middle, and the outline comes last, halfway into
    // the border: with b at 2 it starts one pixel outside the icon. Here x and y are pixels,
    // unlike the size and the radii.
    const std::int32_t b = std::max(px(2), 1);
    const std::int32_t side = px(size);
    fill_rounded_rect(buffer.span(), W, x - b, y - b, side + 2 * b, side + 2 * b, px.f(radius), ICON_WELL, 255);
    draw_icon(buffer.span(), W, buffer.height, x, y, side, side, icon->view(), 255, px.f(icon_radius));
    stroke_rounded_rect(buffer.span(), W, x - b / 2, y - b / 2, side + b, side + b, px.f(radius),
                        std::max(px.f(line), 1.0f), PANEL_TINT, outline_alpha);
  }
};

std::string clock_text(double seconds) {
  // Negative times show as 0:00, and the cap keeps the cast within the integer's range. A NaN
  // would get through, which is why subtitle tests for finite values first. Seconds are cut, not
  // rounded: 95.9 gives 1:35.
  const auto whole = static_cast<std::int64_t>(std::floor(std::min(std::max(seconds, 0.0), 1e15)));
  const std::int64_t rest = whole % 60;
  return std::to_string(whole / 60) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

// A level of 0 or a missing clock drops its part together with the separator. Level 11 at 1428 s
// reads Lvl11 · 23:48.
std::string subtitle(const HudFrame& frame) {
  std::string text;
  if (frame.level >= 1) text = "Lvl" + std::to_string(frame.level);
  if (frame.game_time && std::isfinite(*frame.game_time)) {
    if (!text.empty()) text += " · ";
    text += clock_text(*frame.game_time);
  }
  return text;
}

std::uint32_t cs_rate_tone(double cs_per_min) {
  const std::optional<CsBaseline> baseline = read_cs_baseline();
  // Written as a negated comparison so that a NaN mean also ends up grey.
  if (!baseline || !std::isfinite(cs_per_min) || !(baseline->mean > 0)) return TEXT_GREY;
  // Differences within the baseline's noise are not judged. With a mean of 7.0 and a noise of 0.5,
  // 7.4 stays grey, 7.6 is green and 6.4 is red.
  if (std::fabs(cs_per_min - baseline->mean) <= baseline->noise) return TEXT_GREY;
  return cs_per_min > baseline->mean ? TONE_GREEN : TONE_RED;
}

void paint_header(Bench& p) {
  const HudFrame& f = p.frame;
  std::int32_t x = p.px(16);
  if (!f.champion_key.empty() && !f.data_version.empty()) {
    // The request comes before the lookup; as long as no portrait is there, the name starts at the
    // left margin.
    ensure_champion_ability_icons(f.data_version, f.champion_key);
    if (const SharedIcon portrait = champion_portrait(f)) {
      p.framed_icon(p.px(16), p.pad, 32, portrait, 7, 5, 1.2, 220);
      // Added up from separately scaled parts, as framed_icon scales the icon's side on its own.
      x = p.px(16) + p.px(32) + p.px(10);
    }
  }
  const std::string_view name = utf8::trim_white_space(f.champion);
  // The pad doubles as the text size, both being 14 units. A name of nothing but white space
  // counts as empty and gets the fallback.
  panel_text(p.buffer, {x, p.pad, p.W - p.pad - x, p.px(19)}, name.empty() ? "LUMENVAULT" : name, p.pad, 600,
             TEXT_BRIGHT);
  panel_text(p.buffer, {x, p.px(34), p.W - p.pad - x, p.px(15)}, subtitle(f), p.px(9.5), 400, TEXT_GREY);
  p.rule(56, FIRST_RULE, 50);
}

void paint_cs(Bench& p) {
  const HudFrame& f = p.frame;
  p.label("CS", 70);
  panel_text(p.buffer, {p.px(100), p.px(70), p.px(32), p.px(18)}, f.cs ? std::to_string(*f.cs) : std::string(UNKNOWN),
             p.px(12.5), 600, TEXT_SOFT_BLUE, Align::Right);
  if (f.cs_per_min) {
    panel_text(p.buffer, {p.px(135), p.px(70) + p.px(1), p.px(58), p.px(16)},
               format_one_decimal(*f.cs_per_min) + " CS/min", p.px(9.5), 400, cs_rate_tone(*f.cs_per_min));
  }
  // An unknown difference keeps the neutral dash, while a known 0 prints as 0 in the same tone.
  // The plus sign has to be added by hand; a negative number brings its own minus.
  std::string diff(UNKNOWN);
  std::uint32_t tone = TONE_NEUTRAL;
  if (f.lane.cs_diff && *f.lane.cs_diff >= 1) {
    diff = "+" + std::to_string(*f.lane.cs_diff);
    tone = TONE_GREEN;
  } else if (f.lane.cs_diff && *f.lane.cs_diff < 0) {
    diff = std::to_string(*f.lane.cs_diff);
    tone = TONE_RED;
  } else if (f.lane.cs_diff) {
    diff = "0";
  }
  panel_text(p.buffer, {p.W - p.px(54), p.px(70), p.px(40), p.px(18)}, diff, p.px(12), 600, tone, Align::Right);
  // Drawn just when the KDA row follows, four units above its start at 98. The later blocks draw
  // their own rule.
  if (f.show_kda) p.rule(94);
}

void paint_kda(Bench& p, double k) {
  const HudFrame& f = p.frame;
  p.label("KDA", k + 6);
  // One missing figure turns both the line and the ratio into dashes, so no partial score appears.
  const bool known = f.lane.kills && f.lane.deaths && f.lane.assists;
  std::string line(UNKNOWN);
  std::string ratio(UNKNOWN);
  if (known) {
    line = std::to_string(*f.lane.kills) + " / " + std::to_string(*f.lane.deaths) + " / " +
           std::to_string(*f.lane.assists);
    // No deaths count as one, which avoids dividing by zero: 7 / 0 / 9 gives 16.0, and 7 / 2 / 9
    // gives 8.0.
    ratio = format_one_decimal(static_cast<double>(*f.lane.kills + *f.lane.assists) /
                               static_cast<double>(std::max<std::int64_t>(*f.lane.deaths, 1)));
  }
  panel_text(p.buffer, {p.px(102), p.px(k + 6), p.px(92), p.px(18)}, line, p.px(11.5), 600, TEXT_BRIGHT, Align::Right);
  panel_text(p.buffer, {p.W - p.px(54), p.px(k + 6), p.px(40), p.px(18)}, ratio, p.px(11.5), 600, TEXT_GREY,
             Align::Right);
}

void paint_win(Bench& p, double dv) {
  const HudFrame& f = p.frame;
  // The shown chance stays between 15 and 85, and the other side's share is taken from the held
  // value, so the two add up to 100: 97 shows as 85% and 15%.
  const std::int32_t t = std::clamp(f.win_prob, 15, 85);
  // Up to 45 is red, 46 to 54 neutral, 55 and above green.
  const std::uint32_t tone = t < 46 ? TONE_RED : (t < 55 ? TONE_NEUTRAL : TONE_GREEN);
  p.rule(dv - 4);
  p.label("WIN", dv + 8);
  const std::int32_t row_y = p.px(dv + 8);
  panel_text(p.buffer, {p.px(54), row_y, p.px(46), p.px(17)}, std::to_string(t) + "%", p.px(12.5), 600, tone);
  panel_text(p.buffer, {p.W - p.px(60), row_y, p.px(46), p.px(17)}, std::to_string(100 - t) + "%", p.px(11.5), 400,
             TEXT_GREY, Align::Right);
  const std::int32_t y = row_y + p.px(19);
  const std::int32_t x = p.px(54);
  const std::int32_t bw = p.W - p.pad - p.px(54);
  // At least three pixels high, so the bar stays visible at small scales; half the height as
  // radius makes its ends round.
  const std::int32_t bh = std::max(p.px(6), 3);
  const float radius = static_cast<float>(bh) / 2.0f;
  fill_rounded_rect(p.buffer.span(), p.W, x, y, bw, bh, radius, BAR_TRACK, 190);
  const std::int32_t filled = round_pixel(static_cast<double>(bw) * t / 100.0);
  if (filled >= 1) fill_rounded_rect(p.buffer.span(), p.W, x, y, std::min(filled, bw), bh, radius, tone, 235);
  if (!f.win_reasons.empty()) {
    const std::string& reason = f.win_reasons.front();
    // Only the first line of the first reason fits. Without a line break find returns npos, and
    // substr then takes the whole text.
    panel_text(p.buffer, {p.px(54), row_y + p.px(28), p.W - p.px(68), p.px(14)},
               std::string_view(reason).substr(0, reason.find('\n')), p.px(9.5), 400, TEXT_GREY);
  }
}

// Joins the path label with the source tags. A client step that was adapted and has no label reads
// CLIENT · LIVE; a labelled LUMENVAULT step that was not adapted shows its label alone. The result
// can be empty, which the caller treats as having no headline.
std::string build_headline(const NextBuildStep& step) {
  const std::string_view label = utf8::trim_white_space(step.path_label);
  std::string tags;
  const auto tag = [&](std::string_view text) { tags += (tags.empty() ? "" : " · ") + std::string(text); };
  if (step.source == BuildSource::Client) tag("CLIENT");
  if (step.source == BuildSource::Lumenvault && label.empty()) tag("LUMENVAULT");
  if (step.adapted) tag("LIVE");
  if (!label.empty() && !tags.empty()) return std::string(label) + " · " + tags;
  return label.empty() ? tags : std::string(label);
}

void paint_next_item(Bench& p, double dv, const NextBuildStep& step) {
  const HudFrame& f = p.frame;
  // The card is painted first because the accent bar, icon and texts lie on top of it. Its 40
  // units plus a gap of 4 make up the 44 by which the offset advances.
  fill_rounded_rect(p.buffer.span(), p.W, p.px(8), p.px(dv), p.W - p.px(16), p.px(40), p.px.f(7), PANEL_CARD, 168);
  const std::int32_t accent = p.px(3) < 3 ? 2 : p.px(3);
  fill_rounded_rect(p.buffer.span(), p.W, p.px(8), p.px(dv + 7), accent, p.px(26), p.px.f(1.5), PANEL_TINT, 235);
  p.rule(dv - 4);
  p.label("NEXT", dv + 8, TEXT_SOFT_BLUE);
  const std::int32_t y = p.px(dv + 8);
  std::int32_t x = p.px(54);
  if (!f.data_version.empty()) {
    ensure_item_icon(f.data_version, step.id);
    if (const SharedIcon icon = item_icon(f, step.id)) {
      p.framed_icon(p.px(54), y, 26, icon, 6, 4, 1.1, 175);
      x = p.px(54) + p.px(26) + p.px(9);
    }
  }
  const std::string headline = build_headline(step);
  const std::int32_t w = p.W - x - p.pad;
  // Without a headline the name stands alone, a little larger and lower than in the two-line form.
  if (headline.empty()) {
    panel_text(p.buffer, {x, y + p.px(4), w, p.px(18)}, step.name, p.px(11), 600, TEXT_BRIGHT);
    return;
  }
  // The client's source outranks the adapted mark: such a step stays grey even when adapted.
  const std::uint32_t tone =
      step.source == BuildSource::Client ? TEXT_GREY : (step.adapted ? TONE_GREEN : TEXT_SOFT_BLUE);
  panel_text(p.buffer, {x, y - p.px(1), w, p.px(12)}, headline, p.px(9.5), 600, tone);
  panel_text(p.buffer, {x, y + p.px(11), w, p.px(15)}, step.name, p.px(10.5), 600, TEXT_BRIGHT);
}

void paint_route(Bench& p, double dv, const std::string& route) {
  p.rule(dv - 4);
  p.label("ROUTE", dv + 6);
  panel_text(p.buffer, {p.px(54), p.px(dv + 6), p.W - p.px(68), p.px(18)}, route, p.px(11), 600, PANEL_TINT);
}

}  // namespace

void paint_bench_content(PanelBuffer& buffer, const HudFrame& frame, const HudModules& modules, double scale) {
  Bench p{buffer, frame, Scaled{scale}, buffer.width, round_pixel(scale * 14)};
  paint_header(p);
  if (frame.show_cs) paint_cs(p);
  // The first row starts at 64, just under the header's rule at 56, or at 98 when the creep score
  // row takes the space between.
  const double k = frame.show_cs ? 98 : 64;
  if (frame.show_kda) paint_kda(p, k);
  // With all blocks shown the offsets are 98 for KDA, 132 for the win chance, 182 for the next
  // item and 226 for the route.
  double dv = frame.show_kda ? k + 34 : k;
  if (modules.win_prob && frame.win_prob_known != 0) {
    paint_win(p, dv);
    dv += 50;
  }
  if (modules.next_item) {
    // No step for the items held means no card and no advance, so the route moves up.
    if (const std::optional<NextBuildStep> step = next_build_step(frame.lane.item_ids)) {
      paint_next_item(p, dv, *step);
      dv += 44;
    }
  }
  // Last block, so the offset is not advanced after it.
  if (modules.jungle_route && frame.route_text) paint_route(p, dv, *frame.route_text);
}

}  // namespace lv::hud
