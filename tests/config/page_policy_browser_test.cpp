// The served page under the served policy, in a real Chromium: the hashed inline script runs,
// module scripts run under 'self', and an inline script that changed after packing is refused.
#include <gtest/gtest.h>
#include <httplib.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "asset_pack.h"
#include "config/application_context.h"
#include "config/asset_server.h"
#include "config/embedded_assets.h"

namespace lv::config {
namespace {

namespace fs = std::filesystem;
constexpr const char* kChromium = "/usr/bin/chromium";

AssetTable table_from(const packer::PackedAssets& packed) {
  AssetTable table;
  for (const auto& file : packed.files) table.entries.push_back(AssetEntry{file.path, file.compressed});
  table.script_hashes = packed.script_hashes;
  table.page_hashes = packed.page_hashes;
  return table;
}

class ServedPage : public ::testing::Test {
 protected:
  void SetUp() override {
    if (access(kChromium, X_OK) != 0) GTEST_SKIP() << "no Chromium at " << kChromium;
    auto packed = packer::pack_folder(LV_PACKER_FIXTURE_DIR, 5);
    ASSERT_TRUE(packed.ok()) << packed.error();
    packed_ = std::move(*packed);
    std::string pattern = (fs::temp_directory_path() / "lv-page-policy-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    profile_ = pattern;
  }

  void TearDown() override {
    server_.stop();
    if (thread_.joinable()) thread_.join();
    if (!profile_.empty()) fs::remove_all(profile_);
  }

  void serve(AssetTable table) {
    table_ = std::move(table);
    policy_ = content_security_policy();
    server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      auto answer = answer_asset_request(table_, policy_, request.path);
      if (!answer.ok()) {
        response.status = 404;
        return;
      }
      if (answer->content_security_policy) response.set_header("Content-Security-Policy", *answer->content_security_policy);
      response.set_content(answer->bytes, answer->media_type);
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }

  std::string dump_dom(const std::string& path) {
    const std::string command = std::string("timeout 90 ") + kChromium +
                                " --headless --no-sandbox --disable-gpu --disable-dev-shm-usage --no-first-run"
                                " --user-data-dir='" + profile_.string() + "' --dump-dom 'http://127.0.0.1:" +
                                std::to_string(port_) + path + "' 2>/dev/null";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    std::array<char, 4096> buffer{};
    while (auto read = fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), read);
    pclose(pipe);
    return out;
  }

  packer::PackedAssets packed_;
  AssetTable table_;
  std::string policy_;
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  fs::path profile_;
};

TEST_F(ServedPage, HashedInlineScriptAndModulesRun) {
  serve(table_from(packed_));
  const std::string dom = dump_dom("/index.html?view=overlay");
  EXPECT_NE(dom.find("<html lang=\"en\" class=\"overlay-mode\">"), std::string::npos) << dom;
  EXPECT_NE(dom.find("data-module=\"ran\""), std::string::npos) << dom;
}

TEST_F(ServedPage, InlineScriptChangedAfterPackingIsRefused) {
  auto& page = *std::find_if(packed_.files.begin(), packed_.files.end(),
                             [](const auto& file) { return file.path == "/index.html"; });
  std::string altered = page.original;
  const auto at = altered.find("(function () {");
  ASSERT_NE(at, std::string::npos);
  altered.replace(at, 14, "(function  () {");  // one more blank; the hash stays the packed one
  auto compressed = packer::brotli_compress(altered, 5);
  ASSERT_TRUE(compressed.ok());
  page.compressed = *compressed;
  serve(table_from(packed_));

  const std::string dom = dump_dom("/index.html?view=overlay");
  ASSERT_NE(dom.find("<html"), std::string::npos) << dom;
  EXPECT_NE(dom.find("<html lang=\"en\">"), std::string::npos) << dom;
  EXPECT_EQ(dom.find("class=\"overlay-mode\""), std::string::npos) << dom;
  // The rest of the page still loads.
  EXPECT_NE(dom.find("data-module=\"ran\""), std::string::npos) << dom;
}

// The executable's own page: its inline script must survive the web build exactly as hashed.
TEST_F(ServedPage, EmbeddedPageMarksLoadingMode) {
  AssetTable table = embedded_assets();
  const AssetEntry* page = table.find("/index.html");
  ASSERT_NE(page, nullptr);
  if (table.page_hashes.count("/index.html") == 0) GTEST_SKIP() << "the fallback page has no inline script";
  serve(std::move(table));
  const std::string dom = dump_dom("/index.html?view=loading");
  const auto open = dom.find("<html");
  ASSERT_NE(open, std::string::npos) << dom;
  const std::string tag = dom.substr(open, dom.find('>', open) - open);
  EXPECT_NE(tag.find("loading-mode"), std::string::npos) << tag;
  EXPECT_EQ(tag.find("overlay-mode"), std::string::npos) << tag;
}

}  // namespace
}  // namespace lv::config
