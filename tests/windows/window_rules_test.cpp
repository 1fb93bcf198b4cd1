// The windows' pure rules: the overlay switches, placement, the loading window's geometry and
// phase rule, the click-through style steps and the patch-notes address and title rules.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/settings.h"
#include "platform/window_styles.h"
#include "windows/card_grip.h"
#include "windows/click_through_style.h"
#include "windows/loading_window.h"
#include "windows/overlay_placement.h"
#include "windows/overlay_switches.h"
#include "windows/patch_notes_window.h"

namespace lv::windows {
namespace {

class ScopedVariable {
 public:
  // An absent value removes the variable while an empty string sets it to empty, so tables can
  // hold both cases apart. Only the pointer to the name is kept, so the name must outlive the
  // object; the tests pass string literals.
  ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  // Unsets the variable instead of putting back an earlier value, so every loop round starts with
  // it absent.
  ~ScopedVariable() { ::unsetenv(name_); }

 private:
  const char* name_;
};

TEST(OverlaySwitches, OnlyATrimmedOneSwitchesOn) {
  // Only whitespace around a single 1 is forgiven: "\t1\n" counts as on, while "01", "1.0" and
  // "true" stay off. The lone 0xff byte is not valid UTF-8 and must simply read as off.
  const std::vector<std::pair<std::optional<std::string>, bool>> cases = {
      {std::nullopt, false}, {"", false},    {"1", true},   {" 1 ", true},  {"\t1\n", true},
      {"true", false},       {"yes", false}, {"01", false}, {"1.0", false}, {"\xff", false},
  };
  for (const auto& [value, on] : cases) {
    {
      // The inner block ends this variable's life before the preview variable is set. The later
      // check of hud_test_enabled() can then only be satisfied by the preview switch.
      ScopedVariable test("LUMENVAULT_HUD_TEST", value);
      EXPECT_EQ(hud_test_enabled(), on) << value.value_or("<unset>");
      EXPECT_FALSE(hud_preview_enabled());
    }
    ScopedVariable preview("LUMENVAULT_HUD_PREVIEW", value);
    EXPECT_EQ(hud_preview_enabled(), on) << value.value_or("<unset>");
    // Preview alone switches the overlays on too.
    EXPECT_EQ(hud_test_enabled(), on) << value.value_or("<unset>");
  }
}

TEST(OverlaySwitches, ClickThroughModeWords) {
  // Mode words are trimmed and compared without regard to case, so " ColorKey " is accepted.
  // Absent, empty or unknown text, including "color key" with a space inside, falls back to
  // AllWindows.
  const std::vector<std::pair<std::optional<std::string>, ClickThroughMode>> cases = {
      {std::nullopt, ClickThroughMode::AllWindows}, {"", ClickThroughMode::AllWindows},
      {"toplevel", ClickThroughMode::Toplevel},     {" ColorKey ", ClickThroughMode::ColorKey},
      {"COLORKEY", ClickThroughMode::ColorKey},     {"official", ClickThroughMode::Official},
      {"color key", ClickThroughMode::AllWindows},  {"allwindows", ClickThroughMode::AllWindows},
  };
  for (const auto& [value, mode] : cases) {
    ScopedVariable variable("LUMENVAULT_HUD_CLICKTHROUGH", value);
    EXPECT_EQ(hud_clickthrough_mode(), mode) << value.value_or("<unset>");
  }
}

TEST(OverlaySwitches, LabelsMatchByteForByte) {
  // Unlike the mode words, labels are neither trimmed nor case-folded. Everything that is not an
  // exact known label, "main" and a missing label included, ends up as "overlay".
  const std::vector<std::pair<std::optional<std::string>, std::string_view>> cases = {
      {std::nullopt, "overlay"},
      {"overlay-tab", "overlay-tab"},
      {"Overlay-Tab", "overlay"},
      {" overlay-tab", "overlay"},
      {"overlay-map", "overlay-map"},
      {"overlay-skill", "overlay-skill"},
      {"overlay-ward", "overlay-ward"},
      {"main", "overlay"},
      {"", "overlay"},
  };
  for (const auto& [label, name] : cases) EXPECT_EQ(overlay_label_name(label), name) << label.value_or("<none>");
}

TEST(OverlaySwitches, PageSuffixesComeColourKeyFirst) {
  const auto& ward = overlay_window_entry("overlay-ward");
  // The whole address is compared, so the order of the query parts matters: the entry's own view
  // and zone, then colorkey, then preview. AllWindows adds no part of its own.
  EXPECT_EQ(overlay_page_url(ward, ClickThroughMode::ColorKey, true),
            "index.html?view=overlay&zone=ward&colorkey=1&preview=1");
  EXPECT_EQ(overlay_page_url(ward, ClickThroughMode::AllWindows, true), "index.html?view=overlay&zone=ward&preview=1");
  EXPECT_EQ(overlay_page_url(overlay_window_entry("overlay"), ClickThroughMode::ColorKey, false),
            "index.html?view=overlay&colorkey=1");
}

// Sets just the two scales that the placement rows vary; the other settings keep their defaults.
lcu::GameHudSettings hud_scale(double global, double minimap = 1) {
  lcu::GameHudSettings settings;
  settings.global_scale = global;
  settings.minimap_scale = minimap;
  return settings;
}

// Rows are filled by position, so a member added or moved here shifts the meaning of every row
// below.
struct GameCase {
  const char* name;
  const char* corner;
  const char* label;
  // An empty value asks the clamp for its default instead of meaning zero.
  std::optional<double> width, height, dx;
  game_window::GameWindowRect game;
  lcu::GameHudSettings settings;
  shell::PhysicalSize size;
  // Filled only for the scoreboard row; the others expect placement to report no scoreboard size
  // at all.
  std::optional<shell::PhysicalSize> scoreboard;
  shell::PhysicalPosition position;
};

TEST(OverlayPlacement, OverTheGame) {
  const game_window::GameWindowRect full_hd{0, 0, 1920, 1080, 1, true};
  const game_window::GameWindowRect qhd{0, 0, 2560, 1440, 1, true};
  // The minimap rows fit a side of 0.16 of the game height times a scale held to 0.1 to 4: 172.8 x
  // 0.1 gives 17, x 1.65 gives 285 and x 4 gives 691. On the right, x is 1920 - 691 - 8 = 1221.
  // The tab row centres by the board's width, not the overlay's: (2560 - 1075) / 2 = 742.5, placed
  // at 742. In the clamp row a dx of -1000 is held to -400, so x is 16 - 400 = -384.
  const std::vector<GameCase> cases = {
      {"skill-R at HUD scale 0",
       "skill-R",
       "overlay-skill",
       {},
       {},
       {},
       full_hd,
       hud_scale(0),
       {57, 76},
       {},
       {932, 945}},
      {"skill at HUD scale 1",
       "skill-R",
       "overlay-skill",
       {},
       {},
       {},
       full_hd,
       hud_scale(1),
       {86, 115},
       {},
       {917, 876}},
      {"minimap scale below 0.1",
       "minimap-right",
       "overlay-map",
       {},
       {},
       {},
       full_hd,
       hud_scale(0, 0.05),
       {17, 17},
       {},
       {1895, 1042}},
      {"minimap scale above 4",
       "minimap-right",
       "overlay-map",
       {},
       {},
       {},
       full_hd,
       hud_scale(0, 10),
       {691, 691},
       {},
       {1221, 368}},
      {"minimap 1.65 is 285",
       "minimap-left",
       "overlay-map",
       {},
       {},
       {},
       full_hd,
       hud_scale(0, 1.65),
       {285, 285},
       {},
       {9, 774}},
      {"tab on 2560x1440",
       "scoreboard",
       "overlay-tab",
       {},
       {},
       {},
       qhd,
       hud_scale(0),
       {300, 460},
       shell::PhysicalSize{1075, 611},
       {742, 320}},
      {"width and dx clamps",
       "bottom-left",
       "overlay",
       5000,
       {},
       -1000,
       full_hd,
       hud_scale(0),
       {560, 300},
       {},
       {-384, 764}},
      {"top-left is the default anchor",
       "top-left",
       "overlay",
       {},
       {},
       {},
       {10, 20, 1920, 1080, 1.5, true},
       hud_scale(0),
       {348, 450},
       {},
       {34, 120}},
      {"unknown anchor", "middle", "overlay", {}, {}, {}, full_hd, hud_scale(0), {232, 300}, {}, {16, 100}},
  };
  for (const auto& c : cases) {
    // The request is clamped first and placed second, so each expected number covers both steps
    // together. No row varies dy, which is therefore passed as absent.
    const auto request = clamp_overlay_request(c.corner, c.label, c.width, c.height, c.dx, std::nullopt);
    const auto placed = place_over_game(request, c.game, c.settings);
    EXPECT_EQ(placed.size.width, c.size.width) << c.name;
    EXPECT_EQ(placed.size.height, c.size.height) << c.name;
    EXPECT_EQ(placed.scoreboard_size.has_value(), c.scoreboard.has_value()) << c.name;
    // A mismatch in presence has already been reported above; this guard keeps the comparison from
    // reading an empty optional.
    if (placed.scoreboard_size && c.scoreboard) {
      EXPECT_EQ(placed.scoreboard_size->width, c.scoreboard->width) << c.name;
      EXPECT_EQ(placed.scoreboard_size->height, c.scoreboard->height) << c.name;
    }
    EXPECT_EQ(placed.position.x, c.position.x) << c.name;
    EXPECT_EQ(placed.position.y, c.position.y) << c.name;
  }
}

TEST(OverlayPlacement, ClampsAndDefaults) {
  // A missing dx becomes 0, while a dy of 999 is cut to 400.
  const auto tab = clamp_overlay_request("scoreboard", "overlay-tab", std::nullopt, std::nullopt, std::nullopt, 999);
  EXPECT_EQ(tab.width, 300);  // the default 420 lies above the maximum
  EXPECT_EQ(tab.height, 460);
  EXPECT_EQ(tab.dx, 0);
  EXPECT_EQ(tab.dy, 400);
  // One value from each side of the range: width 1 is raised to 20 and height 1000 is lowered to
  // 160.
  const auto skill = clamp_overlay_request("skill-Q", "overlay-skill", 1, 1000, std::nullopt, std::nullopt);
  EXPECT_EQ(skill.width, 20);
  EXPECT_EQ(skill.height, 160);
}

TEST(OverlayPlacement, OnAMonitorInLogicalPixels) {
  const shell::Monitor monitor{0, 0, 2560, 1440, 2};  // 1280 x 720 logical
  // The offsets are added after anchoring to the bottom right corner, so a positive dx moves the
  // window past the right edge and a negative dy lifts it.
  const auto request = clamp_overlay_request("minimap-right", "overlay-map", 200, 200, 5, -5);
  const auto placed = place_on_monitor(request, monitor, hud_scale(0));
  EXPECT_DOUBLE_EQ(placed.size.width, 200);
  EXPECT_DOUBLE_EQ(placed.position.x, 1280 - 200 + 5);
  EXPECT_DOUBLE_EQ(placed.position.y, 720 - 200 - 5);
  // With the top-center anchor the overlay's own width is centred, giving x = 490. The y of 160.2
  // is the same 0.2225 share of the height that puts the tab row over the game at 320 of 1440.
  const auto board =
      place_on_monitor(clamp_overlay_request("top-center", "overlay-tab", 300, 400, {}, {}), monitor, hud_scale(0));
  EXPECT_DOUBLE_EQ(board.position.x, (1280 - 300) / 2.0);
  EXPECT_DOUBLE_EQ(board.position.y, 0.2225 * 720);
}

TEST(LoadingWindow, GeometryOverTheGame) {
  struct Case {
    game_window::GameWindowRect game;
    std::uint32_t width, height;
    std::int32_t x, y;
  };
  // The sizes fit 0.82 of the width and 0.6 of the height, held between 720 x 420 and 1480 x 720.
  // At 1920 x 1080, 1574.4 is cut to 1480 and the height is 648, centred at 220, 216. At 800 x 600
  // both minimums apply. At 700 x 400 even those are too big, so the window shrinks to leave 12
  // pixels on each side.
  const std::vector<Case> cases = {
      {{0, 0, 1920, 1080, 1, true}, 1480, 648, 220, 216},  {{0, 0, 2560, 1440, 1, true}, 1480, 720, 540, 360},
      {{100, 0, 1280, 720, 1, true}, 1050, 432, 215, 144},  // 1049.6 wide, x offset 115.2
      {{0, 0, 800, 600, 1, true}, 720, 420, 40, 90},       {{0, 0, 700, 400, 1, true}, 676, 376, 12, 12},
  };
  for (const auto& c : cases) {
    const auto placed = loading_window_placement(c.game);
    EXPECT_EQ(placed.send_width, c.width) << c.game.width;
    EXPECT_EQ(placed.send_height, c.height) << c.game.width;
    EXPECT_EQ(placed.x, c.x) << c.game.width;
    EXPECT_EQ(placed.y, c.y) << c.game.width;
  }
  // The unrounded width is kept beside the rounded one that is sent: 1049.6 here against 1050 in
  // the table.
  EXPECT_DOUBLE_EQ(loading_window_placement({0, 0, 1280, 720, 1, true}).width, 1049.6);
}

TEST(LoadingWindow, BuilderSizeAtOneHundredFiftyPercent) {
  const auto placed = loading_window_placement({0, 0, 1920, 1080, 1.5, true});
  // The placement is in physical pixels and the builder takes logical ones, so both sides are
  // divided by the scale: 1480 / 1.5 = 986.67 and 648 / 1.5 = 432.
  const auto options = loading_window_options(placed, 1.5);
  EXPECT_NEAR(*options.width, 986.67, 0.01);
  EXPECT_DOUBLE_EQ(*options.height, 432);
  EXPECT_FALSE(options.visible);
  EXPECT_FALSE(options.focus);
  EXPECT_TRUE(options.transparent);
  EXPECT_EQ(options.url, "index.html?view=loading");
}

TEST(LoadingWindow, PhaseAndClockRule) {
  // An empty time stands for a game clock that is not known yet, which the rule must tell apart
  // from a clock that has started.
  const auto live_at = [](std::optional<double> time, bool in_game = true) {
    live::LiveOverlayState live;
    live.in_game = in_game;
    live.game_time = time;
    return live;
  };
  struct Case {
    std::optional<std::string> phase;
    live::LiveOverlayState live;
    bool active;
  };
  // The phase must be exactly GameStart or InProgress, and the clock must be absent or still at
  // zero. The InProgress row at 3 seconds is inactive even though in_game is false, so the clock
  // ends loading without waiting for that flag.
  const std::vector<Case> cases = {
      {"GameStart", live_at(0), true},          {"GameStart", live_at(0.5), false},
      {"InProgress", live_at({}, false), true}, {"InProgress", live_at(3, false), false},
      {"ChampSelect", live_at({}), false},      {"inprogress", live_at({}), false},
      {std::nullopt, live_at({}), false},       {"None", live_at({}), false},
  };
  for (const auto& c : cases) EXPECT_EQ(loading_phase_active(c.phase, c.live), c.active) << c.phase.value_or("<none>");
}

// Records every style call, as the Win32 calls would be made.
class RecordingStyles final : public platform::WindowStyleSystem {
 public:
  // Reading an unknown window through operator[] creates it with style 0, which is how child 2
  // starts without any bits.
  std::map<platform::NativeWindow, std::uint32_t> styles;
  std::map<platform::NativeWindow, std::vector<platform::NativeWindow>> children;
  // Holds the writes alone, in call order; reading a style or listing children leaves no entry.
  std::vector<std::string> calls;

  std::uint32_t extended_style(platform::NativeWindow window) override { return styles[window]; }
  void set_extended_style(platform::NativeWindow window, std::uint32_t style) override {
    styles[window] = style;
    calls.push_back("style " + std::to_string(window));
  }
  void set_window_pos(platform::NativeWindow window, std::uint32_t flags) override {
    calls.push_back("pos " + std::to_string(window) + " " + std::to_string(flags));
  }
  // The alpha argument is left unnamed and out of the log, so a change to it would not show in
  // these tests.
  void set_layered_attributes(platform::NativeWindow window, std::uint32_t key, std::uint8_t,
                              std::uint32_t flags) override {
    calls.push_back("key " + std::to_string(window) + " " + std::to_string(key) + " " + std::to_string(flags));
  }
  std::vector<platform::NativeWindow> child_windows(platform::NativeWindow window) override { return children[window]; }
  void enable_blur_behind(platform::NativeWindow window) override { calls.push_back("blur " + std::to_string(window)); }
  void set_pointer_region(platform::NativeWindow window, std::vector<platform::WindowRect> region) override {
    calls.push_back("region " + std::to_string(window) + " " + std::to_string(region.size()));
  }
};

constexpr std::uint32_t NOACTIVATE = platform::WS_EX_NOACTIVATE;
constexpr std::uint32_t LAYERED = platform::WS_EX_LAYERED;
constexpr std::uint32_t TRANSPARENT = platform::WS_EX_TRANSPARENT;

TEST(ClickThroughStyle, StepsPerMode) {
  struct Case {
    const char* name;
    ClickThroughMode mode;
    std::uint32_t before;
    std::uint32_t after;
    std::vector<std::string> calls;
    std::uint32_t child_after;  // child 2 starts without the transparent bit, child 3 with it
  };
  // The window's own style is written, and followed by a pos call, only when its bits really
  // change; unrelated bits such as 0x8 survive. The two modes swap bits: AllWindows drops LAYERED
  // and sets TRANSPARENT, ColorKey does the reverse on the top window but still makes the children
  // transparent. The key, 197121 or 0x030201, is set again even when the style already fits, and
  // the blur call comes last in every row.
  const std::vector<Case> cases = {
      {"all windows",
       ClickThroughMode::AllWindows,
       0x8,
       0x8 | NOACTIVATE | TRANSPARENT,
       {"style 1", "pos 1 55", "style 2", "blur 1"},
       TRANSPARENT},
      {"already styled",
       ClickThroughMode::AllWindows,
       NOACTIVATE | TRANSPARENT,
       NOACTIVATE | TRANSPARENT,
       {"style 2", "blur 1"},
       TRANSPARENT},
      {"layered bit dropped",
       ClickThroughMode::AllWindows,
       NOACTIVATE | LAYERED,
       NOACTIVATE | TRANSPARENT,
       {"style 1", "pos 1 55", "style 2", "blur 1"},
       TRANSPARENT},
      {"toplevel leaves children",
       ClickThroughMode::Toplevel,
       0,
       NOACTIVATE | TRANSPARENT,
       {"style 1", "pos 1 55", "blur 1"},
       0},
      {"colour key",
       ClickThroughMode::ColorKey,
       TRANSPARENT,
       NOACTIVATE | LAYERED,
       {"style 1", "pos 1 55", "key 1 197121 1", "style 2", "blur 1"},
       TRANSPARENT},
      {"colour key again",
       ClickThroughMode::ColorKey,
       NOACTIVATE | LAYERED,
       NOACTIVATE | LAYERED,
       {"key 1 197121 1", "style 2", "blur 1"},
       TRANSPARENT},
  };
  for (const auto& c : cases) {
    RecordingStyles styles;
    styles.styles[1] = c.before;
    // Child 3 already has the bit, so no row expects a "style 3" entry: a child that needs no
    // change must not be written.
    styles.styles[3] = TRANSPARENT;
    styles.children[1] = {2, 3};
    apply_click_through_style(styles, 1, c.mode);
    EXPECT_EQ(styles.styles[1], c.after) << c.name;
    EXPECT_EQ(styles.calls, c.calls) << c.name;
    EXPECT_EQ(styles.styles[2], c.child_after) << c.name;
    EXPECT_EQ(styles.styles[3], TRANSPARENT) << c.name;
  }
}

TEST(PatchNotes, AllowRule) {
  // The closing slash is part of the rule. Without it, a longer host that merely begins with the
  // same text would match too.
  const std::string prefix = "https://www.leagueoflegends.com/";
  const std::vector<std::pair<std::string, bool>> cases = {
      {"https://www.leagueoflegends.com/en-us/news/game-updates/patch-25-1-notes/", true},
      {"https://www.leagueoflegends.com/", true},
      {"https://www.leagueoflegends.com", false},
      {"https://www.leagueoflegends.co", false},
      {"http://www.leagueoflegends.com/en-us/", false},
      {"https://www.LeagueOfLegends.com/en-us/", false},
      {"https://www.leagueoflegends.com.evil.test/", false},
      {" https://www.leagueoflegends.com/", false},
      {"", false},
  };
  // The comparison is on the raw bytes from the start of the text, so a leading space, http, or
  // capitals in the host are refused even where a browser would treat the address as the same.
  for (const auto& [url, allowed] : cases) EXPECT_EQ(patch_notes_url_allowed(url, prefix), allowed) << url;
  EXPECT_EQ(patch_notes_blocked_text(config::settings::publisher_domain()),
            "blocked: only leagueoflegends.com patch notes are allowed");
  EXPECT_EQ(*parse_patch_notes_url(prefix), prefix);
  // Port 99999 is above the highest possible port, 65535, so parsing itself must fail. This checks
  // the parser's error text independently of the allow rule.
  EXPECT_TRUE(
      parse_patch_notes_url("https://www.leagueoflegends.com:99999/").error().starts_with("invalid patch notes url: "));
}

TEST(PatchNotes, Titles) {
  // A title made only of whitespace counts as missing, including the wide space U+3000. A title
  // with visible text is kept exactly as given, outer spaces included, so blankness is tested
  // without trimming the result.
  const std::vector<std::pair<std::optional<std::string>, std::string>> cases = {
      {std::nullopt, "Lumenvault \u2014 Patch Notes"},
      {"", "Lumenvault \u2014 Patch Notes"},
      {"   ", "Lumenvault \u2014 Patch Notes"},
      {"\u3000\t", "Lumenvault \u2014 Patch Notes"},
      {"  Patch 25.1  ", "  Patch 25.1  "},
  };
  for (const auto& [title, chosen] : cases) EXPECT_EQ(patch_notes_title(title), chosen) << title.value_or("<none>");
}

TEST(CardGrip, OnlyAWholeBoxOfThePageTakesThePointer) {
  struct Case {
    const char* name;
    Result<Json> answer;
    std::optional<std::vector<int>> rect;
  };
  // The answer comes from the page, so each row but the first breaks one condition: an array, of
  // four entries, all numbers, with a real area and within a sensible range. A failed query is
  // treated like a page without a grip, giving an empty region and not an error.
  const std::vector<Case> cases = {
      {"the grip's box", Json::array({150, 4, 18, 20}), std::vector<int>{150, 4, 18, 20}},
      {"no grip on the page", Json(nullptr), std::nullopt},
      {"the page could not be asked", fail("window `overlay` is closed"), std::nullopt},
      {"an empty box", Json::array({150, 4, 0, 20}), std::nullopt},
      {"three numbers", Json::array({150, 4, 18}), std::nullopt},
      {"a text among them", Json::array({150, "4", 18, 20}), std::nullopt},
      {"beyond any window", Json::array({1e9, 4, 18, 20}), std::nullopt},
  };
  for (const auto& c : cases) {
    const auto region = grip_region(c.answer);
    if (!c.rect) {
      EXPECT_TRUE(region.empty()) << c.name;
      continue;
    }
    // The assertion ends the test when the count is wrong, because the next check reads the first
    // element and would otherwise run past an empty region.
    ASSERT_EQ(region.size(), 1u) << c.name;
    EXPECT_EQ((std::vector<int>{region[0].x, region[0].y, region[0].width, region[0].height}), *c.rect) << c.name;
  }
}

}  // namespace
}  // namespace lv::windows
