// The icon pipeline's outside half against the fake CDN and mirror over real TLS: the blocking GET,
// the static-data version, the champion document's spell list, the PNG decoder and the URL rules.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "fakes/cdn/png_fixtures.h"
#include "hud/icons/icon_download.h"
#include "hud/icons/icon_png.h"
#include "icon_test_support.h"

namespace lv::hud {
namespace {

using fakes::FakeIconSources;
using fakes::PngColour;
using fakes::PngContent;
using fakes::ScriptedReply;
using testing::IconSourcesTest;

// The span only points into the string, so the string must outlive it. A temporary passed straight
// into a decode call lives until that statement ends, which is long enough for the call to read
// it.
std::span<const std::uint8_t> bytes_of(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

class IconDownload : public IconSourcesTest {
 protected:
  // The path is appended to the fake CDN's base as it stands, so it has to begin with a slash.
  std::optional<ByteList> get(const std::string& path) { return http_get_blocking(sources_->base(Source::cdn) + path); }
  std::string as_text(const ByteList& body) { return std::string(body.begin(), body.end()); }
};

// An empty body and no answer are different results: the 204 gives a list of zero bytes, while the
// 304, the 500 and a path with no scripted reply give no list at all. Callers can therefore test
// the optional before they look at the size.
TEST_F(IconDownload, AnswersOnlyTheBodyOfAVerifiedTwoHundredAnswer) {
  sources_->serve(Source::cdn, "/ok", ScriptedReply::answer(200, "hello"));
  sources_->serve(Source::cdn, "/empty", ScriptedReply::answer(204, ""));
  sources_->serve(Source::cdn, "/not-modified", ScriptedReply::answer(304, ""));
  sources_->serve(Source::cdn, "/error", ScriptedReply::answer(500, "oops"));
  const auto ok = get("/ok");
  ASSERT_TRUE(ok);
  EXPECT_EQ(as_text(*ok), "hello");
  const auto empty = get("/empty");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
  for (const char* path : {"/not-modified", "/missing", "/error"}) EXPECT_FALSE(get(path)) << path;
}

TEST_F(IconDownload, RefusesAServerItCannotVerifyAndPlainHttp) {
  // With this variable gone the client is no longer told which CA file vouches for the fake CDN,
  // so the same server that answers other cases must now yield nothing.
  unsetenv("LUMENVAULT_CDN_CA_FILE");
  EXPECT_FALSE(http_get_blocking(sources_->base(Source::cdn) + "/api/versions.json"));
  sources_->point_settings_here();
  auto plain = fakes::LoopbackTlsServer::start_plain(
      [](const fakes::SeenRequest&) { return ScriptedReply::answer(200, "plain"); });
  ASSERT_TRUE(plain);
  EXPECT_FALSE(http_get_blocking("http://127.0.0.1:" + std::to_string(plain->port()) + "/"));
  // The missing result alone would also fit a request that failed halfway. Zero accepted
  // connections shows that the http address was turned down before a socket was opened to it.
  EXPECT_EQ(plain->connections_accepted(), 0u);
}

TEST_F(IconDownload, FollowsRedirectsOnlyToHttpsAndAtMostFiveTimes) {
  const std::string cdn = sources_->base(Source::cdn);
  const auto redirect = [](std::string to) {
    ScriptedReply reply = ScriptedReply::answer(302, "");
    reply.headers.emplace_back("Location", std::move(to));
    return reply;
  };
  sources_->serve(Source::cdn, "/target", ScriptedReply::answer(200, "arrived"));
  sources_->serve(Source::cdn, "/hop0", redirect(cdn + "/target"));
  // Each hop points at the one below it, so /hopN needs N + 1 redirects to arrive. /hop4 passes 3,
  // 2, 1 and 0 and then /target, which makes five and is allowed; /hop5 needs a sixth and gives no
  // answer.
  for (int hop = 1; hop <= 6; ++hop) {
    sources_->serve(Source::cdn, "/hop" + std::to_string(hop), redirect(cdn + "/hop" + std::to_string(hop - 1)));
  }
  sources_->serve(Source::cdn, "/to-plain", redirect("http://127.0.0.1:1/target"));
  const auto five = get("/hop4");
  ASSERT_TRUE(five);
  EXPECT_EQ(as_text(*five), "arrived");
  EXPECT_FALSE(get("/hop5"));
  EXPECT_FALSE(get("/to-plain"));
}

TEST_F(IconDownload, ABodyPastFourMebibytesIsNoAnswer) {
  // The limit is inclusive: a body of exactly ICON_BODY_LIMIT_BYTES arrives whole, and one byte
  // more gives no answer instead of a shortened body.
  sources_->serve(Source::cdn, "/limit", ScriptedReply::answer(200, std::string(ICON_BODY_LIMIT_BYTES, 'x')));
  sources_->serve(Source::cdn, "/over", ScriptedReply::answer(200, std::string(ICON_BODY_LIMIT_BYTES + 1, 'x')));
  const auto limit = get("/limit");
  ASSERT_TRUE(limit);
  EXPECT_EQ(limit->size(), ICON_BODY_LIMIT_BYTES);
  EXPECT_FALSE(get("/over"));
}

// The version thread runs once per process; each case starts from a forgotten version.
class StaticDataVersion : public IconSourcesTest {
 protected:
  // The first data_version() call has nothing to return yet and sets off the background fetch; the
  // later call reads what that fetch left behind. The state must have been reset beforehand, or
  // the first check fails on an old version.
  std::optional<std::string> fetched_version() {
    EXPECT_FALSE(data_version());
    // 1500 waits of 10 ms bound the polling at about 15 seconds, so a stuck thread fails the check
    // below instead of hanging the run.
    for (int i = 0; i < 1500 && data_version_fetch_running(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(data_version_fetch_running());
    return data_version();
  }
};

TEST_F(StaticDataVersion, TheFirstElementWhenItIsADottedNumber) {
  // Only element zero counts: a valid "16.17.1" in second place does not rescue a list that starts
  // with a number or with "lolpatch_7.20". The 404 row carries a good list in its body, so there
  // the status alone decides.
  struct Case {
    const char* name;
    ScriptedReply reply;
    std::optional<std::string> version;
  };
  const Case cases[] = {
      {"good list", FakeIconSources::json(R"(["16.17.1","16.16.1"])"), "16.17.1"},
      {"number first", FakeIconSources::json(R"([16,"16.17.1"])"), std::nullopt},
      {"empty array", FakeIconSources::json("[]"), std::nullopt},
      {"not a dotted number", FakeIconSources::json(R"(["lolpatch_7.20","16.17.1"])"), std::nullopt},
      {"a path in the version", FakeIconSources::json(R"(["../16.17.1"])"), std::nullopt},
      {"not json", FakeIconSources::json("16.17.1"), std::nullopt},
      {"object", FakeIconSources::json(R"({"latest":"16.17.1"})"), std::nullopt},
      {"304", ScriptedReply::answer(304, ""), std::nullopt},
      {"404", ScriptedReply::answer(404, R"(["16.17.1"])"), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs once for the whole test, not once per row. Without this reset the version and the
    // requested flag of the row before would remain, and no new fetch would start.
    testing::reset_icon_state();
    sources_->serve(Source::cdn, "/api/versions.json", c.reply);
    // One server lives through all rows and its request count keeps growing, so the check compares
    // with the count from before the row, not with 1.
    const std::size_t before = sources_->requests(Source::cdn, "/api/versions.json");
    EXPECT_EQ(fetched_version(), c.version);
    // No second thread, whatever the first one found.
    EXPECT_EQ(data_version(), c.version);
    EXPECT_FALSE(data_version_fetch_running());
    EXPECT_EQ(sources_->requests(Source::cdn, "/api/versions.json"), before + 1);
  }
}

TEST_F(StaticDataVersion, AnAnswerThatOutlastsTheRequestLimitIsNone) {
  // The server never answers, so only the limit (shortened here) can end the request; whether the
  // request got out before the limit depends on the machine's load, but it is never sent twice.
  testing::set_icon_request_timeout(std::chrono::milliseconds(500));
  sources_->serve(Source::cdn, "/api/versions.json", ScriptedReply::hanging());
  // The helper waits up to about 15 seconds and also demands that the thread has ended, so a
  // request that ignored the 500 ms limit would fail inside it.
  EXPECT_EQ(fetched_version(), std::nullopt);
  testing::set_icon_request_timeout(std::chrono::milliseconds(0));
  EXPECT_LE(sources_->requests(Source::cdn, "/api/versions.json"), 1u);
}

TEST(DottedVersion, OnlyDigitGroupsJoinedByDots) {
  // The samples mark the edges: two to four groups, up to four digits in the first group and up to
  // six in a later one. So "9999.999999.1.2" passes, while "12345.1", "1.1234567" and the five
  // groups of "16.17.1.2.3" do not.
  for (const char* good : {"16.17.1", "1.2", "9999.999999.1.2", "0.151.101"})
    EXPECT_TRUE(is_dotted_version(good)) << good;
  for (const char* bad : {"", "16", "16.", ".16.1", "16..1", "16.17.1.2.3", "12345.1", "1.1234567", "16.17.1a",
                          "16.17.1/", "-1.2", " 16.1"}) {
    EXPECT_FALSE(is_dotted_version(bad)) << bad;
  }
}

class ChampionDocument : public IconSourcesTest {
 protected:
  // Every document is served at the path for "Probe", whatever champion its data names, so the
  // cases can vary the content without changing the request.
  std::optional<SpellIconKeys> spells_for(const std::string& document) {
    sources_->serve(Source::cdn, FakeIconSources::champion_document_path(VERSION, "Probe"),
                    FakeIconSources::json(document));
    return fetch_champion_spell_names(VERSION, "Probe");
  }
};

TEST_F(ChampionDocument, FourSpellIconKeysFromTheFirstChampionByName) {
  const auto four =
      spells_for(FakeIconSources::champion_document({"Probe"}, {"A.png", "B.png", "C.png", "D.png", "E.png"}));
  ASSERT_TRUE(four);
  EXPECT_EQ(*four, (SpellIconKeys{"A", "B", "C", "D"}));

  // Zed is in the document first and Ahri is added afterwards, yet Ahri's spells are expected.
  // nlohmann::json keeps object keys sorted, so dump() also writes Ahri ahead of Zed.
  nlohmann::json two = nlohmann::json::parse(FakeIconSources::champion_document({"Zed"}, {"Z1", "Z2", "Z3", "Z4"}));
  two["data"]["Ahri"] = nlohmann::json::parse(
      FakeIconSources::champion_document({"Ahri"}, {"A1.png", "A2.png", "A3.png", "A4.png"}))["data"]["Ahri"];
  const auto smaller = spells_for(two.dump());
  ASSERT_TRUE(smaller);
  EXPECT_EQ(*smaller, (SpellIconKeys{"A1", "A2", "A3", "A4"}));

  // The ending is matched by exact case, only at the very end, and removed as often as it repeats:
  // "Q.png.png" becomes "Q", while "E.PNG" and "R.pngx" stay whole. A name without the ending,
  // like "W", is accepted too.
  const auto endings = spells_for(FakeIconSources::champion_document({"Probe"}, {"Q.png.png", "W", "E.PNG", "R.pngx"}));
  ASSERT_TRUE(endings);
  EXPECT_EQ(*endings, (SpellIconKeys{"Q", "W", "E.PNG", "R.pngx"}));
}

TEST_F(ChampionDocument, NoneForAnyDocumentOfAnotherShape) {
  // The rows go wrong one level deeper each time, from the text itself down to a single image
  // name. In the last two, three good spells come before a fourth whose name is absent or a
  // number, and that one voids the whole answer; no partial list is returned.
  const char* broken[] = {
      "not json",
      R"({"data":{}})",
      R"({"data":[]})",
      R"({"data":{"Probe":{"spells":{}}}})",
      R"({"data":{"Probe":{"spells":[{"image":{"full":"A"}},{"image":{"full":"B"}},{"image":{"full":"C"}},{"image":{}}]}}})",
      R"({"data":{"Probe":{"spells":[{"image":{"full":"A"}},{"image":{"full":"B"}},{"image":{"full":"C"}},{"image":{"full":4}}]}}})",
  };
  for (const char* document : broken) EXPECT_FALSE(spells_for(document)) << document;
  EXPECT_FALSE(spells_for(FakeIconSources::champion_document({"Probe"}, {"A", "B", "C"})));
  // spells_for can only serve a JSON document, so the 404 is scripted by hand and the fetch is
  // called directly.
  sources_->serve(Source::cdn, FakeIconSources::champion_document_path(VERSION, "Probe"),
                  ScriptedReply::answer(404, ""));
  EXPECT_FALSE(fetch_champion_spell_names(VERSION, "Probe"));
}

TEST(IconUrls, EachKindOnItsSourceWithEveryPartOneSegment) {
  setenv("LUMENVAULT_STATIC_DATA_CDN", "https://cdn.test", 1);
  setenv("LUMENVAULT_COMMUNITY_MIRROR", "https://mirror.test", 1);
  // The prefix before the first "~" picks the folder, and a key without a known prefix is a spell.
  // Only one prefix is taken off, so "item~champ~x" asks for the item "champ~x". Keys with "obj~"
  // go to the mirror, and their URL leaves the version out. A slash becomes %2F, which keeps the
  // key in one segment, so the dots in "x/../../api" can stay; a part that is nothing but ".." has
  // its dots escaped as well.
  const struct {
    const char* version;
    const char* key;
    const char* url;
  } cases[] = {
      {"16.17.1", "champ~MonkeyKing", "https://cdn.test/cdn/16.17.1/img/champion/MonkeyKing.png"},
      {"16.17.1", "item~3031", "https://cdn.test/cdn/16.17.1/img/item/3031.png"},
      {"16.17.1", "obj~dragon_elder", "https://mirror.test/latest/game/assets/ux/minimap/icons/dragon_elder.png"},
      {"16.17.1", "JinxQ", "https://cdn.test/cdn/16.17.1/img/spell/JinxQ.png"},
      {"16.17.1", "Summoner_flash.v2", "https://cdn.test/cdn/16.17.1/img/spell/Summoner_flash.v2.png"},
      {"16.17.1", "x/../../api", "https://cdn.test/cdn/16.17.1/img/spell/x%2F..%2F..%2Fapi.png"},
      {"..", "champ~..", "https://cdn.test/cdn/%2E%2E/img/champion/%2E%2E.png"},
      {"16.17.1", "obj~a?b#c", "https://mirror.test/latest/game/assets/ux/minimap/icons/a%3Fb%23c.png"},
      {"16.17.1", "item~champ~x", "https://cdn.test/cdn/16.17.1/img/item/champ~x.png"},
  };
  for (const auto& c : cases) EXPECT_EQ(icon_url(c.version, c.key), c.url) << c.key;
  EXPECT_EQ(champion_document_url("16.17.1", "Kai Sa"),
            "https://cdn.test/cdn/16.17.1/data/en_US/champion/Kai%20Sa.json");
  EXPECT_EQ(versions_list_url(), "https://cdn.test/api/versions.json");
  // Environment variables belong to the whole process and a plain TEST has no TearDown, so they
  // must be cleared here or later cases would see these hosts.
  fakes::FakeIconSources::clear_settings();
}

// PNG stores 16-bit samples with the high byte first, whatever the machine's own order: 0xABCD
// goes out as 0xAB, 0xCD.
std::vector<std::uint8_t> big_endian_16(std::initializer_list<std::uint16_t> samples) {
  std::vector<std::uint8_t> out;
  for (const std::uint16_t s : samples)
    out.insert(out.end(), {static_cast<std::uint8_t>(s >> 8), static_cast<std::uint8_t>(s)});
  return out;
}

TEST(IconPng, EightBitRgbaOrReducedRgbElseNothing) {
  // Deeper samples come down to their high byte, so 0x80FF gives 0x80 and 0x0001 gives 0. RGB
  // gains an alpha of 255 per pixel. Palette and grey files are refused, not converted.
  const struct {
    const char* name;
    std::string file;
    std::optional<std::vector<std::uint8_t>> pixels;
  } cases[] = {
      {"rgba 2x1", fakes::encode_png({2, 1, PngColour::rgba, 8, {1, 2, 3, 4, 250, 251, 252, 0}}),
       std::vector<std::uint8_t>{1, 2, 3, 4, 250, 251, 252, 0}},
      {"rgb 2x1", fakes::encode_png({2, 1, PngColour::rgb, 8, {10, 20, 30, 40, 50, 60}}),
       std::vector<std::uint8_t>{10, 20, 30, 255, 40, 50, 60, 255}},
      {"rgba 16-bit", fakes::encode_png({1, 1, PngColour::rgba, 16, big_endian_16({0xABCD, 0x1234, 0xFF00, 0x80FF})}),
       std::vector<std::uint8_t>{0xAB, 0x12, 0xFF, 0x80}},
      {"rgb 16-bit",
       fakes::encode_png({2, 1, PngColour::rgb, 16, big_endian_16({0x0102, 0xFEDC, 0x7777, 0, 1, 0xFFFF})}),
       std::vector<std::uint8_t>{0x01, 0xFE, 0x77, 255, 0, 0, 0xFF, 255}},
      {"palette", fakes::encode_png({2, 1, PngColour::palette, 8, {0, 1}}), std::nullopt},
      {"grey", fakes::encode_png({2, 1, PngColour::grey, 8, {0, 200}}), std::nullopt},
      {"grey with alpha", fakes::encode_png({1, 1, PngColour::grey_alpha, 8, {9, 9}}), std::nullopt},
      {"truncated", fakes::truncated_png(), std::nullopt},
      {"garbage", "this is no PNG at all", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fixture that came out empty would let the refused rows pass without their colour type ever
    // being tried, so only the row meant to be empty may be.
    ASSERT_FALSE(c.file.empty() && std::string(c.name) != "empty");
    const auto icon = decode_icon_png(bytes_of(c.file));
    ASSERT_EQ(icon.has_value(), c.pixels.has_value());
    // Both optionals agree by now, so past this line c.pixels holds a value and may be
    // dereferenced.
    if (!icon) continue;
    EXPECT_EQ(icon->pixels, *c.pixels);
    EXPECT_EQ(icon->width * icon->height * 4, icon->pixels.size());
    EXPECT_EQ(icon->view().rgba.size(), icon->pixels.size());
  }
}

// Each side is pushed one past the limit on its own while the other stays at 2, so a check on just
// one side, or on the area, would be noticed.
TEST(IconPng, SidesUpToTheLimitOnly) {
  const auto largest = decode_icon_png(bytes_of(fakes::solid_rgba_png(ICON_MAX_SIDE, 2, 1, 2, 3, 4)));
  ASSERT_TRUE(largest);
  EXPECT_EQ(largest->width, ICON_MAX_SIDE);
  EXPECT_FALSE(decode_icon_png(bytes_of(fakes::solid_rgba_png(ICON_MAX_SIDE + 1, 2, 1, 2, 3, 4))));
  EXPECT_FALSE(decode_icon_png(bytes_of(fakes::solid_rgba_png(2, ICON_MAX_SIDE + 1, 1, 2, 3, 4))));
  EXPECT_FALSE(decode_icon_png(bytes_of(fakes::solid_rgba_png(4096, 4096, 0, 0, 0, 0))));
}

}  // namespace
}  // namespace lv::hud
