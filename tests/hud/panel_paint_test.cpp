// The panels' content: every text a panel asks for (box, size, weight, colour, alignment, string)
// through a recording sink, and the exact pixels of everything else.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "hud/draw/text.h"
#include "hud/figures/objective_timers.h"
#include "hud/panels/panel_cards.h"
#include "hud/panels/panel_content.h"
#include "hud/panels/panel_icons.h"
#include "hud/state/build_feed.h"
#include "hud/state/coaching_feeds.h"
#include "hud_state_reset.h"
#include "util/pixel_round.h"

namespace lv::hud {
namespace {

// An owned copy of one text request, so tests can read it after the sink call has ended. The sink
// fills it by position, so the field order here must match the order of values in the push_back
// below.
struct Text {
  std::int32_t x, y, w, h, size, weight;
  std::uint32_t colour;
  bool right;
  std::string text;
};

class PanelPaint : public ::testing::Test {
 protected:
  // The state is reset before the sink is installed, so figures stored by an earlier test cannot
  // reach this one. The sink captures this, which is why TearDown must remove it before the
  // fixture is destroyed.
  void SetUp() override {
    testing::reset_hud_state();
    // Requests are stored in the order the painter makes them. Several tests index texts by
    // position, so that order is part of what they check.
    set_hud_text_sink([this](const TextRequest& r) {
      texts.push_back({r.x, r.y, r.box_width, r.box_height, r.font_size, r.font_weight,
                       hud_colour(r.red, r.green, r.blue), r.right_align != 0, std::string(r.text)});
    });
  }
  void TearDown() override {
    set_hud_text_sink(nullptr);
    testing::reset_hud_state();
  }

  // Clears the recorded texts first, so texts holds just this paint. The frame and modules are not
  // reset between calls: a change made for one case stays in force for the next unless the test
  // overwrites it.
  PanelBuffer paint(PanelSlot slot, std::int32_t width, std::int32_t height, double scale = 1.0) {
    texts.clear();
    PanelBuffer buffer = PanelBuffer::make(width, height);
    paint_panel(slot, buffer, frame, modules, scale);
    return buffer;
  }
  // The buffer has the bench's full size at the given scale, whatever sections are on. At 1.25
  // that is 307.5 rounded to 308 by 370. Rows below the content stay in the buffer and are
  // expected to be transparent.
  PanelBuffer paint_bench(double scale = 1.0) {
    return paint(SLOT_BENCH, round_pixel(246 * scale), round_pixel(296 * scale), scale);
  }
  // Returns the first text that matches as a whole, or null. The pointer goes into texts, so it is
  // valid only until the next paint clears or refills that vector.
  const Text* find(std::string_view text) const {
    for (const Text& t : texts)
      if (t.text == text) return &t;
    return nullptr;
  }
  // Looks at the alpha byte alone, the last of each pixel's four. Pixel x of a row sits at (row *
  // width + x) * 4, and the row must lie inside the buffer.
  bool row_transparent(const PanelBuffer& b, std::int32_t row) const {
    for (std::int32_t x = 0; x < b.width; ++x)
      if (b.bytes[(static_cast<std::size_t>(row) * b.width + x) * 4 + 3] != 0) return false;
    return true;
  }
  // One pixel with any alpha is enough for a row to count as painted, so this shows that a section
  // reaches the row, not that it fills it.
  bool row_painted(const PanelBuffer& b, std::int32_t row) const { return !row_transparent(b, row); }

  HudFrame frame;
  HudModules modules;
  std::vector<Text> texts;
};

// Expected colours go through the same hud_colour packing as the sink's, so the comparisons hold
// whatever the layout of the packed value is.
constexpr std::uint32_t GREEN = hud_colour(61, 220, 132);
constexpr std::uint32_t RED = hud_colour(239, 102, 108);
constexpr std::uint32_t NEUTRAL = hud_colour(190, 198, 211);
constexpr std::uint32_t GREY = hud_colour(146, 151, 171);
constexpr std::uint32_t SOFT_BLUE = hud_colour(203, 221, 255);

// Compares the height the bench reports with the rows it really paints: the last row inside must
// be painted and the first one after it transparent. With the header alone these are rows 63 and
// 64.
TEST_F(PanelPaint, BenchHeightFollowsItsSections) {
  frame.show_cs = false;
  frame.show_kda = false;
  PanelBuffer header_only = paint_bench();
  EXPECT_EQ(bench_content_height(frame, modules, 1.0, 296), 64);
  EXPECT_TRUE(row_painted(header_only, 63));
  EXPECT_TRUE(row_transparent(header_only, 64));
  EXPECT_EQ(find("CS"), nullptr);
  EXPECT_EQ(find("KDA"), nullptr);

  frame.show_cs = frame.show_kda = true;
  frame.win_prob_known = 1;
  frame.win_prob = 50;
  frame.route_text = "Red → Krugs";
  frame.lane.item_ids = {1055};
  // The name asserted below comes from this stored build, so a failed store ends the test here
  // instead of showing up as a missing text.
  ASSERT_TRUE(store_hud_build({{3031, "Infinity Edge"}}, "", false, BuildSource::Lumenvault).ok());
  PanelBuffer all = paint_bench();
  EXPECT_EQ(bench_content_height(frame, modules, 1.0, 296), 260);
  EXPECT_TRUE(row_painted(all, 259));
  // An assert rather than an expect, so the first bad row ends the test instead of reporting up to
  // 36 rows.
  for (std::int32_t row = 260; row < 296; ++row) ASSERT_TRUE(row_transparent(all, row)) << row;
  for (std::string_view label : {"CS", "KDA", "WIN", "NEXT", "ROUTE"}) EXPECT_NE(find(label), nullptr) << label;
  const Text* route = find("Red → Krugs");
  ASSERT_NE(route, nullptr);
  // The route section starts at 132 + 50 + 44 = 226, with its text 6 lower at 232. It takes the
  // remaining 34 rows to the content height of 260.
  EXPECT_EQ(route->y, 132 + 50 + 44 + 6);
  EXPECT_EQ(route->colour, hud_colour(78, 140, 255));
  const Text* item = find("Infinity Edge");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->x, 54);  // no icon reachable: the text takes the icon's place
}

// The shown chance is held between 15 and 85 and the right side is what is left to 100, so 10
// reads 15% against 85% and 90 reads 85% against 15%. The cases sit on both sides of each colour
// step: 45 is still red, 46 to 54 neutral, and 55 already green.
TEST_F(PanelPaint, BenchWinChanceIsHeldAndColoured) {
  struct Case {
    std::int32_t prob;
    std::string left, right;
    std::uint32_t colour;
  };
  for (const Case& c : std::vector<Case>{{10, "15%", "85%", RED},
                                         {45, "45%", "55%", RED},
                                         {46, "46%", "54%", NEUTRAL},
                                         {54, "54%", "46%", NEUTRAL},
                                         {55, "55%", "45%", GREEN},
                                         {90, "85%", "15%", GREEN}}) {
    frame.win_prob_known = 1;
    frame.win_prob = c.prob;
    PanelBuffer b = paint_bench();
    const Text* left = find(c.left);
    ASSERT_NE(left, nullptr) << c.prob;
    EXPECT_EQ(left->colour, c.colour) << c.prob;
    EXPECT_FALSE(left->right);
    // show_cs and show_kda are off: the win row starts at 64.
    EXPECT_EQ(left->y, 72);
    // The right figure has to match in text, alignment and colour at once. find compares the
    // string alone, so the loop checks all three on the same request.
    bool right_found = false;
    for (const Text& t : texts)
      if (t.text == c.right && t.right && t.colour == GREY) right_found = true;
    EXPECT_TRUE(right_found) << c.prob;
  }
}

TEST_F(PanelPaint, BenchCsDifferenceAndKda) {
  frame.show_cs = true;
  frame.show_kda = true;
  frame.cs = 87;
  frame.lane.kills = 4;
  frame.lane.deaths = 0;
  frame.lane.assists = 3;
  struct Case {
    std::optional<std::int64_t> diff;
    std::string text;
    std::uint32_t colour;
  };
  // A lead gets an explicit plus sign and zero gets no sign. An unknown difference shows a dash in
  // the same neutral colour, which keeps it apart from a real 0.
  for (const Case& c : std::vector<Case>{{0, "0", NEUTRAL}, {-3, "-3", RED}, {12, "+12", GREEN}, {{}, "—", NEUTRAL}}) {
    frame.lane.cs_diff = c.diff;
    paint_bench();
    const Text* diff = nullptr;
    // The difference is looked up by its place, x 192 and y 70, because its string is what changes
    // from case to case. A wrong string then fails with both values shown.
    for (const Text& t : texts)
      if (t.x == 246 - 54 && t.y == 70) diff = &t;
    ASSERT_NE(diff, nullptr) << c.text;
    EXPECT_EQ(diff->text, c.text);
    EXPECT_EQ(diff->colour, c.colour) << c.text;
    EXPECT_TRUE(diff->right);
    EXPECT_EQ(diff->size, 12);
  }
  // These checks read the last paint of the loop, the one with the unknown difference. The other
  // figures were the same in every round.
  const Text* cs = find("87");
  ASSERT_NE(cs, nullptr);
  EXPECT_EQ(cs->colour, SOFT_BLUE);
  EXPECT_EQ(cs->size, 13);  // 12.5 rounds away from zero
  ASSERT_NE(find("4 / 0 / 3"), nullptr);
  // With no deaths the ratio must not divide by zero: 4 kills and 3 assists give 7.0.
  EXPECT_NE(find("7.0"), nullptr);
  EXPECT_EQ(find("4 / 0 / 3")->y, 104);
}

TEST_F(PanelPaint, BenchCsRateToneFollowsTheBaseline) {
  frame.show_cs = true;
  frame.cs_per_min = 7.25;
  // The result of lock() lives until the end of this if statement, so it is gone before
  // paint_bench runs and the painter can read the baseline itself.
  if (auto baseline = HUD_CS_BASELINE().lock()) **baseline = CsBaseline{6.0, 0.5};
  paint_bench();
  // 7.25 is exact in binary, so one decimal is a true tie and goes to the even digit, 7.2. Font
  // sizes in these tests round the other way, away from zero.
  const Text* rate = find("7.2 CS/min");
  ASSERT_NE(rate, nullptr);
  EXPECT_EQ(rate->colour, GREEN);
  EXPECT_EQ(rate->y, 71);
  // 6.4 is less than 0.5 above the baseline of 6.0 and stays grey, while 7.25 was 1.25 above it
  // and turned green.
  frame.cs_per_min = 6.4;
  paint_bench();
  ASSERT_NE(find("6.4 CS/min"), nullptr);
  EXPECT_EQ(find("6.4 CS/min")->colour, GREY);
}

TEST_F(PanelPaint, BenchHeaderTexts) {
  struct Case {
    std::string champion;
    std::uint64_t level;
    std::optional<double> game_time;
    std::string name, subtitle;
  };
  // Each part of the subtitle is left out when unknown: level 0 drops the level, a missing clock
  // drops the time, and the separator appears only between two parts. Seconds are cut, not
  // rounded, so 65.9 reads 1:05, and a negative clock reads 0:00. A champion name of blanks counts
  // as none and gives way to the fixed title.
  for (const Case& c : std::vector<Case>{{"Jinx", 3, 65.9, "Jinx", "Lvl3 · 1:05"},
                                         {"  ", 0, -4.0, "LUMENVAULT", "0:00"},
                                         {"Ahri", 12, {}, "Ahri", "Lvl12"},
                                         {"Ahri", 0, 600.0, "Ahri", "10:00"}}) {
    frame.champion = c.champion;
    frame.level = c.level;
    frame.game_time = c.game_time;
    paint_bench();
    const Text* name = find(c.name);
    ASSERT_NE(name, nullptr) << c.name;
    EXPECT_EQ(name->x, 16);
    EXPECT_EQ(name->size, 14);
    EXPECT_EQ(name->weight, 600);
    const Text* subtitle = find(c.subtitle);
    ASSERT_NE(subtitle, nullptr) << c.subtitle;
    EXPECT_EQ(subtitle->y, 34);
    EXPECT_EQ(subtitle->colour, GREY);
  }
}

TEST_F(PanelPaint, BenchNextItemHeadline) {
  struct Case {
    std::string label;
    bool adapted;
    BuildSource source;
    std::string headline;
    std::uint32_t colour;
  };
  // An adapted build adds LIVE and turns green, and a client build adds CLIENT in grey. A build
  // that is neither shows its bare label in soft blue. The empty label in the first case is
  // replaced by LUMENVAULT, so the headline never starts with a separator.
  for (const Case& c : std::vector<Case>{{"", true, BuildSource::Lumenvault, "LUMENVAULT · LIVE", GREEN},
                                         {"Core", false, BuildSource::Client, "Core · CLIENT", GREY},
                                         {"Crit", false, BuildSource::Lumenvault, "Crit", SOFT_BLUE}}) {
    frame.lane.item_ids = {1055};
    ASSERT_TRUE(store_hud_build({{3031, "Infinity Edge"}}, c.label, c.adapted, c.source).ok());
    paint_bench();
    const Text* headline = find(c.headline);
    ASSERT_NE(headline, nullptr) << c.headline;
    EXPECT_EQ(headline->colour, c.colour);
    // With no other section on, this one starts right under the 64 row header. The headline lands
    // at 71 and the item name 12 rows lower, at 83.
    EXPECT_EQ(headline->y, 64 + 8 - 1);
    const Text* name = find("Infinity Edge");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->y, 72 + 11);
    EXPECT_EQ(name->size, 11);  // 10.5 rounds away from zero
  }
}

TEST_F(PanelPaint, BenchWithoutIconsKeepsLowerRowsTransparent) {
  // The first frame of a forced HUD: both sections on, nothing else known.
  frame.show_cs = frame.show_kda = true;
  PanelBuffer b = paint_bench();
  // The corner pixel must be zero in all four bytes, not in alpha alone: the colours are
  // premultiplied, so any colour left beside alpha 0 would be wrong.
  EXPECT_EQ(std::vector<std::uint8_t>(b.bytes.begin(), b.bytes.begin() + 4), (std::vector<std::uint8_t>{0, 0, 0, 0}));
  // 132 is the 64 row header plus 34 rows each for CS and KDA. Sections with nothing to show must
  // not reserve rows below that.
  for (std::int32_t row = 132; row < 296; ++row) ASSERT_TRUE(row_transparent(b, row)) << row;
}

TEST_F(PanelPaint, SkillCellsRanksAndArrow) {
  frame.champion_key = "Jinx";
  // The 7 lies above the highest rank shown and must come out as 5, in the same dimmer colour as a
  // real 5.
  frame.skill_ranks = {0, 5, 7, 2};
  struct Case {
    std::optional<std::string> letter;
    bool arrow;
  };
  // Only a letter that names a cell brings the arrow. An empty letter, an unknown one and none at
  // all must each leave the rows above the cells clear.
  for (const Case& c : std::vector<Case>{{"W", true}, {"", false}, {"X", false}, {{}, false}}) {
    frame.skill_text = c.letter;
    PanelBuffer b = paint(SLOT_SKILL, 213, 62);
    // The arrow's tip sits above the second cell's centre at y 3..12.
    const std::int32_t cx = 8 + 51 + 19;
    bool arrow_pixels = false;
    // The scan follows the single column cx and ends well above the cells, which start at y 16, so
    // no pixel of a cell can pass for the arrow.
    for (std::int32_t y = 3; y < 10; ++y)
      if (b.bytes[(static_cast<std::size_t>(y) * b.width + cx) * 4 + 3] != 0) arrow_pixels = true;
    EXPECT_EQ(arrow_pixels, c.arrow);
  }
  std::vector<std::string> ranks;
  std::vector<std::uint32_t> rank_colours;
  std::vector<std::string> letters;
  // The texts are those of the last case. Ranks and letters are told apart by size and weight, and
  // each list keeps the order of the cells.
  for (const Text& t : texts) {
    if (t.size == 10 && t.weight == 600) {
      ranks.push_back(t.text);
      rank_colours.push_back(t.colour);
    }
    if (t.size == 13) letters.push_back(t.text);
  }
  EXPECT_EQ(ranks, (std::vector<std::string>{"0", "5", "5", "2"}));
  EXPECT_EQ(rank_colours[0], hud_colour(232, 234, 236));
  EXPECT_EQ(rank_colours[1], hud_colour(150, 153, 156));
  EXPECT_EQ(rank_colours[2], hud_colour(150, 153, 156));
  EXPECT_EQ(letters, (std::vector<std::string>{"Q", "W", "E", "R"}));  // placeholders without icons
  // Integer division makes 38 / 4 equal to 9, so the first text starts at y 25.
  EXPECT_EQ(texts[0].y, 16 + 38 / 4);
}

TEST_F(PanelPaint, WardPillCircles) {
  struct Case {
    std::optional<std::int64_t> charges;
    std::uint64_t max;
    std::optional<std::int64_t> recharge;
    double scale;
    std::vector<std::string> shown;
    std::int32_t size;
  };
  // Filled circles stand for charges and empty ones for the rest up to the maximum. Charges of -1
  // count as 0, a maximum of 0 still gives one circle, and 9 is cut to four. The recharge time is
  // a second text, present only when known, and without a charge count nothing is shown even if
  // the recharge is known. At half scale the size is 8, so it does not shrink in proportion.
  for (const Case& c : std::vector<Case>{{1, 2, 74, 1.0, {"● ○", "~74s"}, 13},
                                         {0, 2, {}, 1.0, {"○ ○"}, 13},
                                         {-1, 2, {}, 1.0, {"○ ○"}, 13},
                                         {2, 0, {}, 1.0, {"●"}, 13},
                                         {4, 9, {}, 1.0, {"● ● ● ●"}, 13},
                                         {1, 2, {}, 0.5, {"● ○"}, 8},
                                         {{}, 2, 10, 1.0, {}, 0}}) {
    frame.ward_charges = c.charges;
    frame.ward_max_charges = c.max;
    frame.ward_recharge_secs = c.recharge;
    // A panel is at least one pixel wide and high, however small the scale. At 0.5 both sides come
    // out whole, 48 by 15.
    const std::int32_t w = std::max(round_pixel(96 * c.scale), 1);
    const std::int32_t h = std::max(round_pixel(30 * c.scale), 1);
    if (c.scale == 0.5) {
      EXPECT_EQ(w, 48);
      EXPECT_EQ(h, 15);
    }
    paint(SLOT_WARDPILL, w, h, c.scale);
    std::vector<std::string> shown;
    for (const Text& t : texts) {
      shown.push_back(t.text);
      EXPECT_EQ(t.size, c.size);
    }
    EXPECT_EQ(shown, c.shown);
  }
}

TEST_F(PanelPaint, TabTotalsLeadAndRows) {
  constexpr std::uint32_t BLUE = hud_colour(101, 164, 235);
  constexpr std::uint32_t RED_SIDE = hud_colour(235, 103, 124);
  constexpr std::int32_t W = 240;
  constexpr std::int32_t H = 460;
  frame.tab_left_is_blue = true;
  frame.tab_totals_y = 20;
  frame.tab_first_row_y = 100;
  frame.tab_row_pitch = 80;
  // The fourth row has a figure but is marked unknown below, so its 5 must not appear and a dash
  // takes its place.
  frame.tab_row_diff = {1383, -200, 0, 5, 7};
  frame.tab_row_known = {true, true, true, false, true};
  struct Case {
    bool known;
    std::int64_t left, right;
    std::string left_text, right_text, centre;
    std::uint32_t left_colour, right_colour, centre_colour;
    bool chevron;
  };
  // The centre shows the size of the lead without a sign; the colour tells whose it is. 24,050
  // against 23,809 gives 241 in the left side's blue, 100 against 3,100 gives 3,000 in the right
  // side's red. A tie keeps the chevron but takes a neutral colour. When the totals are unknown
  // the gold values are ignored and the chevron goes.
  for (const Case& c :
       std::vector<Case>{{true, 24050, 23809, "24,050", "23,809", "241", BLUE, RED_SIDE, BLUE, true},
                         {true, 100, 3100, "100", "3,100", "3,000", BLUE, RED_SIDE, RED_SIDE, true},
                         {true, 500, 500, "500", "500", "0", BLUE, RED_SIDE, hud_colour(218, 221, 224), true},
                         {false, 24050, 23809, "—", "—", "—", GREY, GREY, GREY, false}}) {
    frame.tab_totals_known = c.known;
    frame.tab_left_gold = c.left;
    frame.tab_right_gold = c.right;
    PanelBuffer b = paint(SLOT_TAB, W, H);
    std::vector<Text> coloured;
    // The tab panel also requests texts in colour 0. Dropping those leaves one entry per figure,
    // so the fixed indices below hold.
    for (const Text& t : texts)
      if (t.colour != 0) coloured.push_back(t);
    ASSERT_EQ(coloured.size(), 3u + 5u) << c.centre;  // two cards, the centre, five rows
    EXPECT_EQ(coloured[0].text, c.left_text);
    EXPECT_EQ(coloured[0].colour, c.left_colour);
    EXPECT_EQ(coloured[1].text, c.right_text);
    EXPECT_EQ(coloured[1].colour, c.right_colour);
    EXPECT_EQ(coloured[2].text, c.centre);
    EXPECT_EQ(coloured[2].colour, c.centre_colour);
    // Chevron row: top 9 + card 22 + 2 + 3 = 36, at the panel's centre column.
    bool chevron = false;
    // Any painted pixel within four columns of the centre counts, so the check does not depend on
    // the chevron's exact shape in that row.
    for (std::int32_t x = W / 2 - 4; x <= W / 2 + 4; ++x)
      if (b.bytes[(static_cast<std::size_t>(36) * W + x) * 4 + 3] != 0) chevron = true;
    EXPECT_EQ(chevron, c.chevron) << c.centre;
    // Rows at 100, 180, 260, 340, 420 (the last is inside too): formats and side colours.
    EXPECT_EQ(coloured[3].text, "1.4k");
    EXPECT_EQ(coloured[3].colour, BLUE);
    EXPECT_EQ(coloured[4].text, "200");
    EXPECT_EQ(coloured[4].colour, RED_SIDE);
    EXPECT_EQ(coloured[5].text, "0");
    EXPECT_EQ(coloured[5].colour, hud_colour(210, 214, 218));
    EXPECT_EQ(coloured[6].text, "—");
    EXPECT_EQ(coloured[6].colour, GREY);
    EXPECT_EQ(coloured[7].text, "7");
  }
}

// A row is painted only if its position lies from 0 up to, but not including, the panel height.
// First row -100 with pitch 100 puts the rows at -100, 0, 100, 200 and 300, so just the first is
// lost. Pitch 200 from 0 loses those at 600 and 800, and a first row at 460 is already outside.
TEST_F(PanelPaint, TabRowsOutsideThePanelAreSkipped) {
  frame.tab_row_known = {true, true, true, true, true};
  frame.tab_row_diff = {1, 2, 3, 4, 5};
  struct Case {
    std::int32_t first, pitch;
    std::vector<std::string> rows;
  };
  for (const Case& c : std::vector<Case>{{-100, 100, {"2", "3", "4", "5"}}, {0, 200, {"1", "2", "3"}}, {460, 10, {}}}) {
    frame.tab_first_row_y = c.first;
    frame.tab_row_pitch = c.pitch;
    paint(SLOT_TAB, 240, 460);
    std::vector<std::string> rows;
    // The three totals take the first six requests, two each. The rows follow in pairs as well,
    // and the second of each pair is read.
    for (std::size_t i = 6; i < texts.size(); i += 2) rows.push_back(texts[i + 1].text);
    EXPECT_EQ(rows, c.rows) << c.first;
  }
  // The layout is far larger than one pixel, so this paint must cope with parts that lie outside
  // the buffer and leave its size at four bytes.
  PanelBuffer tiny = paint(SLOT_TAB, 1, 1);
  EXPECT_EQ(tiny.bytes.size(), 4u);
}

TEST_F(PanelPaint, RelicHeadingsAndEntries) {
  struct Case {
    std::vector<NativeHudRelicRow> rows;
    std::vector<std::pair<std::string, std::int32_t>> lines;  // text and box top
  };
  const std::uint32_t picked = SOFT_BLUE;
  // A heading appears whenever the group changes, so returning to the first group after the second
  // repeats its heading. The first entry is 21 below its heading, entries are 24 apart, and a new
  // heading comes 25 after the last entry: 34, 55, 79, 103, then 128 and 149. An empty name draws
  // nothing but keeps its place, which is why A2 stays at 79 in the second case.
  for (const Case& c : std::vector<Case>{
           {{{"A1", false, true}, {"A2", false, false}, {"A3", false, false}, {"G1", true, false}, {"G2", true, true}},
            {{"ÖRS & AUGMENT", 9},
             {"ÖRS", 34},
             {"A1", 55},
             {"A2", 79},
             {"A3", 103},
             {"AUGMENT", 128},
             {"G1", 149},
             {"G2", 173}}},
           {{{"", false, false}, {"A2", false, false}}, {{"ÖRS & AUGMENT", 9}, {"ÖRS", 34}, {"A2", 79}}},
           {{{"A", false, false}, {"G", true, false}, {"B", false, false}},
            {{"ÖRS & AUGMENT", 9}, {"ÖRS", 34}, {"A", 55}, {"AUGMENT", 80}, {"G", 101}, {"ÖRS", 126}, {"B", 147}}}}) {
    frame.relic_rows = c.rows;
    paint(SLOT_RELIC, 246, 202);
    std::vector<std::pair<std::string, std::int32_t>> lines;
    for (const Text& t : texts) lines.emplace_back(t.text, t.y);
    EXPECT_EQ(lines, c.lines);
  }
  frame.relic_rows = {{"A1", false, true}, {"A2", false, false}};
  paint(SLOT_RELIC, 246, 202);
  EXPECT_EQ(find("A1")->colour, picked);
  EXPECT_EQ(find("A2")->colour, hud_colour(235, 238, 245));
  EXPECT_EQ(find("A1")->x, 20);
  EXPECT_EQ(find("ÖRS")->size, 9);  // 8.5 rounds away from zero
  // Two headings and ten entries are painted out of twelve. The eleventh would start at 55 + 10 *
  // 24 = 295 and still fit in 322, so the limit is on the number of rows and not on the height.
  std::vector<NativeHudRelicRow> twelve(12, {"X", true, false});
  frame.relic_rows = twelve;
  paint(SLOT_RELIC, 246, 322);
  EXPECT_EQ(texts.size(), 2u + 10u);
}

TEST_F(PanelPaint, BuffNamesTimesAndFades) {
  constexpr std::uint32_t BARON = hud_colour(150, 92, 220);
  struct Case {
    BuffTimer row;
    std::string name, time;
    std::uint32_t colour;
    std::uint8_t strip_alpha, portrait_alpha;
  };
  // The count shows the present holders against the fourth value, and is left out when that is 0.
  // Time is rounded up, 125.2 to 2:06, and held at 0:00. At 5 seconds both alphas are halved, 148
  // to 74 and 255 to 127; at 1 second and below they stay at 51 and 89. The name's colour depends
  // on its exact case: Elder does not get the colour of ELDER.
  for (const Case& c :
       std::vector<Case>{{{"BARON", {"Jinx", "Ahri", "Lux"}, 125.2, 4, false}, "BARON 3/4", "2:06", BARON, 148, 255},
                         {{"ELDER", {"Jinx"}, 5.0, 0, false}, "ELDER", "0:05", hud_colour(222, 168, 62), 74, 127},
                         {{"BARON", {"Jinx"}, 1.0, 1, true}, "BARON 1/1", "0:01", hud_colour(239, 102, 108), 51, 89},
                         {{"Elder", {"Jinx"}, -3.0, 0, false}, "Elder", "0:00", BARON, 51, 89}}) {
    frame.buff_timers = {c.row};
    PanelBuffer b = paint(SLOT_BUFF, 196, 44);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, c.name);
    EXPECT_EQ(texts[0].colour, c.colour) << c.name;
    EXPECT_EQ(texts[0].x, 8);
    EXPECT_EQ(texts[1].text, c.time);
    EXPECT_EQ(texts[1].x, 196 - 48);
    // Away from text and portraits the strip's own alpha shows; the first placeholder (x 8..27,
    // y 19..38) is drawn over it at the portrait alpha.
    const auto alpha_at = [&](std::int32_t x, std::int32_t y) {
      return b.bytes[(static_cast<std::size_t>(y) * 196 + x) * 4 + 3];
    };
    // This point is right of the single portrait and clear of both texts, so it shows the strip's
    // alpha and nothing else.
    EXPECT_EQ(alpha_at(150, 30), c.strip_alpha) << c.name;
    // Ring, then centre disc, each at the portrait alpha.
    const int p = c.portrait_alpha;
    // Each layer covers the one beneath it: its own alpha plus what it lets through, in whole
    // numbers. For ELDER the ring is 127 + 74 * 128 / 255 = 164, and the disc over it 127 + 164 *
    // 128 / 255 = 209.
    const int ring = p + c.strip_alpha * (255 - p) / 255;
    EXPECT_EQ(alpha_at(18, 29), p + ring * (255 - p) / 255) << c.name;
  }
  // Portraits at x 8, 32, 56; seven holders draw five, the count shows seven.
  frame.buff_timers = {{"BARON", {"A", "B", "C", "D", "E", "F", "G"}, 60, 7, false}};
  PanelBuffer b = paint(SLOT_BUFF, 196, 44);
  EXPECT_EQ(texts[0].text, "BARON 7/7");
  const auto centre_alpha = [&](std::int32_t x) { return b.bytes[(static_cast<std::size_t>(29) * 196 + x) * 4 + 3]; };
  for (std::int32_t k = 0; k < 5; ++k) EXPECT_EQ(centre_alpha(8 + 24 * k + 10), 255) << k;
  // Where a sixth portrait would have its centre, x 138, only the strip's alpha of 148 remains.
  EXPECT_EQ(centre_alpha(8 + 24 * 5 + 10), 148);
}

// Builds a row whose text is fixed and does not follow spawn_at. A banner that reads 0:25
// therefore took its time from the row's text and did not work it out from the clock. The banner
// flag is set on every row, so a missing banner has another cause.
ObjectiveTimerRow timer_row(ObjectiveKind kind, std::string label, std::optional<double> spawn_at, bool due = false) {
  ObjectiveTimerRow row;
  row.kind = kind;
  row.label = std::move(label);
  row.spawn_at = spawn_at;
  row.text = due ? "HAZIR" : "0:25";
  row.due = due;
  row.banner = true;
  return row;
}

TEST_F(PanelPaint, MapBannerPicksTheSoonestSpawn) {
  using K = ObjectiveKind;
  struct Case {
    std::vector<ObjectiveTimerRow> rows;
    std::optional<double> clock;
    std::string banner;  // empty: no banner
  };
  // The soonest spawn wins, and on a tie the row listed first. A spawn counts from just after now
  // up to 30 seconds ahead: at clock 100, 130 is in, while 130.5 and 100 itself are out. A due
  // row, an inhibitor row and a missing clock give no banner. The label replaces the kind's name
  // only when it is exactly Elder in any of the cases shown, so ELDERS still reads DRAGON.
  for (const Case& c : std::vector<Case>{
           {{timer_row(K::Dragon, "Dragon", 125), timer_row(K::Baron, "Baron", 112)}, 100.0, "BARON · 0:25"},
           {{timer_row(K::Dragon, "Dragon", 120), timer_row(K::Baron, "Baron", 120)}, 100.0, "DRAGON · 0:25"},
           {{timer_row(K::Dragon, "Elder", 130)}, 100.0, "ELDER · 0:25"},
           {{timer_row(K::Dragon, "ELDERS", 110)}, 100.0, "DRAGON · 0:25"},
           {{timer_row(K::Dragon, "Dragon", 130.5)}, 100.0, ""},
           {{timer_row(K::Dragon, "Dragon", 100)}, 100.0, ""},
           {{timer_row(K::Dragon, "Dragon", 110, true)}, 100.0, ""},
           {{timer_row(K::Inhib, "Inhib", 110)}, 100.0, ""},
           {{timer_row(K::Dragon, "Dragon", 110)}, std::nullopt, ""}}) {
    frame.timer_rows = c.rows;
    frame.game_time = c.clock;
    paint(SLOT_MAP, 246, 348);
    const bool has_banner = !c.banner.empty();
    EXPECT_EQ(find(c.banner.empty() ? "HAZIRLAN" : c.banner) != nullptr, has_banner) << c.banner;
    EXPECT_EQ(find("HAZIRLAN") != nullptr, has_banner) << c.banner;
    ASSERT_NE(find("OBJEKTIF"), nullptr);
    // The banner pushes the list down by 40 rows, so the heading moves from 9 to 49.
    EXPECT_EQ(find("OBJEKTIF")->y, has_banner ? 49 : 9) << c.banner;
  }
}

TEST_F(PanelPaint, MapRowsAndTheirColours) {
  std::vector<ObjectiveTimerRow> rows;
  // The rows have no spawn time, so no banner appears and the list keeps its upper position.
  for (int i = 0; i < 12; ++i) rows.push_back(timer_row(ObjectiveKind::Camps, "Row" + std::to_string(i), {}));
  rows[0].due = true;
  rows[0].text = "HAZIR";
  rows[1].enemy = true;
  frame.timer_rows = rows;
  frame.game_time = 10.0;
  paint(SLOT_MAP, 246, 348);
  std::vector<std::int32_t> label_rows;
  for (const Text& t : texts)
    if (t.text.rfind("Row", 0) == 0) label_rows.push_back(t.y);
  // Twelve rows go in and nine come out, 30 apart from 36 to 276. A tenth would start at 306,
  // still inside the 348 high panel, so the number of rows is what is limited.
  EXPECT_EQ(label_rows, (std::vector<std::int32_t>{36, 66, 96, 126, 156, 186, 216, 246, 276}));
  EXPECT_EQ(find("HAZIR")->colour, GREEN);
  EXPECT_TRUE(find("HAZIR")->right);
  std::vector<std::uint32_t> timer_colours;
  for (const Text& t : texts)
    if (t.text == "0:25") timer_colours.push_back(t.colour);
  // Nine rows are shown and the first reads HAZIR, which leaves eight timers. Index 0 is therefore
  // Row1, the enemy one.
  ASSERT_EQ(timer_colours.size(), 8u);
  EXPECT_EQ(timer_colours[0], RED);
  EXPECT_EQ(timer_colours[1], hud_colour(78, 140, 255));
}

// A card is copied from the panel's last one while its figures hold: after every change of one
// figure the card must still be the one painted afresh.
TEST_F(PanelPaint, AKeptCardIsTheOnePaintedAfresh) {
  using K = ObjectiveKind;
  // One change and the panel to paint after it. make edits the shared frame and modules, so the
  // changes add up from step to step and the order of the list matters.
  struct Step {
    const char* change;
    PanelSlot slot;
    std::int32_t width, height;
    double scale;
    std::function<void(HudFrame&, HudModules&)> make;
  };
  const auto same = [](HudFrame&, HudModules&) {};
  // Consecutive steps on one slot differ in a single respect, so a figure left out of the card's
  // comparison shows up in its own step. Scale and size change separately: "bench scaled" keeps
  // 246 by 296, and only "bench larger" moves to 308 by 370. The map gains its banner through the
  // clock alone, as the spawn at 200 goes from 100 to 20 seconds ahead.
  const std::vector<Step> steps = {
      {"bench", SLOT_BENCH, 246, 296, 1.0, same},
      {"bench again", SLOT_BENCH, 246, 296, 1.0, same},
      {"bench without cs", SLOT_BENCH, 246, 296, 1.0, [](HudFrame& f, HudModules&) { f.show_cs = false; }},
      {"bench with kda", SLOT_BENCH, 246, 296, 1.0, [](HudFrame& f, HudModules&) { f.show_kda = true; }},
      {"bench with win chance", SLOT_BENCH, 246, 296, 1.0,
       [](HudFrame& f, HudModules& m) { m.win_prob = true; f.win_prob_known = 1; }},
      {"bench scaled", SLOT_BENCH, 246, 296, 1.25, same},
      {"bench larger", SLOT_BENCH, 308, 370, 1.25, same},
      {"skill", SLOT_SKILL, 213, 62, 1.0, same},
      {"skill scaled", SLOT_SKILL, 213, 62, 0.75, same},
      {"ward pill", SLOT_WARDPILL, 96, 30, 1.0, same},
      {"ward pill flashing", SLOT_WARDPILL, 96, 30, 1.0, [](HudFrame& f, HudModules&) { f.ward_flash_2 = true; }},
      {"tab", SLOT_TAB, 1200, 300, 1.0, [](HudFrame& f, HudModules&) { f.tab_totals_y = 40; }},
      {"tab totals lower", SLOT_TAB, 1200, 300, 1.0, [](HudFrame& f, HudModules&) { f.tab_totals_y = 80; }},
      {"tab totals known", SLOT_TAB, 1200, 300, 1.0, [](HudFrame& f, HudModules&) { f.tab_totals_known = true; }},
      {"tab left blue", SLOT_TAB, 1200, 300, 1.0, [](HudFrame& f, HudModules&) { f.tab_left_is_blue = true; }},
      {"tab right blue", SLOT_TAB, 1200, 300, 1.0, [](HudFrame& f, HudModules&) { f.tab_right_is_blue = true; }},
      {"relic", SLOT_RELIC, 246, 120, 1.0, same},
      {"map", SLOT_MAP, 246, 348, 1.0,
       [](HudFrame& f, HudModules&) { f.timer_rows = {timer_row(K::Dragon, "Dragon", 200)}; f.game_time = 100.0; }},
      {"map with a banner", SLOT_MAP, 246, 348, 1.0, [](HudFrame& f, HudModules&) { f.game_time = 180.0; }},
      {"map with two rows", SLOT_MAP, 246, 348, 1.0,
       [](HudFrame& f, HudModules&) { f.timer_rows.push_back(timer_row(K::Baron, "Baron", 600)); }},
      {"buff", SLOT_BUFF, 196, 44, 1.0,
       [](HudFrame& f, HudModules&) { f.buff_timers = {{"BARON", {"Jinx"}, 125.0, 1, false}}; }},
      {"buff fading", SLOT_BUFF, 196, 44, 1.0, [](HudFrame& f, HudModules&) { f.buff_timers[0].remaining = 6.0; }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.change);
    step.make(frame, modules);
    PanelBuffer kept = PanelBuffer::make(step.width, step.height);
    // This paint must come before the cards are forgotten, since it is the one that may copy. The
    // fresh paint after it leaves the card that the next step on the same slot starts from.
    paint_panel_card(step.slot, kept, frame, modules, step.scale);
    testing::forget_kept_cards();
    PanelBuffer fresh = PanelBuffer::make(step.width, step.height);
    paint_panel_card(step.slot, fresh, frame, modules, step.scale);
    // Comparing inside EXPECT_TRUE keeps the pixel bytes out of the failure message; the trace
    // names the step instead.
    EXPECT_TRUE(kept.bytes == fresh.bytes);
  }
}

TEST_F(PanelPaint, IconPresenceIsPartOfTheMarks) {
  frame.champion_key = "Jinx";
  // The marks hold a 0 for an icon that is not there. Setting the version alone must not change
  // them, because no icon has been fetched.
  EXPECT_EQ(champion_icon_marks(frame), "00000");  // no version yet
  frame.data_version = "16.1.1";
  EXPECT_EQ(champion_icon_marks(frame), "00000");
  EXPECT_EQ(ability_icon_keys(frame)[0], "JinxQ");
}

}  // namespace
}  // namespace lv::hud
