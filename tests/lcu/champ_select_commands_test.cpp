// Champion select through the dispatcher against the fake client's stateful session.
#include <cstdio>
#include <cstdlib>

#include "fakes/lcu/champ_select_documents.h"
#include "lcu/builtin_session.h"
#include "lcu/commands.h"
#include "lcu_test_support.h"

namespace lv::lcu {
namespace {

using fakes::ScriptedReply;
using fakes::SessionAction;
using fakes::SessionMember;
using test::invoke;

constexpr const char* SESSION = "/lol-champ-select/v1/session";
constexpr const char* GAMEFLOW_SESSION = "/lol-gameflow/v1/session";
constexpr const char* NOT_RUNNING = "League client is not running.";
const std::string HOVERED = "Champion hovered \xE2\x80\x94 lock it in yourself when ready.";
// The bytes E2 80 94 are an em dash in UTF-8. The space behind them also ends the hex escape: a
// `c` directly after \x94 would be read as one more hex digit.
const std::string PREVIEWED = "Ban previewed \xE2\x80\x94 click again to confirm.";
constexpr const char* LOCKED = "Ban locked in the client.";
constexpr const char* PREVIEW_CHANGED =
    "Ban preview changed or was not confirmed. Preview this champion again before locking.";
constexpr const char* NO_PICK_TURN = "No active pick action is available right now (not your pick turn).";
constexpr const char* NO_BAN_TURN = "No ban action is available right now (not your ban turn).";

// Tests compare the whole object, so an answer with an extra or missing key fails as well as one
// with a wrong text.
Json outcome(bool ok, const std::string& message) { return Json{{"ok", ok}, {"message", message}}; }

// Local cell 2: a finished ban round, then its ban in progress (action 12), then its pick (action 20).
Json ban_phase_session(std::int64_t ban_champion = 0) {
  // An action lists its id, cell, kind, champion, completed and in-progress flags. Tests reach the
  // local ban as actions[1][0], so the order of rounds matters. A non-zero `ban_champion` stands
  // for a champion already previewed in the client.
  return fakes::champ_select_session(
      2,
      {{SessionAction{1, 0, "ban", 157, true, false}, SessionAction{2, 5, "ban", 238, true, false}},
       {SessionAction{12, 2, "ban", ban_champion, false, true}, SessionAction{13, 7, "ban", 0, false, true}},
       {SessionAction{20, 2, "pick", 0, false, false}}},
      {SessionMember{0, 0, 1001}, SessionMember{2, 0, 1002}}, {SessionMember{5, 0, 2001, "HIDDEN"}});
}

// Local cell 2 in its pick turn (action 20), bans done.
Json pick_phase_session() {
  // The finished ban of champion 90 stays in the session on purpose: a lock request for 90 must
  // not mistake it for an open ban.
  return fakes::champ_select_session(
      2, {{SessionAction{12, 2, "ban", 90, true, false}}, {SessionAction{20, 2, "pick", 0, false, true}}},
      {SessionMember{0, 64, 1001}, SessionMember{2, 0, 1002}});
}

// The pointer leads into `session`, so the caller has to keep that document alive while using it.
// Null when no round holds the id.
const Json* session_action(const Json& session, std::int64_t id) {
  for (const auto& round : session["actions"]) {
    for (const auto& action : round) {
      if (action["id"] == id) return &action;
    }
  }
  return nullptr;
}

class ChampSelect : public test::LcuTest {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(register_commands().ok()); }

  // The lockfile under the test's wine prefix is how the commands find the fake client; without it
  // they answer that no client is running. The caller keeps the returned pointer for as long as
  // the client should answer.
  std::unique_ptr<fakes::FakeLeagueClient> start_running_client() {
    auto client = start_client();
    client->write_lockfile(env.wine_prefix());
    client->set_phase("ChampSelect");
    return client;
  }

  // A refusal by the command is still a successful call whose answer has ok set to false. The
  // check here fails only when the dispatcher itself reports an error, and the null Json returned
  // then fails the caller's comparison too.
  static Json act(const char* name, std::int64_t champion_id) {
    auto answer = invoke(name, Json{{"championId", champion_id}});
    EXPECT_TRUE(answer.ok()) << name << ": " << answer.error();
    return answer ? *answer : Json();
  }

  static Json status() {
    auto answer = invoke("get_champ_select_status");
    EXPECT_TRUE(answer.ok()) << answer.error();
    return answer ? *answer : Json();
  }

  // Counts the requests that could change something in the client, that is, those with a method
  // other than GET.
  static std::size_t writes(const fakes::FakeLeagueClient& client) {
    std::size_t n = 0;
    for (const auto& request : client.requests()) n += request.method != "GET" ? 1 : 0;
    return n;
  }
};

TEST_F(ChampSelect, StatusReadsTheSessionAndTheQueue) {
  auto client = start_running_client();
  client->champ_select().set_session(pick_phase_session());
  client->reply_json(GAMEFLOW_SESSION, R"({"phase":"ChampSelect","gameData":{"queue":{"id":420}}})");
  const Json answer = status();
  EXPECT_EQ(answer["connected"], true);
  // A default Json is null. The local pick, action 20, is in progress and not completed, so
  // nothing counts as locked.
  EXPECT_EQ(answer["locked_champion_id"], Json());
  EXPECT_EQ(answer["cell_id"], 2);
  EXPECT_EQ(answer["queue_id"], 420);
  EXPECT_EQ(answer["raw"], *client->champ_select().session());
  std::vector<std::string> keys;
  for (const auto& [key, value] : answer.items()) keys.push_back(key);
  // The order of the keys is part of the answer: sorted by name, cell_id would come first.
  EXPECT_EQ(keys, (std::vector<std::string>{"connected", "locked_champion_id", "cell_id", "queue_id", "raw"}));
}

TEST_F(ChampSelect, StatusOfASessionWhereTheLocalPlayerHasNoAction) {
  auto client = start_running_client();
  // A mode that hands out champions: only the other cells act.
  client->champ_select().set_session(fakes::champ_select_session(
      3, {{SessionAction{1, 0, "pick", 21, true, false}}}, {SessionMember{0, 21}, SessionMember{3, 777}}));
  // The queue id under gameData is a string and so unusable, which makes the status fall back to
  // gameConfig.queueId, 450.
  client->reply_json(GAMEFLOW_SESSION, R"({"gameData":{"queue":{"id":"x"}},"gameConfig":{"queueId":450}})");
  const Json answer = status();
  EXPECT_EQ(answer["connected"], true);
  // With no action for cell 3, the locked champion comes from that cell's entry in the team list.
  EXPECT_EQ(answer["locked_champion_id"], 777);
  EXPECT_EQ(answer["cell_id"], 3);
  EXPECT_EQ(answer["queue_id"], 450);
}

TEST_F(ChampSelect, StatusWithoutALocalCellStillCarriesTheSession) {
  auto client = start_running_client();
  Json session = pick_phase_session();
  // Without the local cell neither the cell nor a locked champion can be told, but the queue and
  // the raw session do not depend on it.
  session.erase("localPlayerCellId");
  client->champ_select().set_session(session);
  client->reply_json(GAMEFLOW_SESSION, R"({"gameData":{"queue":{"id":440}}})");
  const Json answer = status();
  EXPECT_EQ(answer["cell_id"], Json());
  EXPECT_EQ(answer["locked_champion_id"], Json());
  EXPECT_EQ(answer["queue_id"], 440);
  EXPECT_EQ(answer["raw"], session);
}

TEST_F(ChampSelect, StatusOutsideChampionSelectAndWithoutClient) {
  const Json empty = ChampSelectStatus{}.to_json();
  const Json connected_only = ChampSelectStatus{true, {}, {}, {}, {}}.to_json();
  // No client has been started yet, so this first poll must give the fully empty status.
  EXPECT_EQ(status(), empty);

  auto client = start_running_client();
  EXPECT_EQ(status(), connected_only);  // the fake answers 404 outside champion select
  struct Case {
    ScriptedReply reply;
    Json expected;
  };
  // A server error, a redirect or a dropped connection counts as not connected. A 401, or a 200
  // whose body is no usable session, still proves that a client answered, so connected stays true
  // and the other fields stay null.
  const Case cases[] = {
      {ScriptedReply::answer(500, "{}"), empty},
      {ScriptedReply::answer(302, ""), empty},
      {ScriptedReply::dropped(), empty},
      {ScriptedReply::answer(401, "{}"), connected_only},
      {ScriptedReply::answer(200, "{}"), connected_only},
      {ScriptedReply::answer(200, "[1]"), connected_only},
      {ScriptedReply::answer(200, "not json"), connected_only},
  };
  for (const Case& c : cases) {
    client->reply("GET", SESSION, c.reply);
    EXPECT_EQ(status(), c.expected) << c.reply.status << " " << c.reply.body;
  }
  // The queue is looked up only once a session has been read, and none of the polls above got that
  // far.
  EXPECT_EQ(client->count("GET", GAMEFLOW_SESSION), 0u);
}

TEST_F(ChampSelect, QueueIdIsReadAboutEveryTenSeconds) {
  auto client = start_running_client();
  client->champ_select().set_session(pick_phase_session());
  client->reply_json(GAMEFLOW_SESSION, R"({"gameData":{"queue":{"id":420}}})");
  EXPECT_EQ(status()["queue_id"], 420);
  // The queue changes at once, so an answer of 420 from here on can only come from the remembered
  // value.
  client->reply_json(GAMEFLOW_SESSION, R"({"gameData":{"queue":{"id":440}}})");
  clock.advance(std::chrono::milliseconds(5000));
  EXPECT_EQ(status()["queue_id"], 420);
  clock.advance(std::chrono::milliseconds(4999));
  EXPECT_EQ(status()["queue_id"], 420);
  EXPECT_EQ(client->count("GET", GAMEFLOW_SESSION), 1u);
  // 5000 + 4999 = 9999 ms still used the remembered queue; this last millisecond completes the ten
  // seconds and brings the second read.
  clock.advance(std::chrono::milliseconds(1));
  EXPECT_EQ(status()["queue_id"], 440);
  EXPECT_EQ(client->count("GET", GAMEFLOW_SESSION), 2u);

  // A failed read is remembered as no queue for the same time.
  client->reply_json(GAMEFLOW_SESSION, "{}", 404);
  clock.advance(std::chrono::seconds(10));
  EXPECT_EQ(status()["queue_id"], Json());
  client->reply_json(GAMEFLOW_SESSION, R"({"gameData":{"queue":{"id":440}}})");
  // Nine seconds after the failed read the working reply is not asked for yet: the count stays at
  // 3, made of two good reads and the failed one.
  clock.advance(std::chrono::seconds(9));
  EXPECT_EQ(status()["queue_id"], Json());
  EXPECT_EQ(client->count("GET", GAMEFLOW_SESSION), 3u);
}

// A poisoned cache stays poisoned for the rest of its process, so the case runs in a child.
TEST_F(ChampSelect, PoisonedQueueCacheReadsTheGameFlowEveryPoll) {
  // This style starts the test binary again for the child instead of carrying on from a bare fork,
  // so the child does not inherit a process with half its threads missing.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child reports through stderr because that is the text EXPECT_EXIT matches, and _Exit ends
  // it without running destructors or the rest of the test. Two polls at the same clock time give
  // two reads here, where a working cache would give one.
  EXPECT_EXIT(
      {
        auto client = start_running_client();
        client->champ_select().set_session(pick_phase_session());
        client->reply_json(GAMEFLOW_SESSION, R"({"gameData":{"queue":{"id":420}}})");
        testing::poison_champ_select_queue_cache();
        const Json first = status()["queue_id"];
        const Json second = status()["queue_id"];
        const std::size_t reads = client->count("GET", GAMEFLOW_SESSION);
        std::fprintf(stderr, "queue=%s,%s reads=%zu\n", first.dump().c_str(), second.dump().c_str(), reads);
        std::fflush(stderr);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "queue=420,420 reads=2\n");
}

TEST_F(ChampSelect, HoverShowsThePickWithoutLockingIt) {
  auto client = start_running_client();
  client->champ_select().set_session(pick_phase_session());
  EXPECT_EQ(act("hover_champion", 103), outcome(true, HOVERED));
  const auto requests = client->requests();
  const auto patch = std::find_if(requests.begin(), requests.end(), [](const auto& r) { return r.method == "PATCH"; });
  ASSERT_NE(patch, requests.end());
  EXPECT_EQ(patch->target, "/lol-champ-select/v1/session/actions/20");
  // The body names the champion and nothing else; a completed flag in it would turn the hover into
  // a lock.
  EXPECT_EQ(patch->body, R"({"championId":103})");
  EXPECT_EQ(patch->content_type, "application/json");
  // The PATCH is the single write, so no request to complete the action followed it.
  EXPECT_EQ(writes(*client), 1u);

  const Json session = *client->champ_select().session();
  EXPECT_EQ((*session_action(session, 20))["championId"], 103);
  EXPECT_EQ((*session_action(session, 20))["completed"], false);
  // The second team entry is the local cell 2; entries are found by position here, not by cell
  // number.
  EXPECT_EQ(session["myTeam"][1]["championId"], 103);
  // The client shows the hovered champion on the team, yet nothing is locked.
  EXPECT_EQ(status()["locked_champion_id"], Json());
}

TEST_F(ChampSelect, HoverSendsAnyChampionValue) {
  auto client = start_running_client();
  client->champ_select().set_session(pick_phase_session());
  // Picks have no lower bound: 0 and -4 go out as given, while the ban commands refuse anything
  // below 1.
  EXPECT_EQ(act("hover_champion", 0), outcome(true, HOVERED));
  EXPECT_EQ(act("hover_champion", -4), outcome(true, HOVERED));
  std::vector<std::string> bodies;
  for (const auto& request : client->requests()) {
    if (request.method == "PATCH") bodies.push_back(request.body);
  }
  EXPECT_EQ(bodies, (std::vector<std::string>{R"({"championId":0})", R"({"championId":-4})"}));
}

TEST_F(ChampSelect, BanPreviewThenLock) {
  auto client = start_running_client();
  client->champ_select().set_session(ban_phase_session());
  // Champion 12 and action 12 share a number by chance; the action id appears in the request path
  // and the champion id in the body.
  EXPECT_EQ(act("hover_ban", 12), outcome(true, PREVIEWED));
  EXPECT_EQ((*session_action(*client->champ_select().session(), 12))["championId"], 12);
  EXPECT_EQ(act("ban_champion", 12), outcome(true, LOCKED));
  EXPECT_EQ(client->count("POST", "/lol-champ-select/v1/session/actions/12/complete"), 1u);
  // One PATCH for the preview and one POST for the lock. The lock completes the action as it
  // stands and does not send the champion again.
  EXPECT_EQ(writes(*client), 2u);
  const Json after = *client->champ_select().session();
  const Json* ban = session_action(after, 12);
  EXPECT_EQ((*ban)["completed"], true);
  EXPECT_EQ((*ban)["championId"], 12);
  // The turn has passed: a second lock finds no ban action.
  EXPECT_EQ(act("ban_champion", 12), outcome(false, NO_BAN_TURN));
  EXPECT_EQ(writes(*client), 2u);
}

TEST_F(ChampSelect, LockIsRefusedWhenThePreviewChanged) {
  auto client = start_running_client();
  // 0 means nothing was previewed and 25 is another champion; both must stop a lock of 12.
  for (const std::int64_t shown : {0, 25}) {
    client->champ_select().set_session(ban_phase_session(shown));
    // Clearing the log makes the count below cover this round alone.
    client->clear_log();
    EXPECT_EQ(act("ban_champion", 12), outcome(false, PREVIEW_CHANGED)) << shown;
    EXPECT_EQ(writes(*client), 0u) << shown;
  }
  // Previewed here, then changed in the client before the confirmation.
  client->champ_select().set_session(ban_phase_session());
  EXPECT_EQ(act("hover_ban", 12), outcome(true, PREVIEWED));
  Json changed = *client->champ_select().session();
  // Entry [1][0] is action 12, the local ban in progress. The new champion plays the part of a
  // change made in the client's own window.
  changed["actions"][1][0]["championId"] = 40;
  client->champ_select().set_session(changed);
  EXPECT_EQ(act("ban_champion", 12), outcome(false, PREVIEW_CHANGED));
  // The lock compares against the session as it is now, not against what this program previewed
  // earlier, so nothing may be completed.
  EXPECT_EQ(client->count("POST", "/lol-champ-select/v1/session/actions/12/complete"), 0u);
}

TEST_F(ChampSelect, WithoutAClientEveryActionSaysSo) {
  for (const char* name : {"hover_champion", "hover_ban", "ban_champion"}) {
    // Champion 0 is invalid for a ban, yet the answer is still about the missing client: that
    // check comes before the one on the champion.
    for (const std::int64_t champion : {0, 12}) {
      EXPECT_EQ(act(name, champion), outcome(false, NOT_RUNNING)) << name << " " << champion;
    }
  }
}

TEST_F(ChampSelect, ClientRefusalsAreWorded) {
  struct Case {
    const char* label;
    const char* command;
    std::int64_t champion;
    std::function<void(fakes::FakeLeagueClient&)> arrange;
    const char* message;
  };
  // The session is captured by value because the returned function runs later, in the loop, when
  // the argument is gone.
  const auto in_session = [](Json session) { return [session](fakes::FakeLeagueClient& c) { c.champ_select().set_session(session); }; };
  // Sets the session first and then replaces the reply of one endpoint, so the command gets past
  // its earlier steps and meets the failure at the chosen request.
  const auto then_reply = [in_session](Json session, const char* method, const char* target, ScriptedReply reply) {
    return [=](fakes::FakeLeagueClient& c) {
      in_session(session)(c);
      c.reply(method, target, reply);
    };
  };
  const char* pick_action = "/lol-champ-select/v1/session/actions/20";
  const char* ban_action = "/lol-champ-select/v1/session/actions/12";
  const char* ban_complete = "/lol-champ-select/v1/session/actions/12/complete";
  const auto outside = [](fakes::FakeLeagueClient& c) { c.champ_select().end(); };
  // The lock cases that reach the POST use ban_phase_session(7) with champion 7, since any other
  // pair would stop at the preview check. A lost lock response has its own wording because the ban
  // may have gone through all the same.
  const Case cases[] = {
      {"ban below 1", "hover_ban", 0, in_session(ban_phase_session()), "Invalid champion for ban."},
      {"lock below 1", "ban_champion", -3, in_session(ban_phase_session()), "Invalid champion for ban."},
      {"hover outside", "hover_champion", 1, outside, "You are not in champion select right now."},
      {"preview outside", "hover_ban", 1, outside, "You are not in champion select right now."},
      {"lock outside", "ban_champion", 1, outside, "You are not in champion select right now."},
      {"session lost", "hover_champion", 1, then_reply(pick_phase_session(), "GET", SESSION, ScriptedReply::dropped()),
       "Could not reach the League client."},
      {"not the pick turn", "hover_champion", 1, in_session(ban_phase_session()), NO_PICK_TURN},
      {"not the ban turn", "hover_ban", 1, in_session(pick_phase_session()), NO_BAN_TURN},
      {"no ban to lock", "ban_champion", 90, in_session(pick_phase_session()), NO_BAN_TURN},
      {"hover rejected", "hover_champion", 1,
       then_reply(pick_phase_session(), "PATCH", pick_action, ScriptedReply::answer(500, "{}")),
       "Client rejected the hover (500)."},
      {"hover lost", "hover_champion", 1, then_reply(pick_phase_session(), "PATCH", pick_action, ScriptedReply::dropped()),
       "Could not reach the League client."},
      {"preview rejected", "hover_ban", 1,
       then_reply(ban_phase_session(), "PATCH", ban_action, ScriptedReply::answer(409, "{}")),
       "Client rejected the ban preview (409)."},
      {"preview lost", "hover_ban", 1, then_reply(ban_phase_session(), "PATCH", ban_action, ScriptedReply::dropped()),
       "Could not reach the League client."},
      {"lock rejected", "ban_champion", 7,
       then_reply(ban_phase_session(7), "POST", ban_complete, ScriptedReply::answer(500, "{}")),
       "Champion selected for ban but client rejected lock (500). Confirm in League."},
      {"lock lost", "ban_champion", 7, then_reply(ban_phase_session(7), "POST", ban_complete, ScriptedReply::dropped()),
       "Champion selected for ban but the lock response was lost. Confirm the ban in League."},
  };
  for (const Case& c : cases) {
    auto fresh = start_running_client();
    c.arrange(*fresh);
    EXPECT_EQ(act(c.command, c.champion), outcome(false, c.message)) << c.label;
    // The next case starts another client, so what was remembered about this one has to go first.
    testing::reset_verified_credentials();
    if (std::string_view(c.message) == "Invalid champion for ban.") {
      // An invalid ban is refused before the session is even read.
      EXPECT_EQ(fresh->count("GET", SESSION), 0u) << c.label;
    }
  }
}

TEST_F(ChampSelect, AnInProgressBanMarkedCompletedIsNoBanTurn) {
  auto client = start_running_client();
  Json session = ban_phase_session(12);
  // The action is now both in progress and completed, and completed wins. The shown champion is
  // already 12, so a changed preview cannot be the reason for the refusal.
  session["actions"][1][0]["completed"] = true;
  client->champ_select().set_session(session);
  EXPECT_EQ(act("hover_ban", 12), outcome(false, NO_BAN_TURN));
  EXPECT_EQ(act("ban_champion", 12), outcome(false, NO_BAN_TURN));
  EXPECT_EQ(writes(*client), 0u);
}

TEST_F(ChampSelect, SelfTestModeAnswersFromTheBuiltInSessionAndSendsNothing) {
  auto client = start_running_client();
  // The fake holds a ban that is ready to lock. If the mode were ignored, ban_champion would
  // succeed and the status would show cell 2 instead of 0.
  client->champ_select().set_session(ban_phase_session(12));
  env.set("LUMENVAULT_RELEASE_SMOKE", "1");
  const Json answer = status();
  EXPECT_EQ(answer, release_smoke_champ_select_status()->to_json());
  EXPECT_EQ(answer["connected"], true);
  EXPECT_EQ(answer["cell_id"], 0);
  EXPECT_EQ(answer["queue_id"], 3140);
  EXPECT_EQ(answer["locked_champion_id"], Json());
  EXPECT_EQ(answer["raw"]["id"], "f1ab50d3-ad5f-4fa1-ad8a-03bea193123d");
  for (const char* name : {"hover_champion", "hover_ban", "ban_champion"}) {
    EXPECT_EQ(act(name, 12), outcome(false, "blocked: release smoke is read-only")) << name;
  }
  EXPECT_EQ(client->request_count(), 0u);
  // The mode has to answer before the commands look for a running client, so neither a request nor
  // a process query may happen.
  EXPECT_EQ(process_queries->load(), 0);
}

TEST_F(ChampSelect, ChampionIdIsReadStrictlyBeforeTheBody) {
  auto client = start_running_client();
  client->champ_select().set_session(ban_phase_session());
  // A missing id, a float and a string are all refused: 12.0 is not accepted as 12, although the
  // values are equal.
  for (const Json& payload : {Json::object(), Json{{"championId", 12.0}}, Json{{"championId", "12"}}}) {
    auto refused = invoke("hover_ban", payload);
    ASSERT_FALSE(refused.ok()) << payload.dump();
    // rfind with position 0 tests for a prefix, which leaves the rest of the message free to
    // differ between the three payloads.
    EXPECT_EQ(refused.error().rfind("invalid args `championId` for command `hover_ban`", 0), 0u) << refused.error();
  }
  // The session would have allowed this ban preview, so an empty log shows that the arguments are
  // checked before the command does anything.
  EXPECT_EQ(client->request_count(), 0u);
}

}  // namespace
}  // namespace lv::lcu
