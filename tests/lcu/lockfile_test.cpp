/*
 * Checks two text readers against tables: parse_lockfile, which takes the port and password out of
 * a colon-separated lockfile, and command_line_value, which takes one option's value out of a
 * process command line. Each row pairs an input with the exact optional expected, and one
 * parameterised body per reader compares them. Rows share no changing state, so their order is
 * free and a new rule needs only a new row.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "lcu/lockfile.h"

namespace lv::lcu {
namespace {

struct LockfileCase {
  // Becomes the test's suffix, so it must be unique within its table and hold only characters that
  // GoogleTest accepts in a name.
  const char* name;
  std::string text;
  std::optional<LcuCredentials> expected;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LockfileCase.
void PrintTo(const LockfileCase& value, std::ostream* out) { *out << value.name; }

class ParseLockfile : public ::testing::TestWithParam<LockfileCase> {};

// Comparing whole optionals keeps a refused text (nullopt) apart from an accepted one with an
// empty password.
TEST_P(ParseLockfile, ReadsPortAndPassword) {
  EXPECT_EQ(parse_lockfile(GetParam().text), GetParam().expected);
}

// Fields three and four are the answer, and at least five must be present: "a:b:c:d:e:f" gives c
// and d, while four fields give nullopt. Blanks around the whole text do no harm, but blanks and
// line breaks inside a field are kept, so " 123 " comes back with both spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseLockfile,
    ::testing::Values(
        LockfileCase{"FiveFields", "LeagueClient:1234:54321:pw:https", LcuCredentials{"54321", "pw"}},
        LockfileCase{"TrailingLineFeed", "LeagueClient:1234:54321:pw:https\n", LcuCredentials{"54321", "pw"}},
        LockfileCase{"TrailingCrLf", "LeagueClient:1234:54321:pw:https\r\n", LcuCredentials{"54321", "pw"}},
        LockfileCase{"UnicodeBlanksAround", "\xE3\x80\x80 LeagueClient:1:2:3:https\xC2\xA0\xE2\x80\xA8",
                     LcuCredentials{"2", "3"}},
        LockfileCase{"FourFields", "LeagueClient:1234:54321:pw", std::nullopt},
        LockfileCase{"SixFields", "a:b:c:d:e:f", LcuCredentials{"c", "d"}},
        LockfileCase{"EmptyPassword", "LeagueClient:1:54321::https", LcuCredentials{"54321", ""}},
        LockfileCase{"FieldsNotTrimmed", "a:b: 123 : pw :https", LcuCredentials{" 123 ", " pw "}},
        LockfileCase{"Empty", "", std::nullopt},
        LockfileCase{"OnlyBlanks", " \r\n\t", std::nullopt},
        LockfileCase{"InnerLineBreakKept", "a:b:1\n2:pw:https", LcuCredentials{"1\n2", "pw"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct OptionCase {
  const char* name;
  std::string command_line;
  std::string key;
  // nullopt stands for an absent option as well as for an empty value, quoted or not.
  std::optional<std::string> expected;
};
void PrintTo(const OptionCase& value, std::ostream* out) { *out << value.name; }

class CommandLineValue : public ::testing::TestWithParam<OptionCase> {};

// An unquoted value runs to the first blank, Unicode blanks included, and a quoted one to the
// closing quote or the end of the line.
TEST_P(CommandLineValue, FindsTheOption) {
  EXPECT_EQ(command_line_value(GetParam().command_line, GetParam().key), GetParam().expected);
}

// The decoys come first on purpose: "riotclient-app-port=1111" contains "app-port=", so a search
// without the leading dashes would return 1111 instead of 54321.
const std::string CLIENT_LINE =
    "\"C:/Riot Games/League of Legends/LeagueClientUx.exe\" --riotclient-app-port=1111 "
    "--riotclient-auth-token=decoy --app-port=54321 --remoting-auth-token=s3cr3t --locale=en_US";

// Percent decoding is a single pass over the value already cut out: in "%4%41" the first percent
// lacks two hex digits and stays, then %41 becomes A, giving "%4A". Some literals are split
// because a hex escape would otherwise swallow the digit or letter after it.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineValue,
    ::testing::Values(
        OptionCase{"UnquotedPortAfterDecoy", CLIENT_LINE, "app-port", "54321"},
        OptionCase{"UnquotedToken", CLIENT_LINE, "remoting-auth-token", "s3cr3t"},
        OptionCase{"DecoyReadOnlyByItsOwnKey", CLIENT_LINE, "riotclient-app-port", "1111"},
        OptionCase{"Missing", CLIENT_LINE, "no-such-option", std::nullopt},
        OptionCase{"CaseSensitive", "--APP-PORT=1", "app-port", std::nullopt},
        OptionCase{"QuotedWithBlank", "x --remoting-auth-token=\"pass word\" --y=1", "remoting-auth-token",
                   "pass word"},
        OptionCase{"EmptyQuoted", "x --remoting-auth-token=\"\" --y=1", "remoting-auth-token", std::nullopt},
        OptionCase{"UnterminatedQuote", "x --remoting-auth-token=\"abc def", "remoting-auth-token", "abc def"},
        OptionCase{"SearchTextEndsLine", "x --app-port=", "app-port", std::nullopt},
        OptionCase{"EndsAtTab", "--app-port=123\t--x", "app-port", "123"},
        OptionCase{"EndsAtNoBreakSpace", "--app-port=123\xC2\xA0--x", "app-port", "123"},
        OptionCase{"EndsAtIdeographicSpace", "--app-port=123\xE3\x80\x80--x", "app-port", "123"},
        OptionCase{"EndsAtNarrowNoBreakSpace", "--app-port=123\xE2\x80\xAFx", "app-port", "123"},
        OptionCase{"ZeroWidthSpaceIsNotABlank", "--app-port=12\xE2\x80\x8B" "3 x", "app-port",
                   "12\xE2\x80\x8B" "3"},
        OptionCase{"FirstCharacterWhatever", "--app-port==x y", "app-port", "=x"},
        OptionCase{"FirstOccurrenceWins", "--app-port=1 --app-port=2", "app-port", "1"},
        OptionCase{"PercentHexDecodes", "--remoting-auth-token=%41bc", "remoting-auth-token", "Abc"},
        OptionCase{"PercentMixedCaseHex", "--remoting-auth-token=%4a%4A", "remoting-auth-token", "JJ"},
        OptionCase{"PercentNotHexKept", "--remoting-auth-token=%zz1", "remoting-auth-token", "%zz1"},
        OptionCase{"PercentOneHexKept", "--remoting-auth-token=%4g", "remoting-auth-token", "%4g"},
        OptionCase{"PercentTooShortKept", "--remoting-auth-token=ab%4", "remoting-auth-token", "ab%4"},
        OptionCase{"LonePercentAtEnd", "--remoting-auth-token=ab%", "remoting-auth-token", "ab%"},
        OptionCase{"PercentThenEncodedPercent", "--remoting-auth-token=%4%41", "remoting-auth-token", "%4A"},
        OptionCase{"PercentDoesNotReachPastQuotedValue", "--remoting-auth-token=\"a%4\"1 x", "remoting-auth-token",
                   "a%4"},
        OptionCase{"PercentUtf8", "--remoting-auth-token=%C3%A9", "remoting-auth-token", "\xC3\xA9"},
        OptionCase{"PercentInvalidUtf8Replaced", "--remoting-auth-token=a%FFb", "remoting-auth-token",
                   "a\xEF\xBF\xBD" "b"},
        OptionCase{"QuotedPercentDecoded", "--remoting-auth-token=\"a%20b\"", "remoting-auth-token", "a b"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lv::lcu
