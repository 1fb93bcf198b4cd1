// The current summoner, the names around it and the skin collections, against the fake client.
#include "fakes/lcu/champ_select_documents.h"
#include "lcu/collections.h"
#include "lcu/commands.h"
#include "lcu/http_client.h"
#include "lcu/summoner.h"
#include "lcu_test_support.h"

namespace lv::lcu {
namespace {

using fakes::SessionMember;
using test::invoke;
using OJson = nlohmann::ordered_json;

constexpr const char* CURRENT_SUMMONER = "/lol-summoner/v1/current-summoner";
constexpr const char* SESSION = "/lol-champ-select/v1/session";
// The number is repeated inside the two inventory paths below, so the three have to change
// together.
constexpr std::int64_t ME = 40211;
const std::string SKINS_MINIMAL = "/lol-champions/v1/inventories/40211/skins-minimal";
const std::string WARD_SKINS = "/lol-collections/v1/inventories/40211/ward-skins";

// Returns the last log message without its leading token. The final newline is removed first,
// since otherwise the search for the last line break would find it and give an empty line. Only
// the text up to the first blank is cut, because the messages contain blanks themselves: "T
// kostum: x" gives "kostum: x". An empty log gives an empty string.
std::string last_log_line(const fakes::ClientEnvironment& env) {
  std::string text = env.read_data_file("lcu-debug.log");
  if (!text.empty() && text.back() == '\n') text.pop_back();
  const std::size_t line_start = text.rfind('\n');
  std::string line = line_start == std::string::npos ? text : text.substr(line_start + 1);
  const std::size_t blank = line.find(' ');
  return blank == std::string::npos ? line : line.substr(blank + 1);
}

// Fixture for the commands run through the dispatcher. Tests set replies on the fake client, call
// a command by name and compare its JSON answer, and often the last log line too.
class Identity : public test::LcuTest {
 protected:
  // Registration happens once for the suite, before the first test, because invoke looks commands
  // up by name.
  static void SetUpTestSuite() { ASSERT_TRUE(register_commands().ok()); }

  // The lockfile is what leads the commands to the fake, so it has to be written before the first
  // call. The caller owns the returned client and must keep it in scope for as long as commands
  // should reach it.
  std::unique_ptr<fakes::FakeLeagueClient> start_running_client() {
    auto client = start_client();
    client->write_lockfile(env.wine_prefix());
    client->set_phase("ChampSelect");
    return client;
  }

  // A failed command is reported here, and the text "error" is returned so the test can go on.
  // That value equals none of the expected answers, so a failure is not mistaken for a null
  // result.
  static Json call(const char* name, Json payload = Json::object()) {
    auto answer = invoke(name, std::move(payload));
    EXPECT_TRUE(answer.ok()) << name << ": " << answer.error();
    return answer ? *answer : Json("error");
  }

  // Gives the current summoner the id ME, which the collection paths are built from.
  static void serve_me(fakes::FakeLeagueClient& client) {
    client.reply_json(CURRENT_SUMMONER, fakes::summoner_document(ME, "Ann", "EUW").dump());
  }
};

TEST_F(Identity, CurrentSummonerFromTheClient) {
  // No client has been started yet, and the answer is null rather than an error.
  EXPECT_EQ(call("get_current_summoner"), Json());
  auto client = start_running_client();
  serve_me(*client);
  EXPECT_EQ(call("get_current_summoner").dump(),
            R"({"game_name":"Ann","tag_line":"EUW","puuid":"puuid-40211","summoner_id":40211})");
  // A 404 after a good answer must give null, so the earlier summoner may not be kept and handed
  // out again.
  client->reply_json(CURRENT_SUMMONER, "{}", 404);
  EXPECT_EQ(call("get_current_summoner"), Json());
}

// Calls the reader directly, without a client, to pin how missing, empty and wrongly typed members
// differ.
TEST_F(Identity, CurrentSummonerNameRules) {
  struct Case {
    const char* document;
    const char* expected;  // nullptr: none
  };
  // displayName is used only when gameName is absent; an empty or null gameName means no summoner
  // at all. A missing or non-text tagLine becomes TR1, but an empty one stays empty. The id must
  // be an integer, so 5.0 reads as 0, and 18446744073709551615 wraps to -1 in the signed field.
  const Case cases[] = {
      {R"({"gameName":"","displayName":"Old"})", nullptr},
      {R"({"gameName":null,"displayName":"Old"})", nullptr},
      {R"({"displayName":"Old"})", R"({"game_name":"Old","tag_line":"TR1","puuid":"","summoner_id":0})"},
      {R"({"gameName":"Ann","tagLine":""})", R"({"game_name":"Ann","tag_line":"","puuid":"","summoner_id":0})"},
      {R"({"gameName":"Ann","tagLine":7,"puuid":3,"summonerId":5.0})",
       R"({"game_name":"Ann","tag_line":"TR1","puuid":"","summoner_id":0})"},
      {R"({"gameName":"Ann","summonerId":18446744073709551615})",
       R"({"game_name":"Ann","tag_line":"TR1","puuid":"","summoner_id":-1})"},
  };
  for (const Case& c : cases) {
    const auto summoner = read_current_summoner(Json::parse(c.document));
    if (c.expected == nullptr) {
      EXPECT_FALSE(summoner) << c.document;
    } else {
      ASSERT_TRUE(summoner) << c.document;
      EXPECT_EQ(summoner->to_json().dump(), c.expected) << c.document;
    }
  }
}

// The client is up and reachable, so the zero count shows that the empty list is answered before
// any lookup.
TEST_F(Identity, EmptyNameListAsksNothing) {
  auto client = start_running_client();
  EXPECT_EQ(call("resolve_summoner_names", Json{{"ids", Json::array()}}), Json::object());
  EXPECT_EQ(client->request_count(), 0u);
}

TEST_F(Identity, NamesOfVisiblePlayersInOneRequest) {
  auto client = start_running_client();
  // Of these players only 9 is hidden. Player 5 has no visibility given, 3 is "visible" in lower
  // case, and 11 sits in the other team as FRIEND; these three may be named.
  client->champ_select().set_session(fakes::champ_select_session(
      0, {}, {SessionMember{0, 0, 5}, SessionMember{1, 0, 3, "visible"}, SessionMember{2, 0, 9, "HIDDEN"}},
      {SessionMember{5, 0, 11, "FRIEND"}}));
  OJson summoners = OJson::array({fakes::summoner_document(3, "Ann", "EUW"), fakes::summoner_document(5, "Ann", ""),
                                  fakes::summoner_document(9, "Hidden", "X"), fakes::summoner_document(11, "", "")});
  // Player 11 has an empty game name, so the display name has to stand in for it.
  summoners[3]["displayName"] = "Bee";
  fakes::serve_summoners(*client, summoners);

  // The ids contain a duplicate, a negative one and the hidden 9. What is left is asked for in
  // ascending order as 3, 5, 11. Player 5 has an empty tag and is named without a "#".
  const Json names = call("resolve_summoner_names", Json{{"ids", {5, 5, 3, -1, 9, 11}}});
  EXPECT_EQ(names, (Json{{"3", "Ann#EUW"}, {"5", "Ann"}, {"11", "Bee"}}));
  std::vector<std::string> asked;
  // The command also makes other requests, such as reading the session, so only those to the names
  // endpoint are collected.
  for (const auto& request : client->requests()) {
    if (request.target.rfind("/lol-summoner/v2/", 0) == 0) asked.push_back(request.target);
  }
  // The client takes the list as a JSON array: [3,5,11], percent-encoded.
  EXPECT_EQ(asked, (std::vector<std::string>{"/lol-summoner/v2/summoners?ids=%5B3%2C5%2C11%5D"}));
}

// The fake could name player 9, so an empty answer comes from the visibility rule and not from
// missing data.
TEST_F(Identity, NamesNobodyWhenNothingIsVisibleOrOutsideChampionSelect) {
  auto client = start_running_client();
  fakes::serve_summoners(*client, OJson::array({fakes::summoner_document(9, "Hidden", "X")}));
  // No session has been set at this point, so there is no one whose visibility could be checked.
  EXPECT_EQ(call("resolve_summoner_names", Json{{"ids", {9}}}), Json::object());
  client->champ_select().set_session(fakes::champ_select_session(0, {}, {SessionMember{0, 0, 9, "HIDDEN"}}));
  EXPECT_EQ(call("resolve_summoner_names", Json{{"ids", {9}}}), Json::object());
  // An empty answer alone would not show that the hidden id stayed unsent; the request log does.
  for (const auto& request : client->requests()) EXPECT_EQ(request.target.find("/lol-summoner/v2/"), std::string::npos);
  EXPECT_EQ(call("resolve_summoner_names", Json{{"ids", {-1, 0}}}), Json::object());
}

// Guards the fake itself. If it accepted a plain comma list, the tests above would pass with a
// path form it is meant to refuse.
TEST_F(Identity, TheFakeTakesListsOnlyAsJsonArraysLikeTheClient) {
  auto client = start_running_client();
  fakes::serve_summoners(*client, OJson::array({fakes::summoner_document(3, "Ann", "EUW")}));
  // Gives -1 when there was no answer, which cannot be confused with an HTTP status.
  const auto status_of = [&](const char* target) {
    auto answer = test::run(lcu_http_get(client->port(), target, client->password()));
    return answer ? answer->status : -1L;
  };
  EXPECT_EQ(status_of("/lol-summoner/v2/summoners?ids=3,5"), 400);
  EXPECT_EQ(status_of("/lol-summoner/v2/summoners?ids=%5B3%2C5%5D"), 200);
}

// Unlike the current summoner, an empty or non-text gameName here falls back to displayName.
// Elements without an id or without a usable name are dropped, and for a repeated id the last one
// wins, so 1 ends as Dee#NA1. A document that is not a list gives an empty object.
TEST(SummonerNames, ElementRules) {
  const Json names = read_summoner_names(Json::parse(R"([
    {"summonerId":1,"gameName":"Ann","tagLine":""},
    {"summonerId":2,"gameName":"Ann","tagLine":"EUW"},
    {"summonerId":3,"gameName":"","displayName":"Bee"},
    {"summonerId":4,"gameName":"","tagLine":"","displayName":""},
    {"gameName":"NoId"},
    {"summonerId":5,"gameName":7,"displayName":"Cee"},
    {"summonerId":1,"gameName":"Dee","tagLine":"NA1"}])"));
  EXPECT_EQ(names, (Json{{"1", "Dee#NA1"}, {"2", "Ann#EUW"}, {"3", "Bee"}, {"5", "Cee"}}));
  EXPECT_EQ(read_summoner_names(Json::object()), Json::object());
  EXPECT_EQ(summoners_by_id_path({3, 5}), "/lol-summoner/v2/summoners?ids=%5B3%2C5%5D");
}

TEST_F(Identity, CollectionPathsUseTheSessionWhenTheSummonerHasNoId) {
  auto client = start_running_client();
  // A summonerId of 0 counts as no id, which sends the lookup on to the session.
  client->reply_json(CURRENT_SUMMONER, R"({"gameName":"Ann","tagLine":"EUW","summonerId":0})");
  // The local cell is 1, so ME is taken and not 7 from cell 0. The ward reply is set only on the
  // path that contains ME, so a wrong pick would not find it.
  client->champ_select().set_session(fakes::champ_select_session(1, {}, {SessionMember{0, 0, 7}, SessionMember{1, 0, ME}}));
  client->reply_json(WARD_SKINS, OJson::array({fakes::ward_skin(0, "Default Ward", true)}).dump());
  EXPECT_EQ(call("get_ward_skin_collection"), Json::parse(R"([{"id":0,"name":"Default Ward","owned":true}])"));

  // Outside champion select there is no id, and so no collection.
  client->champ_select().end();
  EXPECT_EQ(call("get_ward_skin_collection"), Json());
  EXPECT_EQ(last_log_line(env), "koleksiyon(ward): katalog ucu satir dondurmedi");
}

// The ward reply exists only under the path for 40211, so getting an array back tells that this id
// was chosen from the session.
TEST_F(Identity, SummonerIdFromTheSessionFollowsTheLocalCell) {
  auto client = start_running_client();
  client->reply_json(CURRENT_SUMMONER, R"({"gameName":"Ann"})");
  client->reply_json(WARD_SKINS, OJson::array({fakes::ward_skin(3, "Bee Ward", true)}).dump());
  struct Case {
    const char* session;
    bool found;
  };
  // Without a localPlayerCellId the match is the member that lacks a cellId too, not the one in
  // cell 0. The search stops at the first member in the local cell: if its id is 0, a second
  // member with the same cell is not tried. The other team is not searched.
  const Case cases[] = {
      {R"({"localPlayerCellId":1,"myTeam":[{"cellId":0,"summonerId":7},{"cellId":1,"summonerId":40211}]})", true},
      {R"({"myTeam":[{"cellId":0,"summonerId":7},{"summonerId":40211}]})", true},
      {R"({"localPlayerCellId":1,"myTeam":[{"cellId":1,"summonerId":0},{"cellId":1,"summonerId":40211}]})", false},
      {R"({"localPlayerCellId":1,"myTeam":[],"theirTeam":[{"cellId":1,"summonerId":40211}]})", false},
      {R"({"localPlayerCellId":1,"theirTeam":[{"cellId":1,"summonerId":40211}]})", false},
  };
  for (const Case& c : cases) {
    client->champ_select().set_session(OJson::parse(c.session));
    EXPECT_EQ(call("get_ward_skin_collection").is_array(), c.found) << c.session;
  }
}

// Entries with gaps the mapping has to fill or reject. The base skin 103000 has no isBase and must
// still be seen as base, its id being a multiple of 1000. Skin 103015 has no championId and must
// get 103, which is 103015 / 1000. The entry with id 0 is to be dropped.
OJson catalogue() {
  OJson base = fakes::skin_minimal(103000, 103, "Ahri", true);
  base.erase("isBase");
  OJson no_champion = fakes::skin_minimal(103015, 103, "Arcade Ahri", false);
  no_champion.erase("championId");
  no_champion["isBase"] = false;
  return OJson::array({base, fakes::skin_minimal(103001, 103, "Dynasty Ahri", true), no_champion,
                       fakes::skin_minimal(0, 0, "broken", true), fakes::skin_minimal(64002, 64, "Tpa Lee Sin", true)});
}

TEST_F(Identity, CollectionsMappedFromTheClientsDocuments) {
  auto client = start_running_client();
  serve_me(*client);
  client->reply_json(SKINS_MINIMAL, catalogue().dump());
  // Each entry tests one way to reach a rarity. "+64002" has no id, so its key is read as a number
  // with a sign. "skin" is no number, so the id inside the entry is used. The rarity 7 is not text
  // and becomes null.
  client->reply_json("/lol-game-data/assets/v1/skins.json",
                     R"({"103001":{"id":103001,"rarity":"kEpic"},"+64002":{"rarity":"kNoRarity"},
                         "103015":{"id":103015,"rarity":7},"skin":{"id":103000,"rarity":"kLegendary"}})");
  client->reply_json(WARD_SKINS, OJson::array({fakes::ward_skin(0, "Default Ward", true), fakes::ward_skin(-1, "x", true),
                                               fakes::ward_skin(41, "Bee Ward", false)})
                                     .dump());

  // The collection leaves out base skins but keeps skins that are not owned: three rows, of which
  // 103015 is not owned, hence 2 in the log.
  EXPECT_EQ(call("get_skin_collection"), Json::parse(R"([
    {"id":103001,"championId":103,"name":"Dynasty Ahri","owned":true,"rarity":"kEpic"},
    {"id":103015,"championId":103,"name":"Arcade Ahri","owned":false,"rarity":null},
    {"id":64002,"championId":64,"name":"Tpa Lee Sin","owned":true,"rarity":"kNoRarity"}])"));
  EXPECT_EQ(last_log_line(env), "koleksiyon(kostum): 3 katalog, 2 sahip");

  // The detailed list does the opposite: it keeps the base skin and drops 103015. That makes three
  // owned skins, each with a rarity.
  EXPECT_EQ(call("get_owned_skins_detailed"), Json::parse(R"([
    {"id":103000,"championId":103,"name":"Ahri","isBase":true,"rarity":"kLegendary"},
    {"id":103001,"championId":103,"name":"Dynasty Ahri","isBase":false,"rarity":"kEpic"},
    {"id":64002,"championId":64,"name":"Tpa Lee Sin","isBase":false,"rarity":"kNoRarity"}])"));
  EXPECT_EQ(last_log_line(env), "kostum(detay): 3 sahip, 3 rarity cozuldu");

  EXPECT_EQ(call("get_owned_skins"), Json::parse("[103000,103001,64002]"));
  EXPECT_EQ(last_log_line(env), "kostum: 3 sahip olunan");

  // Ward id 0 is valid and stays, unlike skin id 0; the ward with id -1 is dropped.
  EXPECT_EQ(call("get_ward_skin_collection"), Json::parse(R"([
    {"id":0,"name":"Default Ward","owned":true},{"id":41,"name":"Bee Ward","owned":false}])"));
  EXPECT_EQ(last_log_line(env), "koleksiyon(ward): 2 katalog, 1 sahip");
}

TEST_F(Identity, AnUnusableRarityDocumentLeavesEveryRarityNull) {
  auto client = start_running_client();
  serve_me(*client);
  client->reply_json(SKINS_MINIMAL, catalogue().dump());
  // The key "name" is no number and its entry has no id, which makes the whole document unusable.
  // So 103001 loses its rarity too, although its own entry is fine.
  client->reply_json("/lol-game-data/assets/v1/skins.json", R"({"103001":{"rarity":"kEpic"},"name":{"rarity":"kEpic"}})");
  const Json collection = call("get_skin_collection");
  // Looping over null would check nothing and pass, so the answer must first be an array.
  ASSERT_TRUE(collection.is_array());
  for (const auto& entry : collection) EXPECT_EQ(entry["rarity"], Json()) << entry.dump();
  const Json detailed = call("get_owned_skins_detailed");
  ASSERT_TRUE(detailed.is_array());
  EXPECT_EQ(last_log_line(env), "kostum(detay): 3 sahip, 0 rarity cozuldu");
}

TEST_F(Identity, OwnedSkinsFallBackToTheInventory) {
  auto client = start_running_client();
  // No summoner id anywhere: only the inventory can answer.
  client->reply_json(CURRENT_SUMMONER, R"({"gameName":"Ann"})");
  // An inventory entry without an owned member counts as owned, so 266001 is in the answer. Skin
  // 1002 is not owned and id 0 is invalid, so both are left out, while the repeated 1001 is kept
  // twice.
  OJson no_ownership = fakes::inventory_skin(266001, true);
  no_ownership.erase("owned");
  client->reply_json(SKIN_INVENTORY_PATH, OJson::array({fakes::inventory_skin(1001, true), fakes::inventory_skin(1002, false),
                                                        no_ownership, fakes::inventory_skin(1001, true),
                                                        fakes::inventory_skin(0, true)})
                                              .dump());
  EXPECT_EQ(call("get_owned_skins"), Json::parse("[1001,266001,1001]"));

  // An owned list the catalogue gives no id for falls through as well.
  serve_me(*client);
  // The catalogue does answer now, but its only skin is not owned. An empty result there still
  // leads to the inventory.
  client->reply_json(SKINS_MINIMAL, OJson::array({fakes::skin_minimal(1003, 1, "x", false)}).dump());
  EXPECT_EQ(call("get_owned_skins"), Json::parse("[1001,266001,1001]"));
}

// Each body arrives with a good status but holds no rows. The inventory gets it as well, since the
// owned skins would otherwise be answered from there.
TEST_F(Identity, AnswersThatAreNotListsReadAsNull) {
  auto client = start_running_client();
  serve_me(*client);
  for (const char* body : {R"({"skins":[]})", "[]", "null", "not json"}) {
    client->reply_json(SKINS_MINIMAL, body);
    client->reply_json(WARD_SKINS, body);
    client->reply_json(SKIN_INVENTORY_PATH, body);
    EXPECT_EQ(call("get_skin_collection"), Json()) << body;
    EXPECT_EQ(last_log_line(env), "koleksiyon(kostum): katalog ucu satir dondurmedi");
    EXPECT_EQ(call("get_owned_skins_detailed"), Json()) << body;
    EXPECT_EQ(last_log_line(env), "kostum(detay): zengin uc satir dondurmedi");
    EXPECT_EQ(call("get_owned_skins"), Json()) << body;
    EXPECT_EQ(last_log_line(env), "kostum: hicbir uc satir dondurmedi (uclar bayat olabilir)");
    EXPECT_EQ(call("get_ward_skin_collection"), Json()) << body;
    EXPECT_EQ(last_log_line(env), "koleksiyon(ward): katalog ucu satir dondurmedi");
  }
  // Only base skins: the collection is empty and so null.
  client->reply_json(SKINS_MINIMAL, OJson::array({fakes::skin_minimal(1000, 1, "Annie", true)}).dump());
  EXPECT_EQ(call("get_skin_collection"), Json());
  // The same document still gives the detailed command a row, because that command keeps base
  // skins.
  EXPECT_EQ(call("get_owned_skins_detailed"), Json::parse(R"([{"id":1000,"championId":1,"name":"Annie","isBase":true,"rarity":null}])"));
}

// The client is running and could answer, so the empty answers and the zero request count come
// from the mode alone. The names command answers with an empty object, the others with null.
TEST_F(Identity, SelfTestModeAsksNothing) {
  auto client = start_running_client();
  serve_me(*client);
  env.set("LUMENVAULT_RELEASE_SMOKE", "1");
  EXPECT_EQ(call("get_current_summoner"), Json());
  EXPECT_EQ(call("resolve_summoner_names", Json{{"ids", {1, 2}}}), Json::object());
  for (const char* name : {"get_owned_skins", "get_owned_skins_detailed", "get_skin_collection", "get_ward_skin_collection"}) {
    EXPECT_EQ(call(name), Json()) << name;
  }
  EXPECT_EQ(client->request_count(), 0u);
}

// A key that is a signed integer is the id; otherwise the id inside the entry is used. That covers
// "x", giving 9, and a key one past the int64 maximum, giving 5. An entry with a null rarity is
// skipped.
TEST(SkinRarityMap, KeysAndIds) {
  const auto map = read_skin_rarity_map(Json::parse(
      R"({"7":{"rarity":"kEpic"},"-3":{"rarity":"kRare"},"+7":{"rarity":"kLegendary"},"x":{"id":9,"rarity":"kMythic"},
          "12":{"rarity":null},"9223372036854775808":{"id":5,"rarity":"kUltimate"}})"));
  ASSERT_TRUE(map);
  // "+7" comes before "7" in key order, so "7" decides.
  EXPECT_EQ(*map, (SkinRarityMap{{7, "kEpic"}, {-3, "kRare"}, {9, "kMythic"}, {5, "kUltimate"}}));
  // Skipping the only entry leaves nothing, and an empty map is reported as no map.
  EXPECT_FALSE(read_skin_rarity_map(Json::parse(R"({"12":{"rarity":null}})")));
  EXPECT_FALSE(read_skin_rarity_map(Json::parse(R"([{"id":1,"rarity":"kEpic"}])")));
  // The lone "+" is no number and has no id beside it, so the good entry "1" is lost with it.
  EXPECT_FALSE(read_skin_rarity_map(Json::parse(R"({"1":{"rarity":"kEpic"},"+":{"rarity":"kEpic"}})")));
}

}  // namespace
}  // namespace lv::lcu
