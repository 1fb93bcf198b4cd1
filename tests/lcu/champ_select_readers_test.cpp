// The champion-select readers and the self-test session, on small documents.
#include <gtest/gtest.h>

#include "lcu/builtin_session.h"
#include "lcu/champ_select_session.h"
#include "lcu/champ_select_status.h"

namespace lv::lcu {
namespace {

// A discarded value for actions or local_cell leaves that key out of the document. Null would not
// do, since it is a JSON value and would be written. The team is written in each case, as an empty
// array by default.
Json session_with(Json actions, Json my_team = Json::array(), Json local_cell = 0) {
  Json session = Json::object();
  if (!local_cell.is_discarded()) session["localPlayerCellId"] = local_cell;
  if (!actions.is_discarded()) session["actions"] = std::move(actions);
  session["myTeam"] = std::move(my_team);
  return session;
}

// Fields are passed as Json so that a case can give them a wrong type, such as an actor as text.
// completed and in_progress are left out when discarded; the other keys are written whatever they
// hold.
Json action(Json id, Json actor, Json type, Json completed, Json in_progress, Json champion = 0) {
  Json out = Json::object();
  out["id"] = id;
  out["actorCellId"] = actor;
  out["type"] = type;
  out["championId"] = champion;
  if (!completed.is_discarded()) out["completed"] = completed;
  if (!in_progress.is_discarded()) out["isInProgress"] = in_progress;
  return out;
}

// Tells the two builders above to omit a key, which keeps a missing key apart from one that holds
// null.
const Json MISSING = Json(Json::value_t::discarded);

// Each row puts one candidate into a session whose local cell is 2 and asks for a ban. The type
// matches in any letter case but at full length. isInProgress must be the boolean true, while
// completed rules an action out only as the boolean true, so the text "true" still gives 4. The id
// must be an integer: -7 is found, 4.0 is not.
TEST(FindLocalAction, MatchesOnlyTheLocalInProgressActionOfTheKind) {
  struct Case {
    const char* label;
    Json candidate;
    std::optional<std::int64_t> found;
  };
  const Case cases[] = {
      {"plain ban", action(4, 2, "ban", false, true), 4},
      {"upper-case type", action(4, 2, "BAN", false, true), 4},
      {"mixed-case type", action(4, 2, "Ban", MISSING, true), 4},
      {"type one letter longer", action(4, 2, "bans", false, true), std::nullopt},
      {"other kind", action(4, 2, "pick", false, true), std::nullopt},
      {"another cell", action(4, 3, "ban", false, true), std::nullopt},
      {"actor as text", action(4, "2", "ban", false, true), std::nullopt},
      {"completed", action(4, 2, "ban", true, true), std::nullopt},
      {"completed not a bool", action(4, 2, "ban", "true", true), 4},
      {"isInProgress missing", action(4, 2, "ban", false, MISSING), std::nullopt},
      {"isInProgress not a bool", action(4, 2, "ban", false, 1), std::nullopt},
      {"negative id", action(-7, 2, "ban", false, true), -7},
      {"fraction id", action(4.0, 2, "ban", false, true), std::nullopt},
  };
  for (const Case& c : cases) {
    // The local cell is passed explicitly because the table's actors are numbered around 2, not
    // around the helper's default of 0.
    const Json session = session_with(Json::array({Json::array({c.candidate})}), Json::array(), 2);
    EXPECT_EQ(local_action_id(session, "ban"), c.found) << c.label;
  }
}

// Action 1 stands directly in the outer list, not inside a round, so it is passed over though it
// would match. Rounds 2 and 3 both match and the earlier one wins.
TEST(FindLocalAction, WalksRoundsInOrderAndSkipsRoundsThatAreNoArrays) {
  const Json session = session_with(Json::array({action(1, 0, "pick", false, true), Json::array({action(2, 0, "pick", false, true)}),
                                                 Json::array({action(3, 0, "pick", false, true)})}));
  EXPECT_EQ(local_action_id(session, "pick"), 2);
  EXPECT_EQ(local_action_id(session_with(Json::object()), "pick"), std::nullopt);
  // A local cell given as the text "0" must not equal the actor's number 0.
  EXPECT_EQ(local_action_id(session_with(Json::array({Json::array({action(2, 0, "pick", false, true)})}), Json::array(), "0"),
                            "pick"),
            std::nullopt);
}

// The action itself matches in all three sessions, so the champion value alone decides. With 25 it
// is returned; null or 2.5 makes the whole action count as absent, not as one with champion 0.
TEST(LocalBanAction, NeedsAnIntegerChampion) {
  EXPECT_EQ(local_ban_action(session_with(Json::array({Json::array({action(9, 0, "ban", false, true, 25)})})), "ban")->champion_id,
            25);
  EXPECT_FALSE(local_ban_action(session_with(Json::array({Json::array({action(9, 0, "ban", false, true, nullptr)})})), "ban"));
  EXPECT_FALSE(local_ban_action(session_with(Json::array({Json::array({action(9, 0, "ban", false, true, 2.5)})})), "ban"));
}

TEST(LocalPickFromSession, LockedOnlyWhenThePickIsDoneOrTheModeHasNone) {
  // The other cell comes first, so a reader that took the first member instead of matching the
  // cell would answer 55, not 103.
  const Json team = Json::array({Json{{"cellId", 1}, {"championId", 55}}, Json{{"cellId", 0}, {"championId", 103}}});
  struct Case {
    const char* label;
    Json session;
    std::optional<std::int64_t> locked;
  };
  // The champion comes from the team entry; the actions only say whether it is final. A local pick
  // that is still open withholds it, while a completed one, or none for this cell, lets it
  // through. That is why "only a ban" gives the team's 103 and not the banned 7. Without an
  // integer local cell, or with champion 0, there is nothing to report.
  const Case cases[] = {
      {"pick completed", session_with(Json::array({Json::array({action(1, 0, "PICK", true, false, 103)})}), team), 103},
      {"hovering", session_with(Json::array({Json::array({action(1, 0, "pick", false, true, 103)})}), team), std::nullopt},
      {"no pick action of the local cell", session_with(Json::array({Json::array({action(1, 1, "pick", true, false)})}), team),
       103},
      {"only a ban", session_with(Json::array({Json::array({action(1, 0, "ban", true, false, 7)})}), team), 103},
      {"actions missing", session_with(MISSING, team), 103},
      {"actions not an array", session_with(Json("x"), team), 103},
      {"local cell missing", session_with(Json::array(), team, MISSING), std::nullopt},
      {"local cell a fraction", session_with(Json::array(), team, 0.0), std::nullopt},
      {"no champion yet", session_with(Json::array(), Json::array({Json{{"cellId", 0}, {"championId", 0}}})), std::nullopt},
      {"no member", session_with(Json::array(), Json::array({Json{{"cellId", 1}, {"championId", 5}}})), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(local_pick_from_session(c.session), c.locked) << c.label;
}

// An id must be both requested and present in one of the two teams. The visibility text is
// compared without regard to case, and a missing or non-text value does not hide a member. HIDDEN
// and VISIBLEX drop theirs, so an unknown word is treated as hidden.
TEST(SessionSummonerIds, KeepsVisibleRequestedIdsAscendingOnce) {
  Json session = Json::object();
  session["myTeam"] = Json::array({Json{{"summonerId", 3}}, Json{{"summonerId", 7}, {"nameVisibilityType", "visible"}},
                                   Json{{"summonerId", 9}, {"nameVisibilityType", "HIDDEN"}}});
  session["theirTeam"] = Json::array({Json{{"summonerId", 11}, {"nameVisibilityType", "Friend"}},
                                      Json{{"summonerId", 13}, {"nameVisibilityType", 5}},
                                      Json{{"summonerId", 15}, {"nameVisibilityType", "VISIBLEX"}}});
  // The repeated 7 comes back once and the order is by value, not by request. 0 and -2 match no
  // member.
  EXPECT_EQ(session_summoner_ids(session, {7, 3, 7, 0, -2}), (std::vector<std::int64_t>{3, 7}));
  // Asked in descending order, 11 and 13 come back ascending; 13 stays although its visibility is
  // the number 5.
  EXPECT_EQ(session_summoner_ids(session, {15, 13, 11, 9}), (std::vector<std::int64_t>{11, 13}));
  EXPECT_TRUE(session_summoner_ids(Json::object(), {3}).empty());
}

// An integer in gameData settles the matter even when it is no usable queue: 0 or -1 gives nothing
// and does not fall back to gameConfig. A fraction, a text or 18446744073709551615, which exceeds
// a signed 64-bit integer, does not count as one, so 440 from gameConfig is used.
TEST(SessionQueueId, GameDataDecidesWhenItHoldsAnInteger) {
  struct Case {
    const char* document;
    std::optional<std::int64_t> queue;
  };
  const Case cases[] = {
      {R"({"gameData":{"queue":{"id":420}},"gameConfig":{"queueId":440}})", 420},
      {R"({"gameData":{"queue":{"id":0}},"gameConfig":{"queueId":420}})", std::nullopt},
      {R"({"gameData":{"queue":{"id":-1}},"gameConfig":{"queueId":420}})", std::nullopt},
      {R"({"gameData":{"queue":{"id":420.0}},"gameConfig":{"queueId":440}})", 440},
      {R"({"gameData":{"queue":{"id":"420"}},"gameConfig":{"queueId":440}})", 440},
      {R"({"gameData":{"queue":{"id":18446744073709551615}},"gameConfig":{"queueId":440}})", 440},
      {R"({"gameConfig":{"queueId":0}})", std::nullopt},
      {R"({"gameData":{}})", std::nullopt},
      {R"([])", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(session_queue_id(Json::parse(c.document)), c.queue) << c.document;
}

// The dumps are compared as text because comparing parsed objects could miss a changed key order.
// In the second one "b" stays before "a", so raw keeps its own order too, and cell -1 is written
// as a number, not as null.
TEST(ChampSelectStatusJson, KeepsItsKeyOrderAndWritesAbsentAsNull) {
  ChampSelectStatus status;
  EXPECT_EQ(status.to_json().dump(), R"({"connected":false,"locked_champion_id":null,"cell_id":null,"queue_id":null,"raw":null})");
  status = {true, 103, -1, 420, Json{{"b", 1}, {"a", 2}}};
  EXPECT_EQ(status.to_json().dump(), R"({"connected":true,"locked_champion_id":103,"cell_id":-1,"queue_id":420,"raw":{"b":1,"a":2}})");
}

// Holds the embedded text to its exact bytes: size, CRLF line ends, no line end after the last
// brace, and a layout that survives parsing and printing again.
TEST(BuiltinSession, IsTheClientsPrettyPrintedDocument) {
  const std::string_view fixture = release_smoke_fixture();
  EXPECT_EQ(fixture.size(), 8081u);
  EXPECT_EQ(fixture.back(), '}');
  std::size_t lines = 0;
  for (std::size_t i = 0; i < fixture.size(); ++i) {
    if (fixture[i] != '\n') continue;
    ++lines;
    // Guards the look at the preceding character, since i - 1 would wrap around at the start of
    // the text.
    ASSERT_GT(i, 0u);
    EXPECT_EQ(fixture[i - 1], '\r') << "line " << lines;
  }
  EXPECT_EQ(lines, 332u);
  const Json document = Json::parse(fixture);
  std::string pretty;
  // dump(2) ends its lines with a bare line feed, so a carriage return is put before each one to
  // match the fixture. The comparison then also covers key order, number format and string
  // escapes.
  for (const char c : document.dump(2)) {
    if (c == '\n') pretty.push_back('\r');
    pretty.push_back(c);
  }
  EXPECT_EQ(pretty, fixture);
  std::vector<std::string> keys;
  for (const auto& [key, value] : document.items()) keys.push_back(key);
  // Json keeps the order it read, so sorted keys are a property of the document and not of the
  // container.
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
  EXPECT_EQ(document["myTeam"].size(), 5u);
  EXPECT_EQ(document["theirTeam"].size(), 5u);
  for (const auto& member : document["myTeam"]) EXPECT_EQ(member.size(), 23u);
}

// The local pick is not done in this session, so no champion is locked although the status is
// connected. raw must hold the whole document, not an extract.
TEST(BuiltinSession, StatusIsTheCustomGameInItsPickPhase) {
  auto status = release_smoke_champ_select_status();
  ASSERT_TRUE(status.ok()) << status.error();
  EXPECT_TRUE(status->connected);
  EXPECT_EQ(status->cell_id, 0);
  EXPECT_EQ(status->queue_id, 3140);
  EXPECT_EQ(status->locked_champion_id, std::nullopt);
  ASSERT_TRUE(status->raw);
  EXPECT_EQ(*status->raw, Json::parse(release_smoke_fixture()));
  EXPECT_EQ((*status->raw)["id"], "f1ab50d3-ad5f-4fa1-ad8a-03bea193123d");
}

// A queue that is missing, fractional or not positive becomes 420, while 450 and 440 are kept. The
// cell has no such default: -1 stays, and 3.0 or a missing key gives none. The last two rows also
// show what identifies a session: a padded sessionId will do when gameId is 0, and so will the
// fraction 0.5.
TEST(BuiltinSession, OtherFixtures) {
  struct Case {
    const char* fixture;
    std::optional<std::int64_t> queue;
    std::optional<std::int64_t> cell;
  };
  const Case cases[] = {
      {R"({"id":"x","queueId":0,"localPlayerCellId":2})", 420, 2},
      {R"({"id":"x","queueId":-5,"localPlayerCellId":-1})", 420, -1},
      {R"({"id":"x","queueId":420.5})", 420, std::nullopt},
      {R"({"id":"x"})", 420, std::nullopt},
      {R"({"gameId":7,"queueId":450,"localPlayerCellId":3.0})", 450, std::nullopt},
      {R"({"gameId":0,"sessionId":"  s  ","queueId":440})", 440, std::nullopt},
      {R"({"gameId":0.5})", 420, std::nullopt},
  };
  for (const Case& c : cases) {
    auto status = champ_select_status_from_fixture(c.fixture);
    ASSERT_TRUE(status.ok()) << c.fixture << ": " << status.error();
    EXPECT_EQ(status->queue_id, c.queue) << c.fixture;
    EXPECT_EQ(status->cell_id, c.cell) << c.fixture;
    EXPECT_EQ(status->locked_champion_id, std::nullopt);
  }
}

TEST(BuiltinSession, UnusableFixturesAreRefusedWithTheirReason) {
  const std::string no_identifier =
      "release smoke fixture has no gameId/sessionId/id; the embedded Draft pipeline would never get a lobby session "
      "and the smoke could not pass";
  for (const char* fixture : {R"({"id":" \t "})", R"({"gameId":0,"sessionId":"","id":"\u3000"})", R"({"gameId":-3})",
                              R"({"gameId":null,"id":false})", "[]"}) {
    auto status = champ_select_status_from_fixture(fixture);
    ASSERT_FALSE(status.ok()) << fixture;
    EXPECT_EQ(status.error(), no_identifier) << fixture;
  }
  auto broken = champ_select_status_from_fixture("{\"id\":");
  ASSERT_FALSE(broken.ok());
  // Only the beginning is compared, since the rest is the JSON parser's own wording.
  EXPECT_EQ(broken.error().rfind("release smoke fixture parse failed: ", 0), 0u) << broken.error();
}

}  // namespace
}  // namespace lv::lcu
