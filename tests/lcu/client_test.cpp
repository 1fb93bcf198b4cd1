/*
 * Sends real requests to fake clients on local ports and checks both the answer the caller gets
 * and what the peer saw. The first group covers single HTTP calls: headers, connection reuse,
 * limits and input that must never leave the process. The second covers finding a client, where
 * lockfiles supply port and password pairs, a request to the gameflow phase verifies a pair, and a
 * verified pair is cached by the test's clock. The last sends one document through that lookup and
 * the JSON parser. Request counts matter throughout, because they tell a cached or refused call
 * from a sent one.
 */
#include <fstream>
#include <future>
#include <string>

#include "lcu/http_client.h"
#include "lcu/resolve.h"
#include "lcu_test_support.h"

namespace lv::lcu {
namespace {

using fakes::ScriptedReply;
using test::LcuTest;
using test::run;

class HttpClient : public LcuTest {};

// A 201 is handed back as it came. The empty expect field shows that no 100-continue was asked
// for, and the body must arrive byte for byte.
TEST_F(HttpClient, SendsBasicAuthenticationAndJsonBodyWithoutExpect) {
  auto client = start_client();
  client->reply("PUT", "/lol-perks/v1/pages/1", ScriptedReply::answer(201, "{}"));
  // Large enough that curl would ask for 100-continue by default.
  const std::string body = "{\"name\":\"" + std::string(4096, 'x') + "\"}";
  auto answer = run(lcu_http_put(client->port(), "/lol-perks/v1/pages/1", client->password(), body));
  ASSERT_TRUE(answer.ok()) << answer.error();
  EXPECT_EQ(answer->status, 201);
  const auto seen = client->requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0].authorized);
  EXPECT_EQ(seen[0].method, "PUT");
  EXPECT_EQ(seen[0].content_type, "application/json");
  EXPECT_EQ(seen[0].expect, "");
  EXPECT_EQ(seen[0].body, body);
}

// std::nullopt means no body at all, which also drops the content type that a JSON body would
// bring.
TEST_F(HttpClient, BodylessPostCarriesNoContentType) {
  auto client = start_client();
  client->reply("POST", "/x/complete", ScriptedReply::answer(204, ""));
  auto answer = run(lcu_http_post(client->port(), "/x/complete", client->password(), std::nullopt));
  ASSERT_TRUE(answer.ok()) << answer.error();
  EXPECT_EQ(answer->status, 204);
  const auto seen = client->requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].content_type, "");
  EXPECT_EQ(seen[0].body, "");
}

// Without a password argument no Authorization header is sent. The fake's 401 is still an answer:
// ok() speaks of the transport, and the status is left to the caller.
TEST_F(HttpClient, LiveEndpointStyleRequestSendsNoAuthorization) {
  auto client = start_client();
  auto answer = run(lcu_http_get(client->port(), "/liveclientdata/allgamedata"));
  ASSERT_TRUE(answer.ok()) << answer.error();
  EXPECT_EQ(answer->status, 401);
  ASSERT_EQ(client->request_count(), 1u);
  EXPECT_EQ(client->requests()[0].authorization, "");
}

// Each pass is a separate run of a coroutine, so the open connection has to be kept somewhere that
// outlives a single run.
TEST_F(HttpClient, KeepsOneConnectionAcrossRequests) {
  auto client = start_client();
  for (int i = 0; i < 4; ++i) {
    auto answer = run(lcu_http_get(client->port(), GAMEFLOW_PHASE_PATH, client->password()));
    ASSERT_TRUE(answer.ok()) << answer.error();
    EXPECT_EQ(answer->body, "\"None\"");
  }
  EXPECT_EQ(client->connections_accepted(), 1u);
}

// A port is one to five ASCII digits with a value from 1 to 65535. The check looks at the text
// before any conversion, since a lenient number parser would take "+80" or " 80". Leading zeros
// are fine within five digits, so "08080" passes, but "00000" has the value 0.
TEST_F(HttpClient, PortsOtherThanOneToFiveDigitsAreNeverSent) {
  auto client = start_client();
  // The entry with the at sign holds the fake's real port: inside a URL the part before the sign
  // would become user information and the request would arrive. The last entry is a non-ASCII
  // digit in UTF-8.
  const std::string crafted[] = {"",         "0",     "65536", "123456", "+80",  " 80", "80 ", "8a",
                                 "00000",    "1@127.0.0.1:" + client->port(), "\xD9\xA3"};
  for (const auto& port : crafted) {
    EXPECT_FALSE(is_valid_lcu_port(port)) << port;
    EXPECT_FALSE(run(lcu_http_get(port, "/x", client->password())).ok()) << port;
  }
  EXPECT_EQ(client->request_count(), 0u);
  EXPECT_TRUE(is_valid_lcu_port("1"));
  EXPECT_TRUE(is_valid_lcu_port("65535"));
  EXPECT_TRUE(is_valid_lcu_port("08080"));
}

// The path follows the port directly in the URL, so a leading at sign would turn host and port
// into user information and make "evil" the host. A space is refused as well.
TEST_F(HttpClient, PathMustBeginWithSlash) {
  auto client = start_client();
  EXPECT_FALSE(run(lcu_http_get(client->port(), "@evil/x", client->password())).ok());
  EXPECT_FALSE(run(lcu_http_get(client->port(), "/a b", client->password())).ok());
  EXPECT_EQ(client->request_count(), 0u);
}

TEST_F(HttpClient, HungPeerIsNoAnswerAfterTheRequestTimeout) {
  auto client = start_client();
  // The connection is made before the product's own limits apply: on a loaded machine the
  // handshake alone could outlast the connect time-out, which is not what this case is about.
  ASSERT_TRUE(run(lcu_http_get(client->port(), GAMEFLOW_PHASE_PATH, client->password())).ok());
  // Must come after the first request, which opened the connection under the test's own limits;
  // from here on the product's limits hold.
  testing::set_time_limits({}, {});
  client->set_mode(ScriptedReply::hanging());
  const auto started = std::chrono::steady_clock::now();
  auto answer = run(lcu_http_get(client->port(), GAMEFLOW_PHASE_PATH, client->password()));
  const auto waited = std::chrono::steady_clock::now() - started;
  ASSERT_FALSE(answer.ok());
  EXPECT_EQ(answer.error(), "Timeout was reached");
  // Only the lower bound, as curl keeps it: it compares its deadlines in whole milliseconds, so it
  // may end a transfer up to one early, while a busy machine may end it late. A request without its
  // time-out never returns, and the test runner's own limit ends the case.
  EXPECT_GE(waited, LCU_REQUEST_TIMEOUT - std::chrono::milliseconds(1));
  // Two requests over one connection: the hanging one reused the connection made at the start, so
  // the wait measured is the request's and not a handshake's.
  EXPECT_EQ(client->request_count(), 2u);
  EXPECT_EQ(client->connections_accepted(), 1u);
}

// The limit is inclusive. With the two quotes, the first body is 65534 + 2 = 65536 bytes and is
// kept; the second is 65535 + 2 = 65537 and is refused whole, not cut short.
TEST_F(HttpClient, AnAnswerPastTheBodyLimitIsNoAnswer) {
  auto client = start_client();
  testing::set_answer_body_limit(64 * 1024);
  const std::string at_limit = "\"" + std::string(64 * 1024 - 2, 'a') + "\"";
  client->reply_json("/at-limit", at_limit);
  client->reply_json("/past-limit", "\"" + std::string(64 * 1024 - 1, 'a') + "\"");
  auto kept = run(lcu_http_get(client->port(), "/at-limit", client->password()));
  ASSERT_TRUE(kept.ok()) << kept.error();
  EXPECT_EQ(kept->body, at_limit);
  auto refused = run(lcu_http_get(client->port(), "/past-limit", client->password()));
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error(), "the answer is larger than 65536 bytes");
  // The test lowered the limit for itself, so the product's own value of 16 MiB is checked
  // separately.
  EXPECT_EQ(LCU_ANSWER_MAX_BYTES, 16u * 1024 * 1024);
}

TEST_F(HttpClient, DroppedConnectionIsNoAnswer) {
  auto client = start_client();
  client->set_mode(ScriptedReply::dropped());
  EXPECT_FALSE(run(lcu_http_get(client->port(), GAMEFLOW_PHASE_PATH, client->password())).ok());
  // One request seen means that the dropped one was not silently sent again.
  EXPECT_EQ(client->request_count(), 1u);
}

TEST_F(HttpClient, SlowAnswerInsideTheLimitArrives) {
  auto client = start_client();
  // The delay stays inside the request limit, so slowness alone must not lose an answer.
  client->set_mode(ScriptedReply::answer(200, "\"Lobby\"", std::chrono::milliseconds(300)));
  auto answer = run(lcu_http_get(client->port(), GAMEFLOW_PHASE_PATH, client->password()));
  ASSERT_TRUE(answer.ok()) << answer.error();
  EXPECT_EQ(answer->body, "\"Lobby\"");
}

TEST_F(HttpClient, RefusedConnectionIsNoAnswer) {
  auto client = start_client();
  // Taken before the stop, so that the request goes to a port where the fake no longer listens.
  const std::string port = client->port();
  client->stop();
  EXPECT_FALSE(run(lcu_http_get(port, GAMEFLOW_PHASE_PATH, "pw")).ok());
}

// A proxy from the environment would send the request to port 9 instead of the fake. The exemption
// variables are removed because one that covers the local address would let the test pass without
// proving anything.
TEST_F(HttpClient, IgnoresProxyVariables) {
  auto client = start_client();
  for (const char* name : {"https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"}) env.set(name, "http://127.0.0.1:9");
  env.unset("NO_PROXY");
  env.unset("no_proxy");
  auto answer = run(lcu_http_get(client->port(), GAMEFLOW_PHASE_PATH, client->password()));
  ASSERT_TRUE(answer.ok()) << answer.error();
  EXPECT_EQ(answer->status, 200);
}

// The 302 itself is the answer. A followed redirect would show up as a second request, for
// /elsewhere.
TEST_F(HttpClient, RedirectsAreNotFollowed) {
  auto client = start_client();
  ScriptedReply moved = ScriptedReply::answer(302, "");
  moved.headers = {{"Location", "/elsewhere"}};
  client->reply("GET", "/moved", moved);
  auto answer = run(lcu_http_get(client->port(), "/moved", client->password()));
  ASSERT_TRUE(answer.ok()) << answer.error();
  EXPECT_EQ(answer->status, 302);
  EXPECT_EQ(client->request_count(), 1u);
}

// Four threads each run a coroutine of 20 requests, one after another, against the same fake: 4 x
// 20 = 80. The threads borrow many and client by reference, which holds because both outlive the
// futures.
TEST_F(HttpClient, ManyConcurrentRequestsAllAnswer) {
  auto client = start_client();
  // Port and password are taken by value, so each coroutine frame owns its copies across the
  // suspensions.
  auto many = [](std::string port, std::string password) -> asio::awaitable<int> {
    int answered = 0;
    for (int i = 0; i < 20; ++i) {
      auto answer = co_await lcu_http_get(port, GAMEFLOW_PHASE_PATH, password);
      if (answer && answer->success()) ++answered;
    }
    co_return answered;
  };
  std::vector<std::future<int>> runs;
  for (int i = 0; i < 4; ++i) {
    runs.push_back(std::async(std::launch::async, [&] { return run(many(client->port(), client->password())); }));
  }
  for (auto& result : runs) EXPECT_EQ(result.get(), 20);
  EXPECT_EQ(client->request_count(), 80u);
}

// Checks the fake as much as the client: the PATCH sets the champion, the POST completes the
// action, and the GET must show both. After end() the session path answers 404, as does the
// DELETE, which has no scripted reply.
TEST_F(HttpClient, PatchAndCompleteDriveTheFakeChampionSelect) {
  auto client = start_client();
  client->champ_select().set_session(Json::parse(
      R"({"localPlayerCellId":0,"actions":[[{"id":7,"actorCellId":0,"championId":0,"completed":false,"isInProgress":true,"type":"ban"}]]})"));
  auto patched = run(lcu_http_patch(client->port(), "/lol-champ-select/v1/session/actions/7", client->password(),
                                    R"({"championId":103})"));
  ASSERT_TRUE(patched.ok()) << patched.error();
  EXPECT_EQ(patched->status, 204);
  auto completed = run(lcu_http_post(client->port(), "/lol-champ-select/v1/session/actions/7/complete",
                                     client->password(), std::nullopt));
  ASSERT_TRUE(completed.ok()) << completed.error();
  EXPECT_EQ(completed->status, 204);
  auto session = run(lcu_http_get(client->port(), "/lol-champ-select/v1/session", client->password()));
  ASSERT_TRUE(session.ok()) << session.error();
  const Json action = Json::parse(session->body)["actions"][0][0];
  EXPECT_EQ(action["championId"], 103);
  EXPECT_EQ(action["completed"], true);
  client->champ_select().end();
  EXPECT_EQ(run(lcu_http_get(client->port(), "/lol-champ-select/v1/session", client->password()))->status, 404);
  EXPECT_EQ(run(lcu_http_delete(client->port(), "/lol-perks/v1/pages/1", client->password()))->status, 404);
  EXPECT_EQ(client->requests().back().method, "DELETE");
}

class ResolveCredentials : public LcuTest {};

// Candidates are tried in order, drive c before drive d. A 401 moves on to the next one instead of
// ending the search, and the password returned is the one from the lockfile that worked.
TEST_F(ResolveCredentials, FirstTwoHundredWinsAndUnauthorizedIsSkipped) {
  auto refusing = start_client("right-password");
  auto accepting = start_client("second");
  // The first lockfile holds a stale password: its client answers 401.
  const std::filesystem::path lockfile = refusing->write_lockfile(env.wine_prefix(), 'c');
  // Overwrites the lockfile just written, keeping the right port but not the password, so the
  // client is reached and refuses.
  std::ofstream(lockfile, std::ios::trunc) << "LeagueClient:1:" << refusing->port() << ":stale:https";
  accepting->write_lockfile(env.wine_prefix(), 'd');
  auto resolved = run(resolve_lcu_credentials());
  ASSERT_TRUE(resolved.has_value());
  EXPECT_EQ(*resolved, (LcuCredentials{accepting->port(), "second"}));
  EXPECT_EQ(refusing->count("GET", GAMEFLOW_PHASE_PATH), 1u);
  EXPECT_FALSE(refusing->requests()[0].authorized);
  EXPECT_EQ(accepting->count("GET", GAMEFLOW_PHASE_PATH), 1u);
}

// Both clients would accept their own pair. The count of 0 for the second shows that the search
// stops at the first success and does not probe the rest.
TEST_F(ResolveCredentials, LaterCandidatesAreNotTriedOnceOneIsVerified) {
  auto first = start_client("one");
  auto second = start_client("two");
  first->write_lockfile(env.wine_prefix(), 'c');
  second->write_lockfile(env.wine_prefix(), 'c', true);
  ASSERT_TRUE(run(resolve_lcu_credentials()).has_value());
  EXPECT_EQ(first->request_count(), 1u);
  EXPECT_EQ(second->request_count(), 0u);
}

// Verification looks at the status, not at the body, so an empty 204 is enough.
TEST_F(ResolveCredentials, NoContentCountsAsVerified) {
  auto client = start_client();
  client->reply("GET", GAMEFLOW_PHASE_PATH, ScriptedReply::answer(204, ""));
  client->write_lockfile(env.wine_prefix());
  EXPECT_TRUE(run(resolve_lcu_credentials()).has_value());
}

// The age is cut to whole seconds before it is compared: 3.9 s counts as 3 and is reused, 4.0 s
// counts as 4 and is verified again. The reuse at 3.9 s does not restart the age, or the last call
// would send nothing.
TEST_F(ResolveCredentials, VerifiedPairReusedUpToThreeWholeSeconds) {
  auto client = start_client();
  client->write_lockfile(env.wine_prefix());
  ASSERT_TRUE(run(resolve_lcu_credentials()).has_value());
  EXPECT_EQ(client->request_count(), 1u);
  clock.advance(std::chrono::milliseconds(3900));
  ASSERT_TRUE(run(resolve_lcu_credentials()).has_value());
  EXPECT_EQ(client->request_count(), 1u);
  clock.advance(std::chrono::milliseconds(100));  // 4.0 s
  ASSERT_TRUE(run(resolve_lcu_credentials()).has_value());
  EXPECT_EQ(client->request_count(), 2u);
}

TEST_F(ResolveCredentials, NoAnswerForgetsTheCachedPair) {
  auto client = start_client();
  client->write_lockfile(env.wine_prefix());
  ASSERT_TRUE(run(resolve_lcu_credentials()).has_value());
  // Lets the stored pair expire, since a fresh one would be returned without asking the client.
  clock.advance(std::chrono::seconds(4));
  client->set_mode(ScriptedReply::answer(500, "{}"));
  EXPECT_FALSE(run(resolve_lcu_credentials()).has_value());
  // Nothing stored is never reused: the very next call verifies again.
  client->set_mode(std::nullopt);
  EXPECT_TRUE(run(resolve_lcu_credentials()).has_value());
  // One request for the first success, one for the 500 and one for the renewed check; the clock
  // did not move between the last two.
  EXPECT_EQ(client->request_count(), 3u);
}

TEST_F(ResolveCredentials, CraftedLockfilePortNeverReachesThePeerItNames) {
  auto client = start_client();
  // Built by hand because write_lockfile takes no port, and this case needs a changed one.
  const std::filesystem::path lockfile = env.wine_prefix() / "drive_c" / "Riot Games" / "League of Legends" / "lockfile";
  std::filesystem::create_directories(lockfile.parent_path());
  // Six digits: curl would read the leading zero away and connect to the fake.
  std::ofstream(lockfile) << "LeagueClient:1:0" << client->port() << ":" << client->password() << ":https";
  EXPECT_FALSE(run(resolve_lcu_credentials()).has_value());
  EXPECT_EQ(client->request_count(), 0u);
}

// With no lockfile to read, the JSON getter gives nothing too, since it depends on the same
// lookup.
TEST_F(ResolveCredentials, NoClientMeansNothingAndNoRequest) {
  EXPECT_FALSE(run(resolve_lcu_credentials()).has_value());
  EXPECT_FALSE(run(lcu_get_json("/lol-gameflow/v1/session")).has_value());
}

// The lockfile is valid and the client is up, so the variable alone stops the search. It stops it
// early: not even the process list is queried.
TEST_F(ResolveCredentials, SelfTestModeFindsNoClientAndSendsNothing) {
  auto client = start_client();
  client->write_lockfile(env.wine_prefix());
  env.set("LUMENVAULT_RELEASE_SMOKE", "1");
  EXPECT_FALSE(run(resolve_lcu_credentials()).has_value());
  EXPECT_FALSE(run(lcu_get_json("/lol-gameflow/v1/session")).has_value());
  EXPECT_EQ(client->request_count(), 0u);
  EXPECT_EQ(process_queries->load(), 0);
  // Any other value leaves the mode off.
  env.set("LUMENVAULT_RELEASE_SMOKE", " 1");
  // The leading space is enough to make the value differ from "1", and the same lockfile now leads
  // to the client.
  EXPECT_TRUE(run(resolve_lcu_credentials()).has_value());
}

struct GetJsonCase {
  const char* name;
  ScriptedReply reply;
  // Two kinds of nothing are kept apart: std::nullopt means that no document came, Json() means
  // that the document is JSON null.
  std::optional<Json> expected;
};
// GoogleTest finds this by overload and prints the case's name on a failure, instead of the raw
// bytes of the struct.
void PrintTo(const GetJsonCase& value, std::ostream* out) { *out << value.name; }

class LcuGetJson : public LcuTest, public ::testing::WithParamInterface<GetJsonCase> {};

TEST_P(LcuGetJson, ReturnsTheDocumentOrNothing) {
  auto client = start_client();
  client->write_lockfile(env.wine_prefix());
  // The reply is registered under the path with its query, so the query has to reach the client
  // unchanged.
  client->reply("GET", "/doc?x=1", GetParam().reply);
  EXPECT_EQ(run(lcu_get_json("/doc?x=1")), GetParam().expected);
}

// A 404 gives nothing even with a valid JSON body, and a 204 gives nothing because there is no
// text to parse. White space around a document is accepted, but other text after it spoils the
// whole answer. The lambda turns each name into part of the test's name, which limits names to
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, LcuGetJson,
    ::testing::Values(
        GetJsonCase{"NotFound", ScriptedReply::answer(404, "{\"a\":1}"), std::nullopt},
        GetJsonCase{"JsonNull", ScriptedReply::answer(200, "null"), Json()},
        GetJsonCase{"NotJson", ScriptedReply::answer(200, "<html>"), std::nullopt},
        GetJsonCase{"TrailingGarbage", ScriptedReply::answer(200, "{} x"), std::nullopt},
        GetJsonCase{"Document", ScriptedReply::answer(200, " {\"b\":2,\"a\":[1]}\n"),
                    Json::parse("{\"b\":2,\"a\":[1]}")},
        GetJsonCase{"NoContent", ScriptedReply::answer(204, ""), std::nullopt},
        GetJsonCase{"Dropped", ScriptedReply::dropped(), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lv::lcu
