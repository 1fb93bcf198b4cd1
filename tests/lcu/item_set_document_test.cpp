/*
 * Pins down both directions of item set handling: merging one new set into a document held as
 * text, and picking a set for a champion and map out of a parsed list. The merge tests read a
 * small payload, hand it to edit_item_set_document and look at the returned text, either raw or
 * parsed again. An empty optional means there was nothing to edit or no match. The two directions
 * judge ownership by different rules, which the table in ProductTests sets side by side.
 */
#include <gtest/gtest.h>

#include "commands/arg_kinds.h"
#include "lcu/item_set_document.h"

namespace lv::lcu {
namespace {

// Goes through the record reader, so a payload has the same defaults for absent lists as one read
// from a command. A refused text marks the test as failed but still returns a default payload,
// because a fatal assertion cannot be used in a function that returns a value.
ItemSetPayload payload_from(const std::string& text) {
  auto read = commands::kind::Record<ItemSetPayload>::read(Json::parse(text));
  EXPECT_TRUE(read.ok()) << read.error();
  return read.ok() ? *read : ItemSetPayload{};
}

// Champion 1 gives uid LUMENVAULT_SR_1 and associatedChampions [1]. The title is pasted into the
// JSON unescaped, so it must not contain quotes or backslashes.
ItemSetPayload sr_set(std::int64_t champion, const std::string& title = "Lumenvault Annie") {
  return payload_from(R"({"title":")" + title + R"(","modeKey":"sr","targetMapId":11,"uid":"LUMENVAULT_SR_)" +
                      std::to_string(champion) + R"(","associatedChampions":[)" + std::to_string(champion) +
                      R"(],"items":[3078]})");
}

// Gives each entry one label, so that a single vector comparison covers both which entries remain
// and their order. The "title:" prefix keeps an entry without a text uid from passing as one that
// has it.
std::vector<std::string> uids_or_titles(const std::string& document_text) {
  std::vector<std::string> names;
  // Needs a name of its own: at() returns a reference into the document, and a temporary would be
  // gone before the loop reads it.
  const Json document = Json::parse(document_text);
  for (const auto& entry : document.at("itemSets")) {
    if (entry.contains("uid") && entry["uid"].is_string()) names.push_back(entry["uid"].get<std::string>());
    else names.push_back("title:" + entry.value("title", std::string()));
  }
  return names;
}

TEST(ItemSetDocument, ReplacesTheSameAndThePlainUidAndAppends) {
  // For champion 1 the first two entries go, one with the mode tag in its uid and one without. The
  // entry known only by its title and the player's entry stay in their order, and the new set
  // comes last.
  const std::string document =
      R"({"itemSets":[{"uid":"LUMENVAULT_SR_1","title":"A"},{"uid":"LUMENVAULT_1","title":"B"},)"
      R"({"title":"Lumenvault C"},{"uid":"mine-1","title":"D"}],"timestamp":1})";
  const auto edited = edit_item_set_document(document, sr_set(1), 1);
  ASSERT_TRUE(edited.has_value());
  EXPECT_EQ(uids_or_titles(*edited), (std::vector<std::string>{"title:Lumenvault C", "mine-1", "LUMENVAULT_SR_1"}));
  // The old entry had the same uid but the title "A", so only the title proves that it was
  // replaced.
  EXPECT_EQ(Json::parse(*edited).at("itemSets").back().at("title"), "Lumenvault Annie");
}

TEST(ItemSetDocument, TrimsTheOldestOfTheProgramsOwnSets) {
  Json sets = Json::array();
  sets.push_back(Json{{"uid", "player-first"}, {"title", "Mine"}});
  // Sixteen sets, 100 to 115, are two more than the fourteen older ones that are kept. List
  // position stands for age, so 100 and 101 go first.
  for (int i = 0; i < 16; ++i) sets.push_back(Json{{"uid", "LUMENVAULT_SR_" + std::to_string(100 + i)}});
  sets.push_back(Json{{"uid", "lumenvault_SR_1"}, {"title", "lower case"}});
  const std::string document = Json{{"itemSets", sets}}.dump();
  const auto edited = edit_item_set_document(document, sr_set(1), 1);
  ASSERT_TRUE(edited.has_value());
  const auto names = uids_or_titles(*edited);
  // The player's set, 102 to 115, the lower-case one and the new one make 17. This must be fatal,
  // since the lines below index into the list.
  ASSERT_EQ(names.size(), 1u + 14u + 1u + 1u);
  EXPECT_EQ(names.front(), "player-first");
  EXPECT_EQ(names[1], "LUMENVAULT_SR_102");  // 100 and 101 were the oldest
  EXPECT_EQ(names[15], "lumenvault_SR_1");   // not ours for the import: neither removed nor counted
  EXPECT_EQ(names.back(), "LUMENVAULT_SR_1");
}

// The boundary of the trimming: fourteen older sets plus the new one make 15 and none is dropped.
// These entries have no uid, so they are recognised by title alone.
TEST(ItemSetDocument, FourteenOlderSetsAreKept) {
  Json sets = Json::array();
  for (int i = 0; i < 14; ++i) sets.push_back(Json{{"title", "Lumenvault " + std::to_string(i)}});
  const auto edited = edit_item_set_document(Json{{"itemSets", sets}}.dump(), sr_set(1), 1);
  ASSERT_TRUE(edited.has_value());
  EXPECT_EQ(Json::parse(*edited).at("itemSets").size(), 15u);
}

TEST(ItemSetDocument, OtherEntriesAndKeysGoBackByteForByte) {
  const std::string player_set =
      R"({ "uid" : "b2c\u00e9", "title":"My \"Ahri\"",  "sortrank": 1.50, "blocks":[{"items":[{"id":"3089","count":1}]}],
           "weird": [ { } , [ ] , -0, 1E2 ] })";
  // The last value is a string holding a closing bracket and an escaped backslash just before its
  // end quote. A scan that miscounts either one would misjudge where the string or the list ends.
  const std::string document = "\r\n{ \"accountId\" : 12345678901234567890 ,\n  \"itemSets\" : [\n    " + player_set +
                               " ,\n    {\"uid\":\"LUMENVAULT_SR_1\"}\n  ] ,\n  \"timestamp\": 1.0e3, \"x\":\"]\\\\\"}\n";
  const auto edited = edit_item_set_document(document, sr_set(1), 1);
  ASSERT_TRUE(edited.has_value());
  EXPECT_NE(edited->find(player_set), std::string::npos);
  // rfind with position 0 can match only at the start, which makes this a prefix test.
  EXPECT_EQ(edited->rfind("\r\n{ \"accountId\" : 12345678901234567890 ,\n  \"itemSets\" : [", 0), 0u);
  EXPECT_NE(edited->find("] ,\n  \"timestamp\": 1.0e3, \"x\":\"]\\\\\"}\n"), std::string::npos);
  const Json parsed = Json::parse(*edited);
  ASSERT_EQ(parsed.at("itemSets").size(), 2u);
  EXPECT_EQ(parsed.at("itemSets")[1].at("uid"), "LUMENVAULT_SR_1");
  EXPECT_EQ(parsed.at("itemSets")[1].at("title"), "Lumenvault Annie");
}

TEST(ItemSetDocument, RefusesDocumentsWithoutAList) {
  // A list that is an object, absent or null, and a root that is an array, each give no result. An
  // empty list is a valid document and receives the new set.
  for (const char* document : {R"({"itemSets":{}})", R"({"sets":[]})", "[]", R"({"itemSets":null})"}) {
    EXPECT_FALSE(edit_item_set_document(document, sr_set(1), 1).has_value()) << document;
  }
  const auto empty = edit_item_set_document(R"({"itemSets":[]})", sr_set(1), 1);
  ASSERT_TRUE(empty.has_value());
  EXPECT_EQ(Json::parse(*empty).at("itemSets").size(), 1u);
}

TEST(ItemSetDocument, TheNewEntry) {
  // With blocks present the top-level item 9 appears nowhere in the entry, and the block without
  // items is kept with an empty array.
  const auto with_blocks = payload_from(
      R"({"title":"Lumenvault Zed","modeKey":"sr","targetMapId":11,"uid":"LUMENVAULT_SR_238","associatedChampions":[238],
          "blocks":[{"title":"Start","items":[1055,2003,2003]},{"title":"Late","items":[]}],"items":[9]})");
  const Json entry = build_item_set_document(with_blocks);
  EXPECT_EQ(entry.at("uid"), "LUMENVAULT_SR_238");
  EXPECT_EQ(entry.at("type"), "custom");
  EXPECT_EQ(entry.at("map"), "any");
  EXPECT_EQ(entry.at("mode"), "any");
  EXPECT_EQ(entry.at("priority"), true);
  EXPECT_EQ(entry.at("sortrank"), 0);
  EXPECT_EQ(entry.at("startedFrom"), "blank");
  EXPECT_EQ(entry.at("associatedChampions"), Json::array({238}));
  EXPECT_EQ(entry.at("associatedMaps"), Json::array({11}));
  const Json& blocks = entry.at("blocks");
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0].at("type"), "Start");
  EXPECT_EQ(blocks[0].at("recMath"), false);
  EXPECT_EQ(blocks[0].at("recStatPresets"), false);
  EXPECT_EQ(blocks[0].at("showIfSummonerSpell"), "");
  EXPECT_EQ(blocks[0].at("hideIfSummonerSpell"), "");
  // Ids become text, and the repeated 2003 stays as two entries of count 1 instead of one with
  // count 2.
  EXPECT_EQ(blocks[0].at("items"), Json::parse(R"([{"id":"1055","count":1},{"id":"2003","count":1},{"id":"2003","count":1}])"));
  EXPECT_EQ(blocks[1].at("items"), Json::array());

  // Without blocks, the top-level items form one block named after the set.
  const Json single = build_item_set_blocks(sr_set(1, "Lumenvault Annie"));
  ASSERT_EQ(single.size(), 1u);
  EXPECT_EQ(single[0].at("type"), "Lumenvault Annie");
  EXPECT_FALSE(single[0].contains("recStatPresets"));
  EXPECT_EQ(single[0].at("items"), Json::parse(R"([{"id":"3078","count":1}])"));
}

// For the import, a uid counts only with the exact prefix "LUMENVAULT_"; for the read-back,
// "lumenvault" in any case is enough, even without the underscore. Under both rules a title must
// start with "Lumenvault" in that case, and it still decides when the uid is a number or belongs
// to something else.
TEST(ItemSetDocument, ProductTests) {
  struct Case {
    const char* entry;
    bool counts_for_import;
    bool ours_for_read_back;
  };
  const Case cases[] = {
      {R"({"uid":"LUMENVAULT_SR_1"})", true, true},
      {R"({"uid":"LUMENVAULT_"})", true, true},
      {R"({"uid":"LUMENVAULT"})", false, true},
      {R"({"uid":"lumenvault_SR_1","title":"x"})", false, true},
      {R"({"uid":"lumenVaulT"})", false, true},
      {R"({"uid":"lumenvaul"})", false, false},
      {R"({"uid":7,"title":"Lumenvault"})", true, true},
      {R"({"title":"lumenvault x"})", false, false},
      {R"({"title":"Lumenvaul"})", false, false},
      {R"({"uid":"other","title":"Lumenvault build"})", true, true},
      {R"(["LUMENVAULT_SR_1"])", false, false},
  };
  for (const auto& c : cases) {
    const Json entry = Json::parse(c.entry);
    EXPECT_EQ(counts_as_product_item_set(entry), c.counts_for_import) << c.entry;
    EXPECT_EQ(is_product_item_set(entry), c.ours_for_read_back) << c.entry;
  }
}

std::optional<ClientItemSetMatch> pick(const std::string& sets, std::int64_t champion, std::int64_t map) {
  return pick_client_item_set(Json::parse(sets), champion, map);
}

// Our set is first in the list, yet the player's set is chosen.
TEST(ItemSetReadBack, ThePlayersSetBeforeOurs) {
  const std::string sets = R"([
    {"uid":"LUMENVAULT_SR_103","associatedChampions":[103],"associatedMaps":[11],"blocks":[{"items":[{"id":"1"}]}]},
    {"uid":"mine","associatedChampions":[103],"associatedMaps":[11],"blocks":[{"items":[{"id":"3020"},{"id":6655}]}]}])";
  const auto match = pick(sets, 103, 11);
  ASSERT_TRUE(match.has_value());
  EXPECT_EQ(match->order, (std::vector<std::int64_t>{3020, 6655}));
  EXPECT_FALSE(match->ours);
  EXPECT_EQ(match->to_json().dump(), R"({"order":[3020,6655],"ours":false})");
}

TEST(ItemSetReadBack, Selection) {
  struct Case {
    const char* name;
    std::string sets;
    std::optional<std::string> expected;
  };
  // In the first case "3078" and 3078 are one id and "+3006" reads as 3006, so the second block
  // adds nothing new. Zero, negative, spaced and fractional ids, entries without an id, the bare 7
  // and the block "bad" are skipped, leaving [3078,3006].
  const std::vector<Case> cases = {
      {"text and integer ids once", R"([{"uid":"LUMENVAULT_SR_1","associatedChampions":[1],"associatedMaps":[11],
          "blocks":[{"items":[{"id":"3078"},{"id":3078},{"id":"+3006"},{"id":0},{"id":"-5"},{"id":" 1"},{"id":1.5},{"x":2},7]},
                    {"items":[{"id":"3006"}]}, "bad"]}])",
       R"({"order":[3078,3006],"ours":true})"},
      {"lower-case uid is ours", R"([{"uid":"lumenvault_SR_1","associatedChampions":[1],"associatedMaps":[11],"blocks":[{"items":[{"id":"1"}]}]}])",
       R"({"order":[1],"ours":true})"},
      {"map as text matches", R"([{"associatedChampions":[1],"associatedMaps":["11"],"blocks":[{"items":[{"id":"2"}]}]}])",
       R"({"order":[2],"ours":false})"},
      {"champion as text does not", R"([{"associatedChampions":["1"],"associatedMaps":[11],"blocks":[{"items":[{"id":"2"}]}]}])",
       std::nullopt},
      {"other map", R"([{"associatedChampions":[1],"associatedMaps":[12],"blocks":[{"items":[{"id":"2"}]}]}])", std::nullopt},
      {"no usable id", R"([{"associatedChampions":[1],"associatedMaps":[11],"blocks":[{"items":[{"id":"x"}]}]}])", std::nullopt},
      {"next candidate when the first has none", R"([{"associatedChampions":[1],"associatedMaps":[11],"blocks":[]},
          {"title":"Lumenvault","associatedChampions":[1],"associatedMaps":[11],"blocks":[{"items":[{"id":"9"}]}]}])",
       R"({"order":[9],"ours":true})"},
      {"not arrays", R"([{"associatedChampions":1,"associatedMaps":[11],"blocks":[{"items":[{"id":"9"}]}]}])", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case asks for champion 1 on map 11. A map id may be stored as text, a champion id may
    // not.
    const auto match = pick(c.sets, 1, 11);
    if (!c.expected) {
      EXPECT_FALSE(match.has_value());
    } else {
      ASSERT_TRUE(match.has_value());
      EXPECT_EQ(match->to_json().dump(), *c.expected);
    }
  }
}

}  // namespace
}  // namespace lv::lcu
