/*
 * Sends request paths through answer_asset_request against a small in-memory table and checks
 * which entry answers, with what bytes, media type and policy header. An answer comes from trying
 * a list of lookup keys in order, decompressing the entry that is found and, for HTML, adding
 * script hashes to the configured policy. The table is compressed with the packer's code, so
 * packer and server must agree on the format. Other tests call the key, media type, decompression
 * and policy functions on their own.
 */
#include "config/asset_server.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "asset_pack.h"
#include "config/application_context.h"

namespace lv::config {
namespace {

constexpr std::string_view kPage =
    "<!doctype html><html><head><script>document.documentElement.dataset.x = 1;</script></head></html>";
constexpr std::string_view kScript = "export const answer = 42;\n";
constexpr std::string_view kPolicy = "default-src 'self'; script-src 'self'; style-src 'self' 'unsafe-inline';";

// Takes the path as it will be looked up, with its leading slash; nothing is normalised here.
AssetEntry entry(std::string path, std::string_view bytes) {
  auto compressed = packer::brotli_compress(bytes, 5);
  EXPECT_TRUE(compressed.ok());
  return AssetEntry{std::move(path), *compressed};
}

AssetTable sample_table() {
  AssetTable table;
  table.entries.push_back(entry("/index.html", kPage));
  table.entries.push_back(entry("/assets/app-1234abcd.js", kScript));
  table.entries.push_back(entry("/assets/vendor-99zz_-xy.js", "console.log('v');"));
  table.entries.push_back(entry("/assets/index.css", "body{}"));
  table.entries.push_back(entry("/guide.html", "<!DOCTYPE html><p>guide</p>"));
  table.entries.push_back(entry("/docs/index.html", "<html><p>docs</p></html>"));
  // Built without entry() so that its bytes stay uncompressed. The path exists, but decompression
  // fails.
  table.entries.push_back(AssetEntry{"/broken.js", "this is not a brotli stream"});
  // Eight signature bytes plus the five of " rest" make 13.
  table.entries.push_back(entry("/rank-emblems/gold.png", std::string("\x89PNG\r\n\x1a\n rest", 13)));
  table.entries.push_back(entry("/assets/inter-latin.woff2", "wOF2...."));
  // Two script hashes for the whole table and one inline hash for "/index.html" only. The policy
  // tests below count on these numbers.
  table.script_hashes = {packer::sha256_source(kScript), packer::sha256_source("console.log('v');")};
  table.page_hashes["/index.html"] = {packer::sha256_source("document.documentElement.dataset.x = 1;")};
  return table;
}

struct LookupCase {
  std::string request;
  std::string answered_path;
};

// The arrow shows the request and the expected entry in GoogleTest's parameter output.
void PrintTo(const LookupCase& c, std::ostream* out) { *out << "'" << c.request << "' -> " << c.answered_path; }

class AssetLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(AssetLookup, AnswersTheExpectedEntry) {
  const auto table = sample_table();
  auto answer = answer_asset_request(table, kPolicy, GetParam().request);
  ASSERT_TRUE(answer.ok()) << answer.error();
  EXPECT_EQ(answer->path, GetParam().answered_path);
}

// Escapes are decoded, backslashes become slashes, repeated slashes collapse, and a query or
// fragment is cut off. Dot segments are not resolved: "/a/../assets/app-1234abcd.js" matches no
// entry and gets the main page, and "/a/../index.html" gets it by the same fallback. An entry that
// fails to decompress is passed over in the same way, so "/broken.js" also ends at "/index.html".
INSTANTIATE_TEST_SUITE_P(
    Paths, AssetLookup,
    ::testing::Values(LookupCase{"", "/index.html"}, LookupCase{"/", "/index.html"},
                      LookupCase{"index.html", "/index.html"},
                      LookupCase{"/assets/app-1234abcd.js", "/assets/app-1234abcd.js"},
                      LookupCase{"assets/app-1234abcd.js", "/assets/app-1234abcd.js"},
                      LookupCase{"/no/such/file.js", "/index.html"}, LookupCase{"/guide", "/guide.html"},
                      LookupCase{"/docs", "/docs/index.html"}, LookupCase{"/docs/", "/docs/index.html"},
                      LookupCase{"/a/../index.html", "/index.html"},
                      LookupCase{"/a/../assets/app-1234abcd.js", "/index.html"},
                      LookupCase{"%2e%2e/", "/index.html"},
                      LookupCase{"%2e%2e/assets/app-1234abcd.js", "/index.html"},
                      LookupCase{"/assets%2Fapp-1234abcd.js", "/assets/app-1234abcd.js"},
                      LookupCase{"\\assets\\app-1234abcd.js", "/assets/app-1234abcd.js"},
                      LookupCase{"//assets///app-1234abcd.js", "/assets/app-1234abcd.js"},
                      LookupCase{"/broken.js", "/index.html"}, LookupCase{"/broken", "/index.html"},
                      LookupCase{"/%zz", "/index.html"},
                      LookupCase{"index.html?view=overlay", "/index.html"},
                      LookupCase{"/assets/app-1234abcd.js?v=2#top", "/assets/app-1234abcd.js"}));

TEST(AssetLookupKeys, TriesNameThenHtmlThenFolderPageThenThePage) {
  // The trailing slash is dropped before the keys are formed, so "/guide/" and "/guide" give the
  // same list. The main page comes last as the fallback.
  EXPECT_EQ(asset_lookup_keys("/guide/"),
            (std::vector<std::string>{"/guide", "/guide.html", "/guide/index.html", "/index.html"}));
  // The first key keeps the dot segments as they came.
  EXPECT_EQ(asset_lookup_keys("/a/../b")[0], "/a/../b");
}

TEST(AssetAnswer, CorruptPageAndNoFallbackIsAnError) {
  AssetTable table;
  table.entries.push_back(AssetEntry{"/index.html", "not brotli"});
  // The main page is itself the last fallback, so when it cannot be decompressed there is nothing
  // left to try and the result is an error. An empty table fails the same way.
  EXPECT_FALSE(answer_asset_request(table, kPolicy, "/").ok());
  EXPECT_FALSE(answer_asset_request(AssetTable{}, kPolicy, "/x.js").ok());
}

TEST(AssetAnswer, BytesAreTheDecompressedFile) {
  auto answer = answer_asset_request(sample_table(), kPolicy, "/assets/app-1234abcd.js");
  ASSERT_TRUE(answer.ok());
  EXPECT_EQ(answer->bytes, kScript);
}

TEST(AssetAnswer, PolicyHeaderOnlyOnHtml) {
  const auto table = sample_table();
  for (const char* path : {"/assets/app-1234abcd.js", "/assets/index.css", "/rank-emblems/gold.png"}) {
    auto answer = answer_asset_request(table, kPolicy, path);
    ASSERT_TRUE(answer.ok());
    EXPECT_FALSE(answer->content_security_policy.has_value()) << path;
  }
  // These paths reach HTML through three routes: the main page, an added ".html" and a folder's
  // index page.
  for (const char* path : {"/", "/guide", "/docs/"}) {
    auto answer = answer_asset_request(table, kPolicy, path);
    ASSERT_TRUE(answer.ok());
    EXPECT_TRUE(answer->content_security_policy.has_value()) << path;
  }
}

std::vector<std::string> sources_of(const std::string& policy, const std::string& name) {
  const auto at = policy.find(name + " ");
  if (at == std::string::npos) return {};
  const auto end = policy.find(';', at);
  std::vector<std::string> sources;
  // The text starts with the space after the name. Without a closing semicolon end is npos, and
  // the resulting large count makes substr run to the end of the policy.
  std::string rest = policy.substr(at + name.size(), end - at - name.size());
  std::size_t i = 0;
  while (i < rest.size()) {
    while (i < rest.size() && rest[i] == ' ') ++i;
    const auto start = i;
    while (i < rest.size() && rest[i] != ' ') ++i;
    // Trailing spaces leave start at the end of the text, and this check keeps them from adding an
    // empty source.
    if (i > start) sources.push_back(rest.substr(start, i - start));
  }
  return sources;
}

TEST(AssetAnswer, PageScriptSrcHoldsEveryScriptHashAndItsInlineHash) {
  const auto table = sample_table();
  auto answer = answer_asset_request(table, kPolicy, "/index.html");
  ASSERT_TRUE(answer.ok());
  const auto script_src = sources_of(*answer->content_security_policy, "script-src");
  // Every script hash of the table plus the page's own inline one.
  const auto hashes = std::count_if(script_src.begin(), script_src.end(),
                                    [](const std::string& s) { return s.rfind("'sha256-", 0) == 0; });
  // Two table hashes and one inline hash, so three here.
  EXPECT_EQ(static_cast<std::size_t>(hashes), table.script_hashes.size() + 1);
  ASSERT_FALSE(script_src.empty());
  EXPECT_EQ(script_src.front(), "'self'");
  // The page's own hash comes last, after the table's script hashes.
  EXPECT_EQ(script_src.back(), packer::sha256_source("document.documentElement.dataset.x = 1;"));

  auto guide = answer_asset_request(table, kPolicy, "/guide");
  ASSERT_TRUE(guide.ok());
  // The guide page has no inline hash, so the extra one is 'self': one keyword plus two script
  // hashes gives three sources.
  EXPECT_EQ(sources_of(*guide->content_security_policy, "script-src").size(), table.script_hashes.size() + 1);
}

TEST(AssetAnswer, MediaTypes) {
  const auto table = sample_table();
  const std::vector<std::pair<std::string, std::string>> cases{
      {"/assets/app-1234abcd.js", "text/javascript"}, {"/assets/index.css", "text/css"},
      {"/", "text/html"},                              {"/rank-emblems/gold.png", "image/png"},
      {"/assets/inter-latin.woff2", "font/woff2"},    {"/guide", "text/html"}};
  for (const auto& [path, type] : cases) {
    auto answer = answer_asset_request(table, kPolicy, path);
    ASSERT_TRUE(answer.ok());
    EXPECT_EQ(answer->media_type, type) << path;
  }
  // A known extension wins over the content, so a .js path stays a script even when its bytes look
  // like HTML. Content decides for "/logo", which has no extension, and unrecognised bytes end as
  // application/octet-stream.
  EXPECT_EQ(media_type_for("/x.js", "<!doctype html>"), "text/javascript");
  EXPECT_EQ(media_type_for("/logo", "\x89PNG\r\n\x1a\n"), "image/png");
  EXPECT_EQ(media_type_for("/x.svg", "<svg/>"), "image/svg+xml");
  EXPECT_EQ(media_type_for("/x.bin", "\x01\x02"), "application/octet-stream");
}

TEST(AssetAnswer, HtmlBadBytesAreReplaced) {
  AssetTable table;
  // C3 announces a two-byte sequence, but 28 is "(" and cannot continue it. Only C3 is replaced by
  // U+FFFD (EF BF BD); the bracket and the valid three-byte euro sign stay.
  table.entries.push_back(entry("/index.html", "<html>\xC3\x28 ok \xE2\x82\xAC</html>"));
  auto answer = answer_asset_request(table, kPolicy, "/");
  ASSERT_TRUE(answer.ok());
  EXPECT_EQ(answer->bytes, "<html>\xEF\xBF\xBD( ok \xE2\x82\xAC</html>");
}

TEST(Decompress, TruncatedAndTrailingGarbageAreAbsent) {
  auto compressed = packer::brotli_compress(std::string(20000, 'a') + "tail", 5);
  ASSERT_TRUE(compressed.ok());
  EXPECT_EQ(decompress_brotli(*compressed), std::string(20000, 'a') + "tail");
  // One missing byte is enough to reject the stream, so a partial result is never passed off as
  // the file. One extra byte after the end is rejected too.
  EXPECT_FALSE(decompress_brotli(compressed->substr(0, compressed->size() - 1)).has_value());
  EXPECT_FALSE(decompress_brotli(*compressed + "x").has_value());
  EXPECT_FALSE(decompress_brotli("").has_value());
}

TEST(ContentSecurityPolicy, AppliedPolicyKeepsDirectivesAndAddsHashes) {
  // With no script-src to extend, one is appended with 'self' ahead of the hash. The doubled space
  // between directives is reduced to one.
  EXPECT_EQ(apply_content_security_policy("default-src 'self';  img-src data:;", {"'sha256-A'"}),
            "default-src 'self'; img-src data:; script-src 'self' 'sha256-A';");
  // An existing script-src gets 'self' put in front, keeps its own source and takes the hashes at
  // the end in the order given.
  EXPECT_EQ(apply_content_security_policy("script-src https://x", {"'sha256-A'", "'sha256-B'"}),
            "script-src 'self' https://x 'sha256-A' 'sha256-B';");
  // Without hashes no script-src is added, and the only change is the closing semicolon.
  EXPECT_EQ(apply_content_security_policy("style-src 'self'; upgrade-insecure-requests", {}),
            "style-src 'self'; upgrade-insecure-requests;");
}

TEST(ContentSecurityPolicy, ConfiguredPolicyHasEightDirectives) {
  const std::string policy = content_security_policy();
  // Each directive ends with a semicolon, the last included, so the count of semicolons is the
  // count of directives.
  EXPECT_EQ(std::count(policy.begin(), policy.end(), ';'), 8);
  EXPECT_NE(policy.find("default-src 'self' data: blob:;"), std::string::npos);
  EXPECT_NE(policy.find("script-src 'self';"), std::string::npos);
  EXPECT_NE(policy.find("style-src 'self' 'unsafe-inline';"), std::string::npos);
  EXPECT_NE(policy.find("img-src 'self' data: https://ddragon.leagueoflegends.com https://raw.communitydragon.org https://"),
            std::string::npos);
  EXPECT_NE(policy.find("media-src 'self' data: blob: https://"), std::string::npos);
  EXPECT_NE(policy.find("frame-src 'none';"), std::string::npos);
  EXPECT_NE(policy.find("object-src 'none';"), std::string::npos);
  // Written back unchanged when there is nothing to add.
  EXPECT_EQ(apply_content_security_policy(policy, {}), policy);
}

// Requests go only to the hosts the app talks to, never to any address of a scheme.
TEST(ContentSecurityPolicy, ConnectSourcesAreTheAppsHosts) {
  const auto sources = sources_of(content_security_policy(), "connect-src");
  for (const char* expected : {"'self'", "https://ddragon.leagueoflegends.com", "https://raw.communitydragon.org",
                               "http://127.0.0.1:*", "https://127.0.0.1:*", "http://localhost:*"}) {
    EXPECT_NE(std::find(sources.begin(), sources.end(), expected), sources.end()) << expected;
  }
  for (const auto& source : sources) {
    // A bare scheme such as "https:" would allow every host under it. It has no "://", so it fails
    // here.
    EXPECT_TRUE(source == "'self'" || source.find("://") != std::string::npos) << source << " is no single host";
    // Matches the letters anywhere in the source, so it rules out ws: and wss: but would also
    // reject a host name that contains "ws".
    EXPECT_EQ(source.find("ws"), std::string::npos) << source;
    EXPECT_EQ(source.find('['), std::string::npos) << source << ": a policy cannot name an IPv6 address";
  }
}

}  // namespace
}  // namespace lv::config
