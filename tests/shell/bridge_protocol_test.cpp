/*
 * Checks the text rules between the pages and the native shell with plain calls, without opening a
 * window. They cover which addresses belong to the app, how a page's message is read, how an
 * answer is packed, which scripts are put into a page and where a page may navigate. Most cases
 * are tables of input and expected result, so a new rule is usually one more row. A message and
 * its answer are tested apart from each other, and the key read from a message is what the key
 * comparison is meant for.
 */
#include "shell/bridge_protocol.h"
#include "shell/navigation_rules.h"
#include "shell/page_answer.h"

#include <gtest/gtest.h>

namespace lv::shell {
namespace {

// The host has to match as a whole: a longer host that merely begins with localhost, or the same
// host with a port, is another origin. The path, the query and even the slash after the host may
// vary or be absent.
TEST(AppOrigin, OnlyTheAppSchemeOnLocalhost) {
  const struct {
    const char* uri;
    bool app;
  } cases[] = {
      {"lumenvault://localhost/index.html", true},
      {"lumenvault://localhost/", true},
      {"lumenvault://localhost", true},
      {"lumenvault://localhost/index.html?view=overlay", true},
      {"lumenvault://localhost.evil.example/", false},
      {"lumenvault://localhost:8080/", false},
      {"lumenvault://other/", false},
      {"https://localhost/", false},
      {"https://www.leagueoflegends.com/en-us/news/", false},
      {"about:blank", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_app_origin(c.uri), c.app) << c.uri;
}

// A relative address is resolved against the app's origin, with or without a leading slash, and an
// empty one means index.html. A full address is kept as given if it is the app's own or http(s);
// other schemes and other hosts under the app's scheme are refused.
TEST(ResolveWindowUrl, AppPagesAndOutsideHttpOnly) {
  const struct {
    const char* given;
    const char* resolved;  // nullptr: refused
  } cases[] = {
      {"index.html?view=meta", "lumenvault://localhost/index.html?view=meta"},
      {"/index.html", "lumenvault://localhost/index.html"},
      {"", "lumenvault://localhost/index.html"},
      {"lumenvault://localhost/index.html", "lumenvault://localhost/index.html"},
      {"https://www.leagueoflegends.com/en-us/news/", "https://www.leagueoflegends.com/en-us/news/"},
      {"http://127.0.0.1:4000/", "http://127.0.0.1:4000/"},
      {"file:///etc/passwd", nullptr},
      {"javascript:alert(1)", nullptr},
      {"lumenvault://other/index.html", nullptr},
      {"data:text/html,hi", nullptr},
  };
  for (const auto& c : cases) {
    auto resolved = resolve_window_url(c.given);
    if (c.resolved == nullptr) {
      EXPECT_FALSE(resolved.ok()) << c.given;
    } else {
      ASSERT_TRUE(resolved.ok()) << c.given << ": " << resolved.error();
      EXPECT_EQ(*resolved, c.resolved);
    }
  }
}

// Letters means ASCII letters, as the refused "ünicode" shows, and an empty label is refused too.
TEST(WindowLabel, LettersDigitsAndAFewSeparators) {
  for (const char* good : {"main", "overlay-skill", "patch-notes", "a_b", "x/y:z", "W2"}) {
    EXPECT_TRUE(check_window_label(good).ok()) << good;
  }
  for (const char* bad : {"", "with space", "quote\"", "semi;", "ünicode"}) {
    EXPECT_FALSE(check_window_label(bad).ok()) << bad;
  }
}

// Only cmd is required, and it has to be a string. Missing args are read as an empty object, so a
// command can look up its arguments without first testing for their presence.
TEST(PageMessage, ReadsCommandAndArguments) {
  auto read = read_page_message(R"({"cmd":"archive_read","args":{"name":"x"}})");
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read->cmd, "archive_read");
  EXPECT_EQ(read->args, Json::parse(R"({"name":"x"})"));

  auto bare = read_page_message(R"({"cmd":"get_autostart"})");
  ASSERT_TRUE(bare.ok());
  EXPECT_EQ(bare->args, Json::object());

  for (const char* bad : {"", "[]", "\"text\"", R"({"args":{}})", R"({"cmd":5})", "{broken"}) {
    EXPECT_FALSE(read_page_message(bad).ok()) << bad;
  }
}

TEST(PageAnswer, CarriesTheValueOrTheRawErrorText) {
  // Also expects that nothing travels apart, so each use below proves that its answer is complete
  // in the envelope alone.
  const auto envelope = [](Result<Json> result) {
    auto answer = page_answer(std::move(result));
    EXPECT_TRUE(answer.texts.empty());
    return answer.envelope;
  };
  EXPECT_EQ(envelope(Json::parse(R"({"a":[1,2]})")), R"({"ok":true,"value":{"a":[1,2]}})");
  EXPECT_EQ(envelope(Json(nullptr)), R"({"ok":true,"value":null})");
  EXPECT_EQ(envelope(fail("Command x not found")), R"({"ok":false,"error":"Command x not found"})");
  // Bad UTF-8 in an error text or a value becomes U+FFFD, and the envelope is still sent.
  EXPECT_EQ(envelope(fail("bad \xff byte")), "{\"ok\":false,\"error\":\"bad \xEF\xBF\xBD byte\"}");
  // The two bytes are the start of a three-byte character; together they become one replacement
  // character, not two.
  EXPECT_EQ(envelope(Json("torn \xE2\x82")), "{\"ok\":true,\"value\":\"torn \xEF\xBF\xBD\"}");
  // A long error text stays inside: only values travel apart.
  EXPECT_EQ(envelope(fail(std::string(PAGE_ANSWER_APART_BYTES, 'e'))),
            "{\"ok\":false,\"error\":\"" + std::string(PAGE_ANSWER_APART_BYTES, 'e') + "\"}");
}

// Each long text of a value leaves the envelope with the path where it goes back.
TEST(PageAnswer, SendsLongTextsApartWithTheirPaths) {
  // Starts with quotes and a newline, which JSON would have to escape. The expected texts hold
  // them as they are, so a text sent apart must be the raw string and not its JSON form.
  const std::string long_text = "{\"quoted\":\"line\"}\n" + std::string(PAGE_ANSWER_APART_BYTES, 'x');
  // One byte under the limit, so it has to stay in the envelope.
  const std::string just_short(PAGE_ANSWER_APART_BYTES - 1, 's');
  struct Case {
    Json value;
    std::string envelope;
    std::vector<std::string> texts;
  };
  // A path lists object keys and array indexes from the value's root: ["list",2,"deep"] is the
  // member deep of the third element of list, and an empty path is the value itself. An empty
  // string holds the place of each text, and the texts come in the order of their paths. The
  // envelopes are compared as strings, so they also depend on Json keeping its keys in insertion
  // order.
  const std::vector<Case> cases = {
      {Json{{"text", long_text}, {"nextOffset", 7}, {"eof", false}},
       R"({"ok":true,"value":{"text":"","nextOffset":7,"eof":false},"apart":[["text"]]})", {long_text}},
      {Json(long_text), R"({"ok":true,"value":"","apart":[[]]})", {long_text}},
      {Json{{"list", {1, long_text, {{"deep", long_text + "2"}}}}},
       R"({"ok":true,"value":{"list":[1,"",{"deep":""}]},"apart":[["list",1],["list",2,"deep"]]})",
       {long_text, long_text + "2"}},
      {Json{{"short", just_short}}, R"({"ok":true,"value":{"short":")" + just_short + R"("}})", {}},
      // Invalid bytes of a text apart read as U+FFFD, as inside the envelope.
      {Json{{"bad", long_text + "\xff"}}, R"({"ok":true,"value":{"bad":""},"apart":[["bad"]]})",
       {long_text + "\xEF\xBF\xBD"}},
  };
  for (const auto& c : cases) {
    auto answer = page_answer(c.value);
    EXPECT_EQ(answer.envelope, c.envelope);
    EXPECT_EQ(answer.texts, c.texts) << c.envelope;
  }
}

// The quotes inside the address and the token must come out escaped. Unescaped, the first quote
// would end the literal and the rest, such as alert(1), would run as code in the page.
TEST(PageScript, EmbedsTheLabelAndTheAddressesAsStringLiterals) {
  const std::string script =
      page_script("overlay-map", "http://127.0.0.1:8080\"+alert(1)+\"", {"http://127.0.0.1:9090", "t\"ok"}, "0123abcd");
  EXPECT_NE(script.find("windowLabel: \"overlay-map\""), std::string::npos);
  EXPECT_NE(script.find("staticDataCdn: \"http://127.0.0.1:8080\\\"+alert(1)+\\\"\""), std::string::npos);
  EXPECT_NE(script.find("statsServiceUrl: \"http://127.0.0.1:9090\""), std::string::npos);
  EXPECT_NE(script.find("statsServiceToken: \"t\\\"ok\""), std::string::npos);
  EXPECT_NE(script.find("backdropBlur: false"), std::string::npos);
  // A placeholder still found in the script would mean that its value was never filled in.
  EXPECT_EQ(script.find("__LABEL__"), std::string::npos);
  EXPECT_EQ(script.find("__STATIC_DATA_CDN__"), std::string::npos);
  EXPECT_EQ(script.find("__STATS_SERVICE_URL__"), std::string::npos);
  EXPECT_EQ(script.find("__STATS_SERVICE_TOKEN__"), std::string::npos);
  EXPECT_NE(script.find("location.protocol !== \"lumenvault:\""), std::string::npos);
  EXPECT_NE(script.find("var key = \"0123abcd\";"), std::string::npos);
  EXPECT_EQ(script.find("__BRIDGE_KEY__"), std::string::npos);
}

// The whole text must be digits: "12ab" and "1.5" are refused although they begin with a number,
// and so is a leading blank. Zero does not count as an instant, and the accepted value needs more
// than 32 bits.
TEST(PageClock, ReadsOnlyAWholePositiveInstant) {
  const struct {
    const char* text;
    std::optional<std::int64_t> expected;
  } cases[] = {
      {"1786816800000", 1786816800000}, {"", std::nullopt},    {"0", std::nullopt},  {"-5", std::nullopt},
      {"12ab", std::nullopt},           {" 12", std::nullopt}, {"1.5", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(read_page_clock(c.text), c.expected) << c.text;
}

TEST(PageClock, StopsTheClockAtTheInstant) {
  const std::string script = still_clock_script(1786816800000);
  EXPECT_NE(script.find("var still = 1786816800000;"), std::string::npos);
  EXPECT_EQ(script.find("__NOW__"), std::string::npos);
}

TEST(BridgeKey, IsFreshAndMatchesOnlyItself) {
  const std::string key = new_bridge_key();
  EXPECT_EQ(key.size(), 32u);
  EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(new_bridge_key(), key);
  EXPECT_TRUE(bridge_key_matches(key, key));
  EXPECT_FALSE(bridge_key_matches("", key));
  EXPECT_FALSE(bridge_key_matches(key.substr(1), key));
  // Two empty keys are equal as strings but still do not match, so a key that was never set cannot
  // admit a message without one.
  EXPECT_FALSE(bridge_key_matches("", ""));
  auto read = read_page_message(R"({"cmd":"x","args":{},"key":"k1"})");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->key, "k1");
  // A key of the wrong type does not make the message unreadable; it is read as empty, which the
  // checks above show to match nothing.
  EXPECT_EQ(read_page_message(R"({"cmd":"x","key":5})")->key, "");
}

// A site is named by its scheme and host with a closing slash, and the verdict depends on that
// prefix, the target and whether the player clicked.
TEST(NavigationRules, NoNavigationCrossesTheAppsOrigin) {
  const std::string app = "lumenvault://localhost/";
  const std::string notes = "https://www.leagueoflegends.com/";
  EXPECT_EQ(site_prefix_of("lumenvault://localhost/index.html?view=meta"), app);
  EXPECT_EQ(site_prefix_of("https://www.leagueoflegends.com/en-us/news/"), notes);
  EXPECT_EQ(site_prefix_of("https://www.leagueoflegends.com"), notes);
  EXPECT_EQ(site_prefix_of("data:text/html,x"), "");
  EXPECT_EQ(site_prefix_of("about:blank"), "");

  using enum NavigationVerdict;
  // From the app's pages, only the app's own addresses are allowed, clicked or not. From an
  // outside site, a click on another web site opens outside, while the same target without a click
  // is allowed, as an embedded frame needs. The app's origin is refused from outside in both
  // cases, and an empty site may not go to a web address.
  const struct {
    std::string site;
    std::string target;
    bool player_click;
    NavigationVerdict verdict;
  } cases[] = {
      {app, "lumenvault://localhost/index.html", false, allow},
      {app, "https://www.leagueoflegends.com/x", true, refuse},
      {app, "data:text/html,x", false, refuse},
      {app, "blob:lumenvault://localhost/1", false, refuse},
      {app, "about:srcdoc", false, refuse},
      {app, "lumenvault://localhost.evil/", false, refuse},
      {notes, "https://www.leagueoflegends.com/en-us/news/", true, allow},
      {notes, "lumenvault://localhost/index.html", false, refuse},
      {notes, "lumenvault://localhost/index.html", true, refuse},
      {notes, "https://www.leagueoflegends.com.evil/", true, open_outside},
      {notes, "https://www.youtube.com/watch", true, open_outside},
      {notes, "https://www.youtube.com/watch", false, allow},
      {notes, "https://www.youtube.com/embed/x", false, allow},
      {notes, "mailto:a@b", true, allow},
      {"", "https://www.leagueoflegends.com/", false, refuse},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(judge_navigation(c.site, c.target, c.player_click), c.verdict) << c.site << " -> " << c.target;
  }
  EXPECT_TRUE(top_document_allowed(notes, "https://www.leagueoflegends.com/en-gb/"));
  // Stricter than judge_navigation, which allows this target from the same site when nobody
  // clicked: the top document has to stay on its own site.
  EXPECT_FALSE(top_document_allowed(notes, "https://www.youtube.com/"));
  EXPECT_FALSE(top_document_allowed(notes, "lumenvault://localhost/index.html"));
  EXPECT_FALSE(top_document_allowed(app, "data:text/html,x"));
}

// The guard in front makes the script do nothing in a page that lacks the bridge object.
TEST(EventScript, PassesNameAndPayloadAsJson) {
  EXPECT_EQ(event_script("lumenvault://window-moved", Json{{"x", 1}, {"y", -2}}),
            "window.__LUMENVAULT__ && window.__LUMENVAULT__.__dispatch(\"lumenvault://window-moved\", "
            "{\"x\":1,\"y\":-2});");
  // U+2028 is a line separator that older JavaScript engines do not accept inside a string
  // literal, so it has to be sent as an escape.
  EXPECT_EQ(event_script("e", Json("\u2028")), "window.__LUMENVAULT__ && window.__LUMENVAULT__.__dispatch(\"e\", \"\\u2028\");");
}

}  // namespace
}  // namespace lv::shell
