/*
 * Feeds JSON text to the readers of the HUD payloads and compares each outcome with one expected
 * line of text. Every reader is wrapped so that a record it accepts is turned into text by the
 * matching text_of overload, while an error passes through unchanged; that way readers with
 * different result types fit into one table. The test looks up the wrapper by name, parses the
 * case's JSON and checks either the record's text or the full error text. No state is carried from
 * one case to the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>

#include "hud/commands/hud_payloads.h"

namespace lv::hud {
namespace {

namespace kind = commands::kind;

// Three outcomes, so that a value left out or null ("-") stays apart from an explicit false ("0").
std::string flag(const std::optional<bool>& value) { return value ? (*value ? "1" : "0") : "-"; }

// The digits stand in the order of the array form. "1010111-11 -" reads: cs on, skill off,
// item_value on, kda off, the next three on, relics not given, ward_reminder and jungle_route on,
// no bench corner. The stream prints a bool as 1 or 0 because boolalpha is not set.
std::string text_of(const NativeHudModulesPayload& m) {
  std::ostringstream out;
  out << m.cs << m.skill << m.item_value << m.kda << m.win_prob << m.next_item << m.objectives << flag(m.relics)
      << m.ward_reminder << m.jungle_route << " " << m.bench_corner.value_or("-");
  return out.str();
}
std::string text_of(const NativeHudNudgePayload& n) {
  return std::to_string(n.dx) + "," + std::to_string(n.dy) + "," + std::to_string(n.scale);
}
std::string text_of(const NativeHudLayoutPayload& l) {
  return text_of(l.cs) + " " + text_of(l.skill) + " " + text_of(l.tab) + " " + (l.timers ? text_of(*l.timers) : "-");
}
std::string text_of(const NativeHudBuildStep& s) { return std::to_string(s.id) + ":" + s.name; }
// Each target id ends in a semicolon, as in "1036->3031;6672;", so an empty list is still visible
// as "1001->".
std::string text_of(const NativeHudUpgrade& u) {
  std::string out = std::to_string(u.id) + "->";
  for (auto id : u.into) out += std::to_string(id) + ";";
  return out;
}
// Json writes a double in its short form with a decimal point, so 95 comes out as "95.0";
// std::to_string would give "95.000000".
std::string text_of(const NativeHudRouteStep& s) { return s.label + "@" + Json(s.est_finish_sec).dump(); }
std::string text_of(const NativeHudRelicRow& r) { return r.label + " " + std::to_string(r.augment) + std::to_string(r.picked); }
// Must stay below the overloads for the single records: the call inside finds the functions
// declared before this template, and argument-dependent lookup does not see into the unnamed
// namespace.
template <class T>
std::string text_of(const std::vector<T>& list) {
  std::string out = "[";
  for (const auto& item : list) out += text_of(item) + "|";
  return out + "]";
}

// Hides the record type behind std::function, which lets the test keep all readers in one map.
// Kind needs a static read, and its result type needs a text_of overload.
template <class Kind>
std::function<Result<std::string>(const Json&)> reader() {
  return [](const Json& value) -> Result<std::string> {
    auto read = Kind::read(value);
    if (!read) return std::move(read).take_error();
    return text_of(*read);
  };
}

TEST(HudPayloads, ReadersAcceptTheirObjectAndArrayFormsAndReferTheRest) {
  const std::map<std::string, std::function<Result<std::string>(const Json&)>> readers = {
      {"modules", reader<ModulesArg>()},
      {"nudge", reader<kind::Record<NativeHudNudgePayload>>()},
      {"layout", reader<LayoutArg>()},
      {"steps", reader<BuildStepsArg>()},
      {"upgrades", reader<UpgradesArg>()},
      {"route", reader<RouteStepsArg>()},
      {"relics", reader<RelicRowsArg>()},
  };
  struct Case {
    std::string reader;
    std::string json;
    std::string expected;  // the record's text, or "error:" and the whole error text
  };
  // Shared start of the object cases for modules. It gives the digits 1010, so differences between
  // those cases come from the fields added after it.
  const std::string mod = R"("cs":true,"skill":false,"itemValue":true,"kda":false)";
  // An array that ends early reports the index of the first missing element that has no default:
  // five elements give "invalid length 8", since indexes 5 to 7 are filled in and ward_reminder at
  // index 8 is not. A left-out scale becomes 100, but an explicit null is an error. 2147483648 is
  // one above the largest i32, while -2147483648 is the smallest and is accepted.
  const std::vector<Case> cases = {
      {"modules", "{" + mod + R"(,"wardReminder":true})", "1010111-11 -"},
      {"modules", "{" + mod + "}", "error:missing field `wardReminder`"},
      {"modules", "{" + mod + R"(,"wardReminder":false,"winProb":false,"relics":null,"benchCorner":null})", "1010011-01 -"},
      {"modules", "{" + mod + R"(,"wardReminder":false,"relics":false,"benchCorner":"Bottom-Right","x":[1]})", "1010111001 Bottom-Right"},
      {"modules", "{" + mod + R"(,"wardReminder":false,"winProb":null})", "error:invalid type: null, expected a boolean"},
      {"modules", "{" + mod + R"(,"wardReminder":false,"benchCorner":3})", "error:invalid type: integer `3`, expected a string"},
      {"modules", "[true,true,true]", "error:invalid length 3, expected struct NativeHudModulesPayload with 11 elements"},
      {"modules", "[true,true,true,true,false]", "error:invalid length 8, expected struct NativeHudModulesPayload with 11 elements"},
      {"modules", "[true,true,true,true,false,false,false,null,true]", "1111000-11 -"},
      {"modules", R"([true,true,true,true,true,true,true,true,false,false,"top-left"])", "1111111100 top-left"},
      {"modules", R"([true,true,true,true,true,true,true,true,false,false,null,1])", "error:invalid length 12, expected fewer elements in array"},
      {"modules", R"("cs")", "error:invalid type: string \"cs\", expected struct NativeHudModulesPayload"},
      {"nudge", "[12,-4]", "12,-4,100"},
      {"nudge", "[12]", "error:invalid length 1, expected struct NativeHudNudgePayload with 3 elements"},
      {"nudge", R"({"dx":1.5,"dy":0})", "error:invalid type: floating point `1.5`, expected i32"},
      {"nudge", R"({"dx":1.0,"dy":0})", "error:invalid type: floating point `1.0`, expected i32"},
      {"nudge", R"({"dx":2147483648,"dy":0})", "error:invalid value: integer `2147483648`, expected i32"},
      {"nudge", R"({"dx":-2147483648,"dy":0,"label":"x"})", "-2147483648,0,100"},
      {"nudge", R"({"dx":1,"dy":2,"scale":null})", "error:invalid type: null, expected i32"},
      {"layout", R"({"cs":[1,2],"skill":{"dx":3,"dy":4,"scale":90},"tab":[5,6],"version":3})", "1,2,100 3,4,90 5,6,100 -"},
      {"layout", R"({"cs":[1,2],"skill":[3,4],"tab":[5,6],"timers":null})", "1,2,100 3,4,100 5,6,100 -"},
      {"layout", R"([[1,2],[3,4],[5,6],[7,8,110]])", "1,2,100 3,4,100 5,6,100 7,8,110"},
      {"layout", R"({"cs":[1,2],"skill":[3,4]})", "error:missing field `tab`"},
      {"layout", R"([[1,2],[3,4],[5,6],[7,8],[9,9]])", "error:invalid length 5, expected fewer elements in array"},
      {"steps", R"([[3031,"Infinity Edge"],{"name":"Boots","id":1001}])", "[3031:Infinity Edge|1001:Boots|]"},
      {"steps", R"([["Infinity Edge",3031]])", "error:invalid type: string \"Infinity Edge\", expected i64"},
      {"steps", "[]", "[]"},
      {"steps", R"({"0":[1,"x"]})", "error:invalid type: map, expected a sequence"},
      {"upgrades", R"([{"id":1001,"into":[]},[1036,[3031,6672]]])", "[1001->|1036->3031;6672;|]"},
      {"upgrades", R"([{"id":1001,"into":null}])", "error:invalid type: null, expected a sequence"},
      {"route", R"([{"label":"Blue","estFinishSec":95},["Gromp",120.5]])", "[Blue@95.0|Gromp@120.5|]"},
      {"relics", R"([["Cosmic"],{"label":"Anvil","picked":true,"augment":true}])", "[Cosmic 00|Anvil 11|]"},
      {"relics", R"([{"label":"Cosmic","augment":"a"}])", "error:invalid type: string \"a\", expected a boolean"},
  };
  for (const auto& c : cases) {
    // Names the table row in a failure message, which would otherwise show only the two texts.
    SCOPED_TRACE(c.reader + " " + c.json);
    const auto read = readers.at(c.reader)(Json::parse(c.json));
    if (c.expected.starts_with("error:")) {
      // ASSERT comes first because error() belongs to a failed read and *read to a successful one.
      // It leaves the whole test, so the rows after a wrong outcome do not run.
      ASSERT_FALSE(read.ok()) << *read;
      EXPECT_EQ(read.error(), c.expected.substr(6));
    } else {
      ASSERT_TRUE(read.ok()) << read.error();
      EXPECT_EQ(*read, c.expected);
    }
  }
}

}  // namespace
}  // namespace lv::hud
