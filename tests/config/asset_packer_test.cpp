/*
 * Packs small folders written to a temporary directory and checks what pack_folder returns: the
 * compressed files, the hashes of script files and the hashes of inline scripts for each page.
 * Each file is decompressed with the server's own decompress_brotli and compared with the bytes on
 * disk, so both sides of the format are tested together. The remaining tests call the helpers for
 * inline script extraction, hashing and source generation directly, without touching the disk.
 */
#include "asset_pack.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <stdlib.h>

#include <fstream>

#include "config/asset_server.h"

namespace lv::packer {
namespace {

namespace fs = std::filesystem;

// Independent of the packer's own digest and base64 code.
std::string openssl_source(std::string_view bytes) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
  // The 32-byte digest becomes 44 base64 characters plus the terminating zero that EVP_EncodeBlock
  // writes, so 64 bytes are enough. The returned length does not count that zero.
  unsigned char encoded[64] = {};
  const int length = EVP_EncodeBlock(encoded, digest, SHA256_DIGEST_LENGTH);
  return "'sha256-" + std::string(reinterpret_cast<char*>(encoded), length) + "'";
}

class TempDist : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "lv-packer-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, which is why pattern is a mutable string
    // and is copied into root_ only afterwards. A failure here skips the test body.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override { fs::remove_all(root_); }
  void write(const std::string& relative, std::string_view bytes) {
    fs::create_directories((root_ / relative).parent_path());
    // Binary mode keeps the bytes exactly as given. The stream is a temporary, so it is flushed
    // and closed at the end of this statement, before a test packs the folder.
    std::ofstream(root_ / relative, std::ios::binary) << bytes;
  }
  fs::path root_;
};

// The line breaks and indentation belong to the script text and therefore to its hash, so trimming
// them would change the expected value.
const std::string kInline = "\n      var view = new URLSearchParams(location.search).get(\"view\");\n    ";
// Gives the page one inline script and one with a src attribute; only the first may add a page
// hash.
std::string page(const std::string& inline_text) {
  return "<!doctype html><html lang=\"en\"><head><meta charset=\"UTF-8\" />\n<meta name=\"viewport\" />\n    <script>" +
         inline_text + "</script>\n<script type=\"module\" crossorigin src=\"/assets/index-x.js\"></script></head>"
         "<body><div id=\"root\"></div></body></html>";
}

TEST_F(TempDist, RoundTripsEveryFileAndHashesScripts) {
  std::string binary;
  // Every byte value once, including zero and line breaks, to catch any handling of the file as
  // text.
  for (int i = 0; i < 256; ++i) binary.push_back(static_cast<char>(i));
  write("index.html", page(kInline));
  write("assets/index-x.js", "export const a = 1;\n");
  write("assets/vendor-y.js", std::string(50000, 'v'));
  write("assets/style.css", "body{}");
  write("rank-emblems/gold.png", binary);
  write("empty.txt", "");

  auto packed = pack_folder(root_, 9);
  ASSERT_TRUE(packed.ok()) << packed.error();
  ASSERT_EQ(packed->files.size(), 6u);
  std::vector<std::string> paths;
  for (const auto& file : packed->files) {
    paths.push_back(file.path);
    auto restored = config::decompress_brotli(file.compressed);
    ASSERT_TRUE(restored.has_value()) << file.path;
    // Drops the leading slash, because joining an absolute path with / would discard root_.
    std::ifstream in(root_ / file.path.substr(1), std::ios::binary);
    const std::string on_disk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(*restored, on_disk) << file.path;
  }
  // The files come back sorted by path, not in the order they were written above.
  EXPECT_EQ(paths, (std::vector<std::string>{"/assets/index-x.js", "/assets/style.css", "/assets/vendor-y.js",
                                             "/empty.txt", "/index.html", "/rank-emblems/gold.png"}));
  // Only the two .js files are hashed here, in path order. The inline script is listed under its
  // page instead.
  EXPECT_EQ(packed->script_hashes, (std::vector<std::string>{openssl_source("export const a = 1;\n"),
                                                             openssl_source(std::string(50000, 'v'))}));
  ASSERT_EQ(packed->page_hashes.size(), 1u);
  EXPECT_EQ(packed->page_hashes.at("/index.html"), std::vector<std::string>{openssl_source(kInline)});
  // Eight characters of opening quote and prefix, 44 of base64 and one closing quote make 53.
  for (const auto& hash : packed->script_hashes) EXPECT_EQ(hash.size(), 53u);
}

TEST_F(TempDist, InlineHashFollowsEveryCharacter) {
  write("index.html", page(kInline));
  auto first = pack_folder(root_, 5);
  std::string changed = kInline;
  // Changes a single letter, the first one of the variable name, and leaves the length the same.
  // The hash must still differ.
  changed[changed.find("view")] = 'V';
  write("index.html", page(changed));
  auto second = pack_folder(root_, 5);
  ASSERT_TRUE(first.ok() && second.ok());
  EXPECT_NE(first->page_hashes.at("/index.html"), second->page_hashes.at("/index.html"));
  EXPECT_EQ(second->page_hashes.at("/index.html").front(), openssl_source(changed));
}

TEST_F(TempDist, MissingFolderFails) { EXPECT_FALSE(pack_folder(root_ / "absent", 5).ok()); }

// Covers an upper-case tag, an unquoted src, a script inside a comment, a ">" inside a quoted
// attribute, a space in the end tag, the different element name "scripts" and a line break inside
// the tag. A script that is never closed yields nothing.
TEST(InlineScripts, OnlyScriptsWithoutSrcInDocumentOrder) {
  const std::string html =
      "<SCRIPT>a</SCRIPT><script src=x.js></script><!-- <script>hidden</script> -->"
      "<script type=\"module\" data-x='>'>b</script ><scripts>no</scripts><script\n>c\n</script>";
  EXPECT_EQ(inline_script_texts(html), (std::vector<std::string>{"a", "b", "c\n"}));
  EXPECT_TRUE(inline_script_texts("<script>unterminated").empty());
}

TEST(Sha256Source, KnownDigest) {
  // A written-out digest ties the result to a fixed value, independent of the OpenSSL helper used
  // on the next line.
  EXPECT_EQ(sha256_source(""), "'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU='");
  EXPECT_EQ(sha256_source("abc"), openssl_source("abc"));
}

TEST(TableSource, DefinesTheNamedFunction) {
  PackedAssets assets;
  // The explicit length of 6 is needed because the literal begins with a zero byte, where
  // construction from a plain C string would stop.
  assets.files.push_back(PackedFile{"/a\"b.js", "x", std::string("\0\"\\?\n7", 6)});
  assets.script_hashes.push_back("'sha256-x'");
  const auto source = table_source(assets, "fixture_assets");
  EXPECT_NE(source.find("AssetTable fixture_assets()"), std::string::npos);
  // Escapes are written with three octal digits. An octal escape takes at most three, so the
  // newline followed by "7" becomes \0127 and still reads back as two characters.
  EXPECT_NE(source.find("\"\\000\\042\\134\\077\\0127\""), std::string::npos);
  EXPECT_NE(source.find("\"/a\\042b.js\""), std::string::npos);
}

}  // namespace
}  // namespace lv::packer
