/*
 * Runs the item set, rune page and summoner spell imports, and the item set read-back, against a
 * fake client that keeps the written loadouts. The fixture starts the client, writes its lockfile
 * and installs the loadout store; tests then fill the store or script single replies, call a
 * command and compare its ok flag and message. Many tests also count requests, because a refused
 * import must not have written anything and the order of the checks shows in what was already
 * asked. Scripted replies take the place of the store's own answer for that method and path.
 */
#include <thread>

#include "fakes/lcu/fake_loadouts.h"
#include "lcu/commands.h"
#include "lcu_test_support.h"

namespace lv::lcu {
namespace {

using fakes::FakeLoadouts;
using fakes::ScriptedReply;
using test::invoke;
using test::LcuTest;

const std::string ITEM_SETS = "/lol-item-sets/v1/item-sets/" + std::to_string(FakeLoadouts::SUMMONER_ID) + "/sets";
constexpr const char* PAGES = "/lol-perks/v1/pages";
constexpr const char* MY_SELECTION = "/lol-champ-select/v1/session/my-selection";

// A set that passes the import checks. The uid has to match the mode and the champion, so champion
// 1 needs LUMENVAULT_SR_1. The repeated item 2003 and the empty second block are there on purpose:
// both must survive the import, and the empty block still counts as a section.
Json item_set(std::int64_t champion, const std::string& title = "Lumenvault Annie") {
  return Json{{"title", title},
              {"modeKey", "sr"},
              {"targetMapId", 11},
              {"uid", "LUMENVAULT_SR_" + std::to_string(champion)},
              {"associatedChampions", {champion}},
              {"blocks", Json::array({Json{{"title", "Start"}, {"items", {1055, 2003, 2003}}},
                                      Json{{"title", "Late"}, {"items", Json::array()}}})}};
}

// The defaults pass the mode check, in which sr belongs to map 11; tests change mode or map to be
// refused.
Json rune_page(const std::string& name = "Lumenvault Ahri", const std::string& mode = "sr", std::int64_t map = 11) {
  return Json{{"name", name},          {"modeKey", mode},       {"targetMapId", map},
              {"primaryStyleId", 8100}, {"subStyleId", 8300}, {"selectedPerkIds", {8112, 8139, 8138, 8135}}};
}

Json spells(std::int64_t first, std::int64_t second, const std::string& mode = "sr", std::int64_t map = 11) {
  return Json{{"spell1Id", first}, {"spell2Id", second}, {"modeKey", mode}, {"targetMapId", map}};
}

// The answer shape the three imports share, for refusals as well as successes.
Json action(bool ok, const std::string& message) { return Json{{"ok", ok}, {"message", message}}; }

class LoadoutImports : public LcuTest {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(register_commands().ok()); }

  // The order matters: the base fixture prepares the environment that the lockfile is written
  // into, and the loadout store attaches to a client that already exists.
  void SetUp() override {
    LcuTest::SetUp();
    client = start_client();
    ASSERT_NE(client, nullptr);
    client->write_lockfile(env.wine_prefix());
    loadouts = FakeLoadouts::install(*client);
  }

  // Returns the error as text instead of stopping, so a caller gets a value to compare in any
  // case, including inside a thread.
  Json answer(const std::string& name, Json payload) {
    auto result = invoke(name, std::move(payload));
    EXPECT_TRUE(result.ok()) << result.error();
    return result.ok() ? *result : Json("error: " + result.error());
  }

  // Counts requests other than GET, whatever their path, to show that a refusal changed nothing in
  // the client.
  std::size_t writes() const {
    std::size_t count = 0;
    for (const auto& request : client->requests()) count += request.method == "GET" ? 0 : 1;
    return count;
  }

  std::unique_ptr<fakes::FakeLeagueClient> client;
  std::shared_ptr<FakeLoadouts> loadouts;
};

// ---- item sets ----

TEST_F(LoadoutImports, ItemSetAppearsOnceAndOlderSetsAreTrimmed) {
  // The 2.50 is deliberate: parsing and writing the number again would give 2.5, so this text only
  // survives if the player's set is carried over unchanged.
  const std::string player_set = R"({"uid":"b7d5c1e0","title":"My Annie","associatedChampions":[1],"associatedMaps":[11],)"
                                 R"("blocks":[{"type":"x","items":[{"id":"3020","count":1}]}],"sortrank":2.50})";
  Json ours = Json::array();
  // Sixteen older sets, 200 to 215, come before two for champion 1: one with the same uid as the
  // import and one with the shorter LUMENVAULT_1.
  for (int i = 0; i < 16; ++i) ours.push_back(Json{{"uid", "LUMENVAULT_SR_" + std::to_string(200 + i)}});
  std::string document = R"({"timestamp":1700000000000,"itemSets":[)" + player_set + ",";
  for (const auto& entry : ours) document += entry.dump() + ",";
  document += R"({"uid":"LUMENVAULT_SR_1","title":"stale"},{"uid":"LUMENVAULT_1"}],"accountId":77})";
  loadouts->set_item_sets_text(document);

  EXPECT_EQ(answer("import_item_set", {{"set", item_set(1)}}),
            action(true, "Item set \"Lumenvault Annie\" imported (2 sections)."));

  const std::string written = loadouts->item_sets_text();
  // Checks the text rather than parsed values, so that the player's set and the members around the
  // list are shown to keep their exact spelling and order.
  EXPECT_NE(written.find(player_set), std::string::npos);
  EXPECT_EQ(written.rfind(R"({"timestamp":1700000000000,"itemSets":[)", 0), 0u);
  EXPECT_NE(written.find(R"(],"accountId":77})"), std::string::npos);
  const Json sets = Json::parse(written).at("itemSets");
  // One player set, fourteen older ones and the new one. Both sets for champion 1 are gone, and
  // 200 and 201 were trimmed from the front, so the oldest one left is 202 and the last is 215.
  ASSERT_EQ(sets.size(), 1u + 14u + 1u);
  EXPECT_EQ(sets[0].at("uid"), "b7d5c1e0");
  EXPECT_EQ(sets[1].at("uid"), "LUMENVAULT_SR_202");
  int copies = 0;
  for (const auto& entry : sets) copies += entry.value("uid", std::string()) == "LUMENVAULT_SR_1" ? 1 : 0;
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(sets.back().at("title"), "Lumenvault Annie");
  // The double 2003 is kept as its own entry, giving three items.
  EXPECT_EQ(sets.back().at("blocks")[0].at("items").size(), 3u);
  EXPECT_EQ(client->count("GET", ITEM_SETS), 1u);
  EXPECT_EQ(client->count("PUT", ITEM_SETS), 1u);
}

// A plain item list is wrapped in a single block that takes the title of the set. The message says
// "1 sections", without a singular form.
TEST_F(LoadoutImports, ItemSetWithoutBlocksCountsOneSection) {
  Json set = item_set(1);
  set.erase("blocks");
  set["items"] = {3078};
  EXPECT_EQ(answer("import_item_set", {{"set", set}}), action(true, "Item set \"Lumenvault Annie\" imported (1 sections)."));
  const Json block = Json::parse(loadouts->item_sets_text()).at("itemSets")[0].at("blocks")[0];
  EXPECT_EQ(block.at("type"), "Lumenvault Annie");
}

// An import reads the list, adds its set and writes the whole list back. The slow read makes the
// two overlap: if both could read before either wrote, the later write would erase the other's
// set.
TEST_F(LoadoutImports, TwoConcurrentImportsBothSurvive) {
  loadouts->set_item_sets_read_delay(std::chrono::milliseconds(300));
  std::vector<std::thread> windows;
  // Sized before the threads start, and each thread writes only its own element, so no lock is
  // needed.
  std::vector<Json> answers(2);
  for (int i = 0; i < 2; ++i) {
    windows.emplace_back([&, i] { answers[i] = answer("import_item_set", {{"set", item_set(i + 1)}}); });
  }
  for (auto& window : windows) window.join();
  for (const auto& result : answers) EXPECT_EQ(result.at("ok"), true) << result.dump();
  const Json sets = Json::parse(loadouts->item_sets_text()).at("itemSets");
  std::vector<std::string> uids;
  for (const auto& entry : sets) uids.push_back(entry.at("uid").get<std::string>());
  // Either import may finish first, so the uids are sorted before comparing.
  std::sort(uids.begin(), uids.end());
  EXPECT_EQ(uids, (std::vector<std::string>{"LUMENVAULT_SR_1", "LUMENVAULT_SR_2"}));
}

TEST_F(LoadoutImports, ItemSetClientFailures) {
  struct Case {
    std::string name;
    // Empty means that step succeeds with the default reply set in the loop, so a row fails at one
    // step only.
    std::optional<ScriptedReply> get;
    std::optional<ScriptedReply> put;
    std::string expected;
  };
  const std::string long_body(300, 'e');
  // A response body is added to the message only when there is one, cut to 160 characters. The
  // read failures must stay ahead of the write failures: the request log is not cleared between
  // rows, and the check for zero PUTs below counts from the start of the test.
  const std::vector<Case> cases = {
      {"get 404", ScriptedReply::answer(404, "{}"), std::nullopt, "Could not read item sets (404) - import cancelled."},
      {"get dropped", ScriptedReply::dropped(), std::nullopt, "Could not reach the League client - import cancelled."},
      {"get not json", ScriptedReply::answer(200, "{\"itemSets\":["), std::nullopt,
       "Could not read the League item-set inventory."},
      {"no list", ScriptedReply::answer(200, R"({"itemSets":{}})"), std::nullopt,
       "Could not validate the League item-set inventory."},
      {"put 500 empty", std::nullopt, ScriptedReply::answer(500, ""), "Client rejected the item-set import (500)."},
      {"put 400 long", std::nullopt, ScriptedReply::answer(400, long_body),
       "Client rejected the item-set import (400): " + long_body.substr(0, 160)},
      {"put dropped", std::nullopt, ScriptedReply::dropped(), "Could not reach the League client."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    loadouts->set_item_sets_text(R"({"itemSets":[]})");
    client->reply("GET", ITEM_SETS, c.get.value_or(ScriptedReply::answer(200, R"({"itemSets":[]})")));
    client->reply("PUT", ITEM_SETS, c.put.value_or(ScriptedReply::answer(204, "")));
    EXPECT_EQ(answer("import_item_set", {{"set", item_set(1)}}), action(false, c.expected));
    // Rows with a scripted PUT reply do send the write; only a failed read has to stop before it.
    if (c.put) continue;
    EXPECT_EQ(client->count("PUT", ITEM_SETS), 0u);
  }
}

TEST_F(LoadoutImports, ItemSetRefusedAfterTheClientAndSummonerWereFound) {
  Json set = item_set(1);
  // The uid comparison is case-sensitive, so lower case is refused.
  set["uid"] = "lumenvault_SR_1";
  EXPECT_EQ(answer("import_item_set", {{"set", set}}),
            action(false, "Item-set import blocked: invalid mode-specific uid (expected LUMENVAULT_SR_1)."));
  // The summoner was looked up once and the item sets were not read, which places the uid check
  // between those two steps.
  EXPECT_EQ(client->count("GET", "/lol-summoner/v1/current-summoner"), 1u);
  EXPECT_EQ(client->count("GET", ITEM_SETS), 0u);

  set = item_set(1);
  // One item that could not be mapped blocks the whole set; it is not imported without it.
  set["missingItems"] = {"Rabadon's Deathcap"};
  EXPECT_EQ(answer("import_item_set", {{"set", set}}),
            action(false, "Item-set import blocked: one or more recommended items could not be mapped."));
  EXPECT_EQ(writes(), 0u);
}

TEST_F(LoadoutImports, ReadBackFindsTheSetWithItsOrigin) {
  EXPECT_EQ(answer("import_item_set", {{"set", item_set(103)}}).at("ok"), true);
  const Json query = {{"championKey", 103}, {"modeKey", "sr"}, {"targetMapId", 11}};
  // The order lists distinct items: 1055, 2003, 2003 comes back as 1055, 2003.
  EXPECT_EQ(answer("read_client_item_set", query), Json::parse(R"({"order":[1055,2003],"ours":true})"));

  Json document = Json::parse(loadouts->item_sets_text());
  // The player's own set is last in the list and still goes ahead of ours. Its map and item ids
  // are text, and both must be read as numbers.
  document["itemSets"].push_back(Json::parse(
      R"({"uid":"p-1","title":"Own","associatedChampions":[103],"associatedMaps":["11"],"blocks":[{"items":[{"id":"3089"}]}]})"));
  loadouts->set_item_sets_text(document.dump());
  EXPECT_EQ(answer("read_client_item_set", query), Json::parse(R"({"order":[3089],"ours":false})"));
  EXPECT_TRUE(answer("read_client_item_set", {{"championKey", 104}, {"modeKey", "sr"}, {"targetMapId", 11}}).is_null());

  client->clear_log();
  // Map 12 does not belong to sr, so the answer is null without reading the item sets.
  EXPECT_TRUE(answer("read_client_item_set", {{"championKey", 103}, {"modeKey", "sr"}, {"targetMapId", 12}}).is_null());
  EXPECT_EQ(client->count("GET", ITEM_SETS), 0u);
}

// ---- rune pages ----

TEST_F(LoadoutImports, RunePageOverwritesTheFirstDeletablePageOfOurs) {
  // Page 5 cannot be deleted and page 6 has the prefix in lower case, so 7 is the first usable
  // one; 8 shows that the search stops there.
  loadouts->set_rune_pages(Json::parse(R"([
    {"id":5,"name":"Lumenvault locked","isDeletable":false,"current":true},
    {"id":6,"name":"lumenvault lower","isDeletable":true},
    {"id":7,"name":"Lumenvault","isDeletable":true},
    {"id":8,"name":"Lumenvault later","isDeletable":true}])"));
  EXPECT_EQ(answer("import_rune_page", {{"page", rune_page()}}),
            action(true, "Rune page \"Lumenvault Ahri\" imported to the client."));
  EXPECT_EQ(client->count("PUT", "/lol-perks/v1/pages/7"), 1u);
  EXPECT_EQ(client->count("POST", PAGES), 0u);
  EXPECT_EQ(loadouts->current_page_id(), 7);
  // The last request is the PUT itself, so the page becomes current through the "current" member
  // of its body and not by a later call. Mode and map are used for the checks only and are not
  // sent.
  const Json sent = Json::parse(client->requests().back().body);
  EXPECT_EQ(sent, Json::parse(R"({"name":"Lumenvault Ahri","primaryStyleId":8100,"subStyleId":8300,
                                  "selectedPerkIds":[8112,8139,8138,8135],"current":true})"));
  // The page is overwritten in place, at index 2 of the list.
  EXPECT_EQ(loadouts->rune_pages()[2].at("name"), "Lumenvault Ahri");
}

TEST_F(LoadoutImports, RunePageIsCreatedWhenNoneOfOursCanBeOverwritten) {
  // Each inventory fails for one reason: nothing there, not deletable, wrong case, a name one
  // letter short of the prefix, an id that is text, or isDeletable as text. In the fifth, page 9
  // would be usable, but the first match decides and its id "8" is no number, so a new page is
  // created.
  const std::vector<std::string> inventories = {
      "[]",
      R"([{"id":5,"name":"Lumenvault","isDeletable":false}])",
      R"([{"id":6,"name":"lumenvault page","isDeletable":true}])",
      R"([{"id":7,"name":"Lumenvaul","isDeletable":true}])",
      R"([{"id":"8","name":"Lumenvault A","isDeletable":true},{"id":9,"name":"Lumenvault B","isDeletable":true}])",
      R"([{"id":9,"name":"Lumenvault B","isDeletable":"true"}])",
  };
  for (const auto& inventory : inventories) {
    SCOPED_TRACE(inventory);
    loadouts->set_rune_pages(Json::parse(inventory));
    // The counts below are for one inventory, so earlier requests have to be forgotten.
    client->clear_log();
    EXPECT_EQ(answer("import_rune_page", {{"page", rune_page()}}).at("ok"), true);
    EXPECT_EQ(client->count("POST", PAGES), 1u);
    EXPECT_EQ(writes(), 1u);
    // The created page is the last in the list and must also be the selected one.
    EXPECT_EQ(loadouts->current_page_id(), loadouts->rune_pages().back().at("id").get<std::int64_t>());
  }
}

TEST_F(LoadoutImports, RunePageClientFailures) {
  struct Case {
    std::string name;
    std::optional<ScriptedReply> get;
    std::optional<ScriptedReply> post;
    std::string expected;
  };
  // The é takes two bytes and is the 160th character. A cut at 160 characters is therefore 161
  // bytes long, while a cut at 160 bytes would split the é.
  const std::string long_body = std::string(159, 'x') + "\xC3\xA9" + "tail";
  const std::vector<Case> cases = {
      {"get dropped", ScriptedReply::dropped(), std::nullopt, "Could not read rune pages \u2014 import cancelled."},
      {"get 503", ScriptedReply::answer(503, ""), std::nullopt, "Could not read rune pages (503) \u2014 import cancelled."},
      {"get not json", ScriptedReply::answer(200, "pages"), std::nullopt, "Could not read the League rune-page inventory."},
      {"get object", ScriptedReply::answer(200, "{}"), std::nullopt, "Could not validate the League rune-page inventory."},
      {"post 400 empty", std::nullopt, ScriptedReply::answer(400, ""), "Client rejected the rune import (400)."},
      {"post 400 body", std::nullopt, ScriptedReply::answer(400, long_body),
       "Client rejected the rune import (400): " + long_body.substr(0, 161)},
      {"post dropped", std::nullopt, ScriptedReply::dropped(), "Could not reach the League client."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    client->reply("GET", PAGES, c.get.value_or(ScriptedReply::answer(200, "[]")));
    client->reply("POST", PAGES, c.post.value_or(ScriptedReply::answer(200, "{}")));
    EXPECT_EQ(answer("import_rune_page", {{"page", rune_page()}}), action(false, c.expected));
  }
}

// ---- summoner spells ----

TEST_F(LoadoutImports, SummonerSpells) {
  // The spell change is accepted only while a session exists, so one is set first.
  client->champ_select().set_session(Json::parse(R"({"localPlayerCellId":0,"myTeam":[{"cellId":0}],"actions":[]})"));
  EXPECT_EQ(answer("import_summoner_spells", spells(4, 14)), action(true, "Summoner spells set in the client."));
  EXPECT_EQ(loadouts->selection(), Json::parse(R"({"spell1Id":4,"spell2Id":14})"));

  // Refused are two equal spells and an id of zero or below, in either position.
  for (const auto& [first, second] : std::vector<std::pair<std::int64_t, std::int64_t>>{{4, 4}, {0, 4}, {4, 0}, {-1, 4}}) {
    EXPECT_EQ(answer("import_summoner_spells", spells(first, second)), action(false, "Invalid summoner spell pair."));
  }
  // Still the one PATCH from the valid pair: the refused pairs were not sent.
  EXPECT_EQ(client->count("PATCH", MY_SELECTION), 1u);

  // Without a session the fake answers the PATCH by itself, and the command turns that into its
  // own message. The two cases after it replace the fake's answer with a scripted one.
  client->champ_select().end();
  EXPECT_EQ(answer("import_summoner_spells", spells(4, 14)), action(false, "You are not in champion select right now."));
  client->reply("PATCH", MY_SELECTION, ScriptedReply::answer(409, "{\"message\":\"busy\"}"));
  // Only the status is shown; the body of the rejection is left out here, unlike in the other two
  // imports.
  EXPECT_EQ(answer("import_summoner_spells", spells(4, 14)), action(false, "Client rejected the spell change (409)."));
  client->reply("PATCH", MY_SELECTION, ScriptedReply::dropped());
  EXPECT_EQ(answer("import_summoner_spells", spells(4, 14)), action(false, "Could not reach the League client."));
}

// ---- every import ----

TEST_F(LoadoutImports, ModeRefusalsComeAfterTheClientWasFound) {
  Json set = item_set(1);
  set["modeKey"] = "arena";
  set["targetMapId"] = 30;
  const std::string not_ready = "Import blocked: mode-specific arena loadout content is not ready.";
  EXPECT_EQ(answer("import_item_set", {{"set", set}}), action(false, not_ready));
  EXPECT_EQ(answer("import_rune_page", {{"page", rune_page("Lumenvault Ahri", "arena", 30)}}), action(false, not_ready));
  EXPECT_EQ(answer("import_summoner_spells", spells(4, 14, "arena", 30)), action(false, not_ready));
  // A known mode with the wrong map has its own message, and in the rune page below "SR" is
  // unknown because mode names are case-sensitive.
  EXPECT_EQ(answer("import_summoner_spells", spells(4, 14, "sr", 12)),
            action(false, "Import blocked: mode sr targets map 11, not 12."));
  EXPECT_EQ(answer("import_rune_page", {{"page", rune_page("Lumenvault Ahri", "SR", 11)}}),
            action(false, "Import blocked: unknown game mode."));
  EXPECT_EQ(writes(), 0u);

  client->stop();
  // Earlier calls found the client, so what they kept has to be dropped before the commands can
  // notice that it is gone.
  testing::reset_caches();
  const std::string none = "League client is not running.";
  EXPECT_EQ(answer("import_item_set", {{"set", set}}), action(false, none));
  EXPECT_EQ(answer("import_rune_page", {{"page", rune_page("Lumenvault Ahri", "arena", 30)}}), action(false, none));
  EXPECT_EQ(answer("import_summoner_spells", spells(4, 14, "arena", 30)), action(false, none));
}

// The client is reachable, so the zero count shows the refusal comes first. The imports say why
// they were blocked; the read-back just gives null.
TEST_F(LoadoutImports, SelfTestModeRefusesBeforeAnyRequest) {
  env.set("LUMENVAULT_RELEASE_SMOKE", "1");
  const Json blocked = action(false, "blocked: release smoke is read-only");
  EXPECT_EQ(answer("import_item_set", {{"set", item_set(1)}}), blocked);
  EXPECT_EQ(answer("import_rune_page", {{"page", rune_page()}}), blocked);
  EXPECT_EQ(answer("import_summoner_spells", spells(4, 14)), blocked);
  EXPECT_TRUE(answer("read_client_item_set", {{"championKey", 1}, {"modeKey", "sr"}, {"targetMapId", 11}}).is_null());
  EXPECT_EQ(client->request_count(), 0u);
}

TEST_F(LoadoutImports, TheDispatcherRefusesBadRecordsBeforeTheBody) {
  struct Case {
    std::string name;
    Json payload;
    std::string expected;
  };
  // A fraction is refused for an integer field and is not rounded to 11.
  Json fractional = item_set(1);
  fractional["targetMapId"] = 11.5;
  // A record may also arrive as an array of its members in order. One element is too short for the
  // eight of an item set, and a seventh is too many for a rune page.
  const std::vector<Case> cases = {
      {"import_item_set", {{"set", fractional}},
       "invalid args `set` for command `import_item_set`: invalid type: floating point `11.5`, expected i64"},
      {"import_item_set", {{"set", Json::array({"T"})}},
       "invalid args `set` for command `import_item_set`: invalid length 1, expected struct ItemSetPayload with 8 elements"},
      {"import_rune_page", {{"page", Json::array({"n", "sr", 11, 1, 2, Json::array(), 3})}},
       "invalid args `page` for command `import_rune_page`: invalid length 7, expected fewer elements in array"},
      {"import_summoner_spells", {{"spell1Id", 4}, {"spell2Id", "14"}, {"modeKey", "sr"}, {"targetMapId", 11}},
       "invalid args `spell2Id` for command `import_summoner_spells`: invalid type: string \"14\", expected i64"},
      {"read_client_item_set", {{"championKey", 1}, {"modeKey", "sr"}},
       "invalid args `targetMapId` for command `read_client_item_set`"},
  };
  for (const auto& c : cases) {
    auto result = invoke(c.name, c.payload);
    ASSERT_FALSE(result.ok()) << c.name;
    // Matches the start of the message only, so a row may leave out the end, as the one for the
    // missing targetMapId does.
    EXPECT_EQ(result.error().rfind(c.expected, 0), 0u) << result.error();
  }
  // Bad arguments are caught before a command body runs, so the client has not been contacted at
  // all.
  EXPECT_EQ(client->request_count(), 0u);
}

}  // namespace
}  // namespace lv::lcu
