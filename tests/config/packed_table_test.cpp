// Tables that went through the packer, the generated source and the compiler: the checked-in
// fixture folder and the executable's own embedded web interface.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "config/application_context.h"
#include "config/asset_server.h"
#include "config/embedded_assets.h"
#include "support/resident_page.h"

namespace lv::config {
AssetTable fixture_assets();
namespace {

std::string openssl_source(std::string_view bytes) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
  unsigned char encoded[64] = {};
  const int length = EVP_EncodeBlock(encoded, digest, SHA256_DIGEST_LENGTH);
  return "'sha256-" + std::string(reinterpret_cast<char*>(encoded), length) + "'";
}

bool ends_with(const std::string& text, std::string_view suffix) {
  return text.size() >= suffix.size() && std::string_view(text).substr(text.size() - suffix.size()) == suffix;
}

// The hash sources of every inline script of a page, in page order.
std::vector<std::string> inline_script_hashes(const std::string& html) {
  std::vector<std::string> hashes;
  for (auto open = html.find("<script>"); open != std::string::npos; open = html.find("<script>", open + 1)) {
    const auto close = html.find("</script>", open);
    hashes.push_back(openssl_source(std::string_view(html).substr(open + 8, close - open - 8)));
  }
  return hashes;
}

std::size_t hash_sources_in_script_src(const std::string& policy) {
  const auto at = policy.find("script-src ");
  const auto end = policy.find(';', at);
  const std::string directive = policy.substr(at, end - at);
  std::size_t count = 0;
  for (auto i = directive.find("'sha256-"); i != std::string::npos; i = directive.find("'sha256-", i + 1)) ++count;
  return count;
}

TEST(FixtureTable, EveryEntryEqualsItsFile) {
  const auto table = fixture_assets();
  ASSERT_EQ(table.entries.size(), 3u);
  for (const auto& entry : table.entries) {
    std::ifstream in(std::string(LV_PACKER_FIXTURE_DIR) + entry.path, std::ios::binary);
    const std::string on_disk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(on_disk.empty()) << entry.path;
    EXPECT_EQ(decompress_brotli(entry.compressed), on_disk) << entry.path;
    if (ends_with(entry.path, ".js")) {
      EXPECT_NE(std::find(table.script_hashes.begin(), table.script_hashes.end(), openssl_source(on_disk)),
                table.script_hashes.end());
    }
    if (entry.path == "/index.html") {
      EXPECT_EQ(table.page_hashes.at("/index.html"), inline_script_hashes(on_disk));
    }
  }
}

// Holds for the fallback page and for the full web build alike.
TEST(EmbeddedTable, PageServesWithOneHashPerScriptPlusOnePerInlineScript) {
  auto context = generate_app_context(embedded_assets());
  ASSERT_TRUE(context.ok());
  const auto& table = context->assets;

  std::size_t scripts = 0;
  for (const auto& entry : table.entries) {
    ASSERT_EQ(entry.path.front(), '/');
    auto bytes = decompress_brotli(entry.compressed);
    ASSERT_TRUE(bytes.has_value()) << entry.path;
    if (!ends_with(entry.path, ".js")) continue;
    ++scripts;
    EXPECT_NE(std::find(table.script_hashes.begin(), table.script_hashes.end(), openssl_source(*bytes)),
              table.script_hashes.end())
        << entry.path;
    auto answer = answer_asset_request(*context, entry.path);
    ASSERT_TRUE(answer.ok());
    EXPECT_EQ(answer->media_type, "text/javascript");
    EXPECT_FALSE(answer->content_security_policy.has_value());
  }
  EXPECT_EQ(table.script_hashes.size(), scripts);

  for (const char* request : {"", "/", "index.html", "index.html?view=overlay", "/no-such-page"}) {
    auto page = answer_asset_request(*context, request);
    ASSERT_TRUE(page.ok()) << request;
    EXPECT_EQ(page->path, "/index.html");
    EXPECT_EQ(page->media_type, "text/html");
    ASSERT_TRUE(page->content_security_policy.has_value());
    EXPECT_NE(page->bytes.find("<title>Lumenvault</title>"), std::string::npos);
    const std::vector<std::string> inline_hashes = inline_script_hashes(page->bytes);
    EXPECT_EQ(hash_sources_in_script_src(*page->content_security_policy), scripts + inline_hashes.size());
    for (const auto& hash : inline_hashes) {
      EXPECT_NE(page->content_security_policy->find(hash), std::string::npos) << hash;
    }
  }
}

// The program keeps its table all day: the bytes must be the executable's own, not a heap copy
// made by each call.
TEST(EmbeddedTable, EveryCallSharesTheSameBytes) {
  const auto first = embedded_assets();
  const auto second = embedded_assets();
  ASSERT_EQ(first.entries.size(), second.entries.size());
  ASSERT_FALSE(first.entries.empty());
  for (std::size_t i = 0; i < first.entries.size(); ++i) {
    EXPECT_EQ(first.entries[i].compressed.view().data(), second.entries[i].compressed.view().data())
        << first.entries[i].path;
  }
}

// Serving a file copies it out of the table: none of the table's whole pages stays mapped in the
// process afterwards, and the next answer reads the same bytes again.
TEST(EmbeddedTable, ServingLeavesNoPageOfTheTableInTheProcess) {
  auto context = generate_app_context(embedded_assets());
  ASSERT_TRUE(context.ok());
  auto first = answer_asset_request(*context, "/");
  ASSERT_TRUE(first.ok());

  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  // A page in use reads as resident: the map can be read, so a page that does not is gone.
  ASSERT_TRUE(test_support::resident(&page));
  std::size_t inner_pages = 0;
  for (const auto& entry : context->assets.entries) {
    const auto begin = reinterpret_cast<std::uintptr_t>(entry.compressed.view().data());
    const auto end = begin + entry.compressed.view().size();
    for (std::uintptr_t at = (begin + page - 1) / page * page; at + page <= end; at += page) {
      EXPECT_FALSE(test_support::resident(reinterpret_cast<const void*>(at)))
          << entry.path << " keeps a page at offset " << at - begin;
      ++inner_pages;
    }
  }
  if (context->assets.entries.size() > 10) {
    EXPECT_GT(inner_pages, 0u);
  }

  auto again = answer_asset_request(*context, "/");
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(again->bytes, first->bytes);
}

}  // namespace
}  // namespace lv::config
