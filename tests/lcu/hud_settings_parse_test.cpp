/*
 * Checks the functions that turn client text into values and back: a settings document into
 * GameHudSettings, a key binding into a virtual key code, the settings record into JSON, and a
 * game count into a match history path. The first two are driven by tables, where a row holds a
 * name, an input and the whole expected result, and one short test body runs over the rows.
 * Nothing here starts the fake client or touches the environment, so the cases share no state and
 * can run in any order.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "lcu/hud_settings.h"
#include "lcu/ranked.h"

namespace lv::lcu {
namespace {

// One row of the settings table. The name becomes part of the test name, so it has to be unique in
// the table and made of letters and digits.
struct SettingsCase {
  const char* name;
  const char* document;
  GameHudSettings expected;
};
// gtest finds this overload by argument lookup and uses it in failure output, which then shows the
// row name rather than the raw bytes of the struct.
void PrintTo(const SettingsCase& value, std::ostream* out) { *out << value.name; }

// Arguments follow the member order of GameHudSettings, and three adjacent ones are bool, so
// swapping them still compiles.
GameHudSettings settings(bool available, double scale, double minimap, bool flip, bool mirrored, bool relative,
                         std::int64_t window_mode) {
  return GameHudSettings{available, scale, minimap, flip, mirrored, relative, window_mode};
}

class ReadHudSettings : public ::testing::TestWithParam<SettingsCase> {};

// The whole record is compared, so a row also pins the defaults of members its document leaves
// out: both scales 1.0, flags false, window mode 2.
TEST_P(ReadHudSettings, ReadsMemberByMember) {
  EXPECT_EQ(read_hud_settings(Json::parse(GetParam().document)), GetParam().expected);
}

// GlobalScale is held to 0.0 through 1.0 (1.7 gives 1.0, -3 gives 0.0), while MinimapScale 0 is
// raised to 0.1 and 2 is kept. WindowMode takes integers and booleans (true gives 1); 1.5, text,
// and 9223372036854775808, one past the int64 maximum, fall back to 2. The available flag follows
// the presence of a top-level HUD member, even an empty array.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadHudSettings,
    ::testing::Values(
        SettingsCase{"ScalesClamped", R"({"HUD":{"GlobalScale":1.7,"MinimapScale":0}})",
                     settings(true, 1.0, 0.1, false, false, false, 2)},
        SettingsCase{"NegativeScaleClampsToZero", R"({"HUD":{"GlobalScale":-3}})",
                     settings(true, 0.0, 1.0, false, false, false, 2)},
        SettingsCase{"AllMembers",
                     R"({"HUD":{"GlobalScale":0.5,"MinimapScale":2,"FlipMiniMap":true,"MirroredScoreboard":true},
                         "General":{"RelativeTeamColors":true,"WindowMode":1}})",
                     settings(true, 0.5, 2.0, true, true, true, 1)},
        SettingsCase{"GeneralWithoutHud", R"({"General":{"WindowMode":0,"RelativeTeamColors":true}})",
                     settings(false, 1.0, 1.0, false, false, true, 0)},
        SettingsCase{"FractionalWindowMode", R"({"General":{"WindowMode":1.5}})",
                     settings(false, 1.0, 1.0, false, false, false, 2)},
        SettingsCase{"NegativeWindowMode", R"({"General":{"WindowMode":-1}})",
                     settings(false, 1.0, 1.0, false, false, false, -1)},
        SettingsCase{"WindowModeTrue", R"({"General":{"WindowMode":true}})",
                     settings(false, 1.0, 1.0, false, false, false, 1)},
        SettingsCase{"WindowModeFalse", R"({"General":{"WindowMode":false}})",
                     settings(false, 1.0, 1.0, false, false, false, 0)},
        SettingsCase{"WindowModeText", R"({"General":{"WindowMode":"1"}})",
                     settings(false, 1.0, 1.0, false, false, false, 2)},
        SettingsCase{"WindowModeTooLarge", R"({"General":{"WindowMode":9223372036854775808}})",
                     settings(false, 1.0, 1.0, false, false, false, 2)},
        SettingsCase{"TextScaleReadsAsOne", R"({"HUD":{"GlobalScale":"0.5","FlipMiniMap":"true"}})",
                     settings(true, 1.0, 1.0, false, false, false, 2)},
        SettingsCase{"HudOfAnyKindIsAvailable", R"({"HUD":[]})", settings(true, 1.0, 1.0, false, false, false, 2)},
        SettingsCase{"NotAnObject", R"([{"HUD":{}}])", settings(false, 1.0, 1.0, false, false, false, 2)}),
    [](const auto& info) { return std::string(info.param.name); });

struct BindingCase {
  const char* name;
  std::string binding;
  // Empty when the binding names no keyboard key this parser knows.
  std::optional<std::uint32_t> expected;
};
void PrintTo(const BindingCase& value, std::ostream* out) { *out << value.name; }

class ParseKeyBinding : public ::testing::TestWithParam<BindingCase> {};

TEST_P(ParseKeyBinding, GivesTheVirtualKey) { EXPECT_EQ(parse_key_binding(GetParam().binding), GetParam().expected); }

// Function keys map to 111 + n for n from 1 to 24: F1 is 112, F24 is 135, F0 and F25 give nothing.
// The number may carry a plus sign or leading zeros, so f+5 is 116 and F007 is 118, while a bare F
// is the letter, 70. A modifier in front is skipped, but Ctrl alone is a key. With several
// alternatives the first one decides.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseKeyBinding,
    ::testing::Values(BindingCase{"Tab", "[Tab]", 9u}, BindingCase{"ShiftF1", "[Shift][F1]", 112u},
                      BindingCase{"F24", "[F24]", 135u}, BindingCase{"F25", "[F25]", std::nullopt},
                      BindingCase{"F0", "[F0]", std::nullopt}, BindingCase{"LowerQ", "[q]", 81u},
                      BindingCase{"ShiftQ", "[Shift][q]", 81u}, BindingCase{"Digit", "[7]", 55u},
                      BindingCase{"FirstAlternative", "[Space],[Alt][F3]", 32u},
                      BindingCase{"TabOrMouseButton", "[Tab],[Button 4]", 9u},
                      BindingCase{"Empty", "", std::nullopt}, BindingCase{"Unbound", "[<Unbound>]", std::nullopt},
                      BindingCase{"NoBrackets", "Tab", 9u}, BindingCase{"PageDown", "[PageDown]", 34u},
                      BindingCase{"SignedFunctionKey", "[f+5]", 116u},
                      BindingCase{"LeadingZeros", "[F007]", 118u},
                      BindingCase{"NegativeFunctionKey", "[F-1]", std::nullopt},
                      BindingCase{"HugeFunctionKey", "[F99999999999999999999999]", std::nullopt},
                      BindingCase{"LetterF", "[F]", 70u}, BindingCase{"BlanksInside", " [ Tab ] ", 9u},
                      BindingCase{"MouseButton", "[Button 4]", std::nullopt},
                      BindingCase{"Control", "[Ctrl]", 17u}, BindingCase{"Return", "[Return]", 13u},
                      BindingCase{"Delete", "[DEL]", 46u}, BindingCase{"Escape", "[Esc]", 27u}),
    [](const auto& info) { return std::string(info.param.name); });

// Compares the dumped text, not parsed JSON, because only the text shows the key order and that
// scales are written as 1.0.
TEST(GameHudSettingsJson, KeysInRecordOrder) {
  EXPECT_EQ(GameHudSettings{}.to_json().dump(),
            R"({"available":false,"global_scale":1.0,"minimap_scale":1.0,"flip_minimap":false,)"
            R"("mirrored_scoreboard":false,"relative_team_colors":false,"window_mode":2})");
}

// The end index is the last game wanted, so a count n asks for n - 1, capped at 19: 2 gives 1, 500
// gives 19. Zero is treated like 1 and does not wrap below zero, and no count means the full
// twenty.
TEST(MatchHistoryPath, AsksForAtMostTwentyGames) {
  const std::string prefix = "/lol-match-history/v1/products/lol/current-summoner/matches?begIndex=0&endIndex=";
  EXPECT_EQ(match_history_path(std::nullopt), prefix + "19");
  EXPECT_EQ(match_history_path(0u), prefix + "0");
  EXPECT_EQ(match_history_path(1u), prefix + "0");
  EXPECT_EQ(match_history_path(2u), prefix + "1");
  EXPECT_EQ(match_history_path(20u), prefix + "19");
  EXPECT_EQ(match_history_path(500u), prefix + "19");
  EXPECT_EQ(match_history_path(4294967295u), prefix + "19");
}

}  // namespace
}  // namespace lv::lcu
