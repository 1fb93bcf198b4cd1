#include "shell/bridge_protocol.h"

#include <gtest/gtest.h>

namespace lv::shell {
namespace {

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

TEST(WindowLabel, LettersDigitsAndAFewSeparators) {
  for (const char* good : {"main", "overlay-skill", "patch-notes", "a_b", "x/y:z", "W2"}) {
    EXPECT_TRUE(check_window_label(good).ok()) << good;
  }
  for (const char* bad : {"", "with space", "quote\"", "semi;", "ünicode"}) {
    EXPECT_FALSE(check_window_label(bad).ok()) << bad;
  }
}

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

TEST(ReplyEnvelope, CarriesTheValueOrTheRawErrorText) {
  EXPECT_EQ(reply_envelope(Json::parse(R"({"a":[1,2]})")), R"({"ok":true,"value":{"a":[1,2]}})");
  EXPECT_EQ(reply_envelope(Json(nullptr)), R"({"ok":true,"value":null})");
  EXPECT_EQ(reply_envelope(fail("Command x not found")), R"({"ok":false,"error":"Command x not found"})");
  // Bad UTF-8 in an error text or a value becomes U+FFFD, and the envelope is still sent.
  EXPECT_EQ(reply_envelope(fail("bad \xff byte")), "{\"ok\":false,\"error\":\"bad \xEF\xBF\xBD byte\"}");
  EXPECT_EQ(reply_envelope(Json("torn \xE2\x82")), "{\"ok\":true,\"value\":\"torn \xEF\xBF\xBD\"}");
}

TEST(PageScript, EmbedsTheLabelAndTheAddressesAsStringLiterals) {
  const std::string script = page_script("overlay-map", "http://127.0.0.1:8080\"+alert(1)+\"", "http://127.0.0.1:9090");
  EXPECT_NE(script.find("windowLabel: \"overlay-map\""), std::string::npos);
  EXPECT_NE(script.find("staticDataCdn: \"http://127.0.0.1:8080\\\"+alert(1)+\\\"\""), std::string::npos);
  EXPECT_NE(script.find("statsServiceUrl: \"http://127.0.0.1:9090\""), std::string::npos);
  EXPECT_EQ(script.find("__LABEL__"), std::string::npos);
  EXPECT_EQ(script.find("__STATIC_DATA_CDN__"), std::string::npos);
  EXPECT_EQ(script.find("__STATS_SERVICE_URL__"), std::string::npos);
  EXPECT_NE(script.find("location.protocol !== \"lumenvault:\""), std::string::npos);
}

TEST(EventScript, PassesNameAndPayloadAsJson) {
  EXPECT_EQ(event_script("lumenvault://window-moved", Json{{"x", 1}, {"y", -2}}),
            "window.__LUMENVAULT__ && window.__LUMENVAULT__.__dispatch(\"lumenvault://window-moved\", "
            "{\"x\":1,\"y\":-2});");
  EXPECT_EQ(event_script("e", Json("\u2028")), "window.__LUMENVAULT__ && window.__LUMENVAULT__.__dispatch(\"e\", \"\\u2028\");");
}

}  // namespace
}  // namespace lv::shell
