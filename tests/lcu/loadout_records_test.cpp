/*
 * Holds the mode table, the import checks and the record readers to their exact results and error
 * sentences. A payload passes two stages: the reader turns JSON into a record and refuses wrong
 * shapes, then validation judges the values against the mode. Tables of cases feed both stages,
 * and the final test compares LOADOUT_MODES row by row with a JSON file. The tests share no
 * changing state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "commands/arg_kinds.h"
#include "lcu/import_records.h"
#include "lcu/loadout_modes.h"

namespace lv::lcu {
namespace {

namespace kind = commands::kind;

// Returns the Result unopened, so that a test can look at the refusal as well as at the record.
Result<ItemSetPayload> read_item_set(const std::string& text) {
  return kind::Record<ItemSetPayload>::read(Json::parse(text));
}
Result<RunePagePayload> read_rune_page(const std::string& text) {
  return kind::Record<RunePagePayload>::read(Json::parse(text));
}

// The key must match exactly: "SR", "Sr" and " sr" are unknown although "sr" exists. The map is
// compared with the one map of the mode that was found, so the refusal can name both, as in 11 and
// 12 for "sr".
TEST(LoadoutModes, ModeKeyAndMapRefusals) {
  struct Case {
    std::string key;
    std::int64_t map;
    std::string expected;  // empty: accepted
  };
  const std::vector<Case> cases = {
      {"sr", 11, ""},
      {"sr", 12, "Import blocked: mode sr targets map 11, not 12."},
      {"arena", 11, "Import blocked: mode arena targets map 30, not 11."},
      {"arena", 30, ""},
      {"classic", 453, ""},
      {"mayhemClassic", 12, ""},
      {"brawl", -1, "Import blocked: mode brawl targets map 35, not -1."},
      {"SR", 11, "Import blocked: unknown game mode."},
      {"Sr", 11, "Import blocked: unknown game mode."},
      {" sr", 11, "Import blocked: unknown game mode."},
      {"", 11, "Import blocked: unknown game mode."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key + " " + std::to_string(c.map));
    auto mode = validate_mode_key(c.key, c.map);
    if (c.expected.empty()) {
      ASSERT_TRUE(mode.ok()) << mode.error();
      // An accepted key hands back its table row, which the later import steps take the uid tag
      // from.
      EXPECT_EQ(mode->mode_key, c.key);
      EXPECT_EQ(mode->map_id, c.map);
    } else {
      ASSERT_FALSE(mode.ok());
      EXPECT_EQ(mode.error(), c.expected);
    }
  }
}

// Many payloads are wrong in more than one way, and the expected sentence shows which check comes
// first. The order fixed here is mode key, map, readiness, number of champions, champion id, then
// uid. Moving a check changes the message that a user sees for the same payload.
TEST(LoadoutModes, ItemSetChecksInOrder) {
  struct Case {
    std::string name;
    std::string payload;
    std::string expected;  // empty: accepted
  };
  const std::vector<Case> cases = {
      {"accepted", R"({"title":"T","modeKey":"sr","targetMapId":11,"uid":"LUMENVAULT_SR_1","associatedChampions":[1],"items":[3078]})", ""},
      {"mode tag", R"({"title":"T","modeKey":"mayhemClassic","targetMapId":12,"uid":"LUMENVAULT_MAYHEM_CLASSIC_222","associatedChampions":[222],"items":[3078]})", ""},
      {"unknown mode", R"({"title":"T","modeKey":"SR","targetMapId":11,"uid":"x","associatedChampions":[]})",
       "Import blocked: unknown game mode."},
      {"wrong map", R"({"title":"T","modeKey":"sr","targetMapId":12,"uid":"x","associatedChampions":[]})",
       "Import blocked: mode sr targets map 11, not 12."},
      {"map before readiness", R"({"title":"T","modeKey":"arena","targetMapId":11,"uid":"x","associatedChampions":[]})",
       "Import blocked: mode arena targets map 30, not 11."},
      {"not ready", R"({"title":"T","modeKey":"arena","targetMapId":30,"uid":"LUMENVAULT_ARENA_1","associatedChampions":[1],"items":[1]})",
       "Import blocked: mode-specific arena loadout content is not ready."},
      {"classic not ready", R"({"title":"T","modeKey":"classic","targetMapId":453,"uid":"x","associatedChampions":[]})",
       "Import blocked: mode-specific classic loadout content is not ready."},
      {"no champion", R"({"title":"T","modeKey":"sr","targetMapId":11,"uid":"x","associatedChampions":[]})",
       "Item-set import blocked: exactly one champion is required."},
      {"two champions, uid never looked at", R"({"title":"T","modeKey":"sr","targetMapId":11,"uid":"x","associatedChampions":[1,2]})",
       "Item-set import blocked: exactly one champion is required."},
      {"zero champion", R"({"title":"T","modeKey":"sr","targetMapId":11,"uid":"LUMENVAULT_SR_0","associatedChampions":[0]})",
       "Item-set import blocked: invalid champion id."},
      {"negative champion", R"({"title":"T","modeKey":"sr","targetMapId":11,"uid":"x","associatedChampions":[-3]})",
       "Item-set import blocked: invalid champion id."},
      {"uid prefix case", R"({"title":"T","modeKey":"mayhemClassic","targetMapId":12,"uid":"lumenvault_MAYHEM_CLASSIC_222","associatedChampions":[222],"items":[1]})",
       "Item-set import blocked: invalid mode-specific uid (expected LUMENVAULT_MAYHEM_CLASSIC_222)."},
      {"plain uid", R"({"title":"T","modeKey":"sr","targetMapId":11,"uid":"LUMENVAULT_1","associatedChampions":[1],"items":[1]})",
       "Item-set import blocked: invalid mode-specific uid (expected LUMENVAULT_SR_1)."},
      {"blank missing items pass", R"({"title":"T","modeKey":"sr","targetMapId":11,"uid":"LUMENVAULT_SR_1","associatedChampions":[1],"items":[1],"missingItems":["","  ","\u3000\t"]})", ""},
      {"unmapped item", R"({"title":"T","modeKey":"sr","targetMapId":11,"uid":"LUMENVAULT_SR_1","associatedChampions":[1],"items":[1],"missingItems":["", " Hextech Rocketbelt "]})",
       "Item-set import blocked: one or more recommended items could not be mapped."},
      {"empty block wins over items", R"({"title":"T","modeKey":"sr","targetMapId":11,"uid":"LUMENVAULT_SR_1","associatedChampions":[1],"blocks":[{"title":"B","items":[]}],"items":[3078]})",
       "Item-set import blocked: the set has no mapped items."},
      {"no lists at all", R"({"title":"T","modeKey":"sr","targetMapId":11,"uid":"LUMENVAULT_SR_1","associatedChampions":[1]})",
       "Item-set import blocked: the set has no mapped items."},
      {"invalid id", R"({"title":"T","modeKey":"sr","targetMapId":11,"uid":"LUMENVAULT_SR_1","associatedChampions":[1],"items":[3078,0]})",
       "Item-set import blocked: the set contains an invalid item id."},
      {"invalid id in second block", R"({"title":"T","modeKey":"sr","targetMapId":11,"uid":"LUMENVAULT_SR_1","associatedChampions":[1],"blocks":[{"title":"a","items":[1055]},{"title":"b","items":[-2]}],"items":[0]})",
       "Item-set import blocked: the set contains an invalid item id."},
      {"top-level ids ignored with blocks", R"({"title":"T","modeKey":"sr","targetMapId":11,"uid":"LUMENVAULT_SR_1","associatedChampions":[1],"blocks":[{"title":"a","items":[1055]}],"items":[0]})", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto payload = read_item_set(c.payload);
    // Values such as champion -3 or item 0 have the right type, so reading has to succeed here.
    // Refusing them is the work of the validation that follows.
    ASSERT_TRUE(payload.ok()) << payload.error();
    auto mode = validate_item_set_import(*payload);
    if (c.expected.empty()) {
      EXPECT_TRUE(mode.ok()) << mode.error();
    } else {
      ASSERT_FALSE(mode.ok());
      EXPECT_EQ(mode.error(), c.expected);
    }
  }
}

// The uid tag comes from the mode's row and is not just the key in capitals: "mayhemClassic" gives
// MAYHEM_CLASSIC with an underscore. The plain form has no tag, so it is the same in all modes.
TEST(LoadoutModes, ItemSetUids) {
  auto mode = validate_mode_key("mayhemClassic", 12);
  ASSERT_TRUE(mode.ok());
  EXPECT_EQ(mode_item_set_uid(*mode, 222), "LUMENVAULT_MAYHEM_CLASSIC_222");
  EXPECT_EQ(plain_item_set_uid(103), "LUMENVAULT_103");
}

// In object form the keys may come in any order and an unknown key such as "extra" is ignored. In
// array form the position decides: title, mode key, map, uid, champions, blocks, items, missing
// items. The last three may be left out in both forms and are then empty.
TEST(LoadoutRecords, ObjectAndArrayFormsReadAlike) {
  const auto from_object = read_item_set(
      R"({"uid":"LUMENVAULT_SR_1","title":"T","modeKey":"sr","targetMapId":11,"associatedChampions":[1],"extra":true})");
  const auto from_array = read_item_set(R"(["T","sr",11,"LUMENVAULT_SR_1",[1]])");
  // Pointers let one loop check both results without copying them; the star opens the pointer and
  // the arrow then opens the Result.
  for (const auto* read : {&from_object, &from_array}) {
    ASSERT_TRUE(read->ok()) << read->error();
    EXPECT_EQ((*read)->title, "T");
    EXPECT_EQ((*read)->mode_key, "sr");
    EXPECT_EQ((*read)->target_map_id, 11);
    EXPECT_EQ((*read)->uid, "LUMENVAULT_SR_1");
    EXPECT_EQ((*read)->associated_champions, std::vector<std::int64_t>{1});
    EXPECT_TRUE((*read)->blocks.empty());
    EXPECT_TRUE((*read)->items.empty());
    EXPECT_TRUE((*read)->missing_items.empty());
  }
  // All eight positions are filled here. Each block chooses its own form, so an array block and an
  // object block can share one list.
  const auto full = read_item_set(R"(["T","sr",11,"u",[1],[["B",[1055,2003]],{"items":[3],"title":"C"}],[7],["x"]])");
  ASSERT_TRUE(full.ok()) << full.error();
  ASSERT_EQ(full->blocks.size(), 2u);
  EXPECT_EQ(full->blocks[0].title, "B");
  EXPECT_EQ(full->blocks[0].items, (std::vector<std::int64_t>{1055, 2003}));
  EXPECT_EQ(full->blocks[1].title, "C");
  EXPECT_EQ(full->items, std::vector<std::int64_t>{7});
  EXPECT_EQ(full->missing_items, std::vector<std::string>{"x"});

  // The positions are name, mode key, map, primary style, sub style and perk ids. All six are
  // required, unlike the trailing lists of an item set.
  const auto page = read_rune_page(R"(["Lumenvault Ahri","sr",11,8100,8300,[8112,8139]])");
  ASSERT_TRUE(page.ok()) << page.error();
  EXPECT_EQ(page->name, "Lumenvault Ahri");
  EXPECT_EQ(page->primary_style_id, 8100);
  EXPECT_EQ(page->sub_style_id, 8300);
  EXPECT_EQ(page->selected_perk_ids, (std::vector<std::int64_t>{8112, 8139}));
}

// These sentences are compared in full, so a changed word, quote or number format in the reader
// fails a row.
TEST(LoadoutRecords, RefusalsAreTheReadersOwnSentences) {
  struct Case {
    // "set" selects the item set reader; any other text selects the rune page reader.
    std::string record;
    std::string payload;
    std::string expected;
  };
  // The inside of an object without its braces and without targetMapId. Each row that uses it adds
  // the map and, where needed, one more field to go wrong, so that nothing else can cause the
  // refusal.
  const std::string head = R"("title":"T","modeKey":"sr","uid":"u","associatedChampions":[1])";
  // A whole number written as 1e3 or 1.0 is still a floating point value and is refused.
  // 9223372036854775808 is one above the largest i64, so it is a wrong value and not a wrong type.
  // A null list is refused although an absent one is accepted. A short array names the full count
  // of 8 even though five elements would do, and an array with nine is refused, whereas surplus
  // object keys are not.
  const std::vector<Case> cases = {
      {"set", R"({"title":"T","modeKey":"sr","targetMapId":11,"associatedChampions":[1]})", "missing field `uid`"},
      {"set", "{" + head + R"(,"targetMapId":11.5})", "invalid type: floating point `11.5`, expected i64"},
      {"set", "{" + head + R"(,"targetMapId":"11"})", "invalid type: string \"11\", expected i64"},
      {"set", "{" + head + R"(,"targetMapId":1e3})", "invalid type: floating point `1000.0`, expected i64"},
      {"set", "{" + head + R"(,"targetMapId":null})", "invalid type: null, expected i64"},
      {"set", "{" + head + R"(,"targetMapId":9223372036854775808})", "invalid value: integer `9223372036854775808`, expected i64"},
      {"set", "{" + head + R"(,"targetMapId":11,"blocks":null})", "invalid type: null, expected a sequence"},
      {"set", "{" + head + R"(,"targetMapId":11,"items":null})", "invalid type: null, expected a sequence"},
      {"set", "{" + head + R"(,"targetMapId":11,"missingItems":"x"})", "invalid type: string \"x\", expected a sequence"},
      {"set", "{" + head + R"(,"targetMapId":11,"blocks":[{"title":"B"}]})", "missing field `items`"},
      {"set", R"(["T","sr",11,"u"])", "invalid length 4, expected struct ItemSetPayload with 8 elements"},
      {"set", R"(["T"])", "invalid length 1, expected struct ItemSetPayload with 8 elements"},
      {"set", R"(["T","sr",11,"u",[1],"x"])", "invalid type: string \"x\", expected a sequence"},
      {"set", R"(["T","sr",11,"u",[1],[["B"]]])", "invalid length 1, expected struct ItemSetBlock with 2 elements"},
      {"set", R"(["T","sr",11,"u",[1],[["B",[1],2]]])", "invalid length 3, expected fewer elements in array"},
      {"set", R"(["T","sr",11,"u",[1],[],[],[],"more"])", "invalid length 9, expected fewer elements in array"},
      {"set", R"("T")", "invalid type: string \"T\", expected struct ItemSetPayload"},
      {"page", R"(["n","sr",11,8100,8300])", "invalid length 5, expected struct RunePagePayload with 6 elements"},
      {"page", R"(["n","sr",11,8100,8300,[],1])", "invalid length 7, expected fewer elements in array"},
      {"page", R"({"name":"n","modeKey":"sr","targetMapId":11,"primaryStyleId":8100,"subStyleId":8300})",
       "missing field `selectedPerkIds`"},
      {"page", R"({"name":"n","modeKey":"sr","targetMapId":11,"primaryStyleId":8100,"subStyleId":8300,"selectedPerkIds":[1.0]})",
       "invalid type: floating point `1.0`, expected i64"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.payload);
    // Each payload in the table must be one that is refused, because error() is read without
    // asking ok() first.
    const std::string error = c.record == "set" ? read_item_set(c.payload).error() : read_rune_page(c.payload).error();
    EXPECT_EQ(error, c.expected);
  }
}

// A record that declares no field count keeps the plain "missing field" wording in array form.
struct PlainRecord {
  static constexpr const char* record_name = "PlainRecord";
  std::string label;
  // Asks for its one field by name, and the same function serves both forms: in an array the first
  // element answers the first request. A failed field ends the reading and its error is passed on
  // unchanged.
  static Result<PlainRecord> read_record(kind::RecordReader& in) {
    auto label = in.field<kind::Text>("label");
    if (!label) return std::move(label).take_error();
    return PlainRecord{*label};
  }
};

// Without a declared count the reader cannot judge the length of an array. An empty one fails only
// when the label is asked for, and the surplus "b" is ignored, where an item set with nine
// elements is refused.
TEST(LoadoutRecords, RecordsWithoutAFieldCountKeepTheirWording) {
  EXPECT_EQ(kind::Record<PlainRecord>::read(Json::array()).error(), "missing field `label`");
  auto surplus = kind::Record<PlainRecord>::read(Json::array({"a", "b"}));
  ASSERT_TRUE(surplus.ok()) << surplus.error();
  EXPECT_EQ(surplus->label, "a");
}

// The web interface builds its import targets from its own copy of the mode table; both must
// hold the same rows in the same order.
TEST(LoadoutModes, AgreesWithTheWebTable) {
  // The path is a macro that must expand to a string literal. Streaming it into the assertion
  // below shows which file could not be opened.
  std::ifstream file(LV_WEB_GAME_MODES_JSON, std::ios::binary);
  ASSERT_TRUE(file) << LV_WEB_GAME_MODES_JSON;
  std::stringstream text;
  text << file.rdbuf();
  const Json web = Json::parse(text.str());
  const Json& rows = web.at("loadoutModes");
  // Has to be fatal: the loop uses its counter as an index into LOADOUT_MODES, and a longer web
  // table would run past the end.
  ASSERT_EQ(rows.size(), LOADOUT_MODES.size());
  std::size_t index = 0;
  for (const auto& [key, row] : rows.items()) {
    // Rows are paired by position and not looked up by key, so two swapped rows fail even if their
    // contents are right.
    const LoadoutMode& native = LOADOUT_MODES[index];
    SCOPED_TRACE(key);
    EXPECT_EQ(key, native.mode_key);
    EXPECT_EQ(row.at("mode").get<std::string>(), native.mode_key);
    EXPECT_EQ(row.at("itemSetUidTag").get<std::string>(), native.uid_tag);
    EXPECT_EQ(row.at("mapId").get<std::int64_t>(), native.map_id);
    // contentReady and runes are both held to runes_ready, so the two web flags must also agree
    // with each other. Items and spells have flags of their own and may differ from it.
    EXPECT_EQ(row.at("contentReady").get<bool>(), native.runes_ready);
    EXPECT_EQ(row.at("runes").get<bool>(), native.runes_ready);
    EXPECT_EQ(row.at("items").get<bool>(), native.item_sets_ready);
    EXPECT_EQ(row.at("spells").get<bool>(), native.spells_ready);
    // The loadout row's map is the mode profile's map.
    EXPECT_EQ(web.at("profiles").at(key).at("mapId").get<std::int64_t>(), native.map_id);
    // modeOrder is an array, so this ties the native order to an explicit list and not only to the
    // order of keys in an object. It may be longer than the table, as only the positions up to the
    // last row are read.
    EXPECT_EQ(web.at("modeOrder").at(index).get<std::string>(), native.mode_key);
    ++index;
  }
}

}  // namespace
}  // namespace lv::lcu
