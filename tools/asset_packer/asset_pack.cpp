#include "asset_pack.h"

#include <brotli/encode.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <thread>
#include <cctype>
#include <fstream>
#include <sstream>

namespace lv::packer {

namespace fs = std::filesystem;

namespace {

std::string base64(const unsigned char* data, std::size_t size) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (std::size_t i = 0; i < size; i += 3) {
    const std::uint32_t chunk = (std::uint32_t{data[i]} << 16) | (i + 1 < size ? std::uint32_t{data[i + 1]} << 8 : 0) |
                                (i + 2 < size ? std::uint32_t{data[i + 2]} : 0);
    out.push_back(kAlphabet[(chunk >> 18) & 63]);
    out.push_back(kAlphabet[(chunk >> 12) & 63]);
    out.push_back(i + 1 < size ? kAlphabet[(chunk >> 6) & 63] : '=');
    out.push_back(i + 2 < size ? kAlphabet[chunk & 63] : '=');
  }
  return out;
}

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool matches_at(std::string_view text, std::size_t at, std::string_view word) {
  if (at + word.size() > text.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (lower(text[at + i]) != word[i]) return false;
  }
  return true;
}

std::size_t find_ci(std::string_view text, std::string_view word, std::size_t from) {
  for (std::size_t i = from; i + word.size() <= text.size(); ++i) {
    if (matches_at(text, i, word)) return i;
  }
  return std::string_view::npos;
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Attribute names of an open tag's inside ("script type=module src='x'"), quotes respected.
// Returns the position of the closing '>' through end.
std::vector<std::string> tag_attribute_names(std::string_view text, std::size_t start, std::size_t& end) {
  std::vector<std::string> names;
  std::size_t i = start;
  while (i < text.size() && text[i] != '>') {
    if (is_space(text[i]) || text[i] == '/') {
      ++i;
      continue;
    }
    std::string name;
    while (i < text.size() && !is_space(text[i]) && text[i] != '=' && text[i] != '>' && text[i] != '/') {
      name.push_back(lower(text[i++]));
    }
    names.push_back(name);
    while (i < text.size() && is_space(text[i])) ++i;
    if (i < text.size() && text[i] == '=') {
      ++i;
      while (i < text.size() && is_space(text[i])) ++i;
      if (i < text.size() && (text[i] == '"' || text[i] == '\'')) {
        const char quote = text[i++];
        while (i < text.size() && text[i] != quote) ++i;
        if (i < text.size()) ++i;
      } else {
        while (i < text.size() && !is_space(text[i]) && text[i] != '>') ++i;
      }
    }
  }
  end = i;
  return names;
}

void escape_into(std::string& out, std::string_view bytes) {
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\' && c != '?') {
      out.push_back(c);
    } else {
      // Always three octal digits, so a following digit never joins the escape.
      out.push_back('\\');
      out.push_back(static_cast<char>('0' + ((byte >> 6) & 7)));
      out.push_back(static_cast<char>('0' + ((byte >> 3) & 7)));
      out.push_back(static_cast<char>('0' + (byte & 7)));
    }
  }
}

std::string literal(std::string_view bytes) {
  std::string out = "\"";
  escape_into(out, bytes);
  out += "\"";
  return out;
}

bool ends_with(const std::string& text, std::string_view suffix) {
  return text.size() >= suffix.size() && std::string_view(text).substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

std::string sha256_source(std::string_view bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr);
  return "'sha256-" + base64(digest.data(), length) + "'";
}

std::vector<std::string> inline_script_texts(std::string_view html) {
  std::vector<std::string> scripts;
  std::size_t i = 0;
  while (i < html.size()) {
    if (matches_at(html, i, "<!--")) {
      const auto close = html.find("-->", i + 4);
      if (close == std::string_view::npos) break;
      i = close + 3;
      continue;
    }
    if (matches_at(html, i, "<script") && i + 7 < html.size() &&
        (is_space(html[i + 7]) || html[i + 7] == '>' || html[i + 7] == '/')) {
      std::size_t tag_end = 0;
      const auto names = tag_attribute_names(html, i + 7, tag_end);
      if (tag_end >= html.size()) break;
      const auto content_start = tag_end + 1;
      const auto close = find_ci(html, "</script", content_start);
      if (close == std::string_view::npos) break;
      if (std::find(names.begin(), names.end(), "src") == names.end()) {
        scripts.emplace_back(html.substr(content_start, close - content_start));
      }
      i = close + 8;
      continue;
    }
    ++i;
  }
  return scripts;
}

lv::Result<std::string> brotli_compress(std::string_view bytes, int quality) {
  std::string out(BrotliEncoderMaxCompressedSize(bytes.size()) + 1024, '\0');
  std::size_t size = out.size();
  if (!BrotliEncoderCompress(quality, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, bytes.size(),
                             reinterpret_cast<const std::uint8_t*>(bytes.data()), &size,
                             reinterpret_cast<std::uint8_t*>(out.data()))) {
    return lv::fail("brotli compression failed");
  }
  out.resize(size);
  return out;
}

lv::Result<PackedAssets> pack_folder(const fs::path& dist, int quality) {
  std::error_code error;
  if (!fs::is_directory(dist, error)) return lv::fail("not a folder: " + dist.string());

  PackedAssets packed;
  for (fs::recursive_directory_iterator it(dist, fs::directory_options::follow_directory_symlink, error), end;
       !error && it != end; it.increment(error)) {
    if (!it->is_regular_file()) continue;
    std::ifstream in(it->path(), std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    if (!in && !in.eof()) return lv::fail("cannot read " + it->path().string());
    PackedFile file;
    file.path = "/" + it->path().lexically_relative(dist).generic_string();
    file.original = contents.str();
    packed.files.push_back(std::move(file));
  }
  if (error) return lv::fail("cannot walk " + dist.string() + ": " + error.message());
  std::sort(packed.files.begin(), packed.files.end(), [](const auto& a, const auto& b) { return a.path < b.path; });

  // Quality 11 costs seconds per megabyte; files compress independently, so spread them over a
  // few threads (few: the packer runs beside the compiler jobs of the same build).
  std::atomic<std::size_t> next{0};
  std::mutex failure_lock;
  std::string failure;
  const auto work = [&] {
    for (std::size_t index = next++; index < packed.files.size(); index = next++) {
      auto compressed = brotli_compress(packed.files[index].original, quality);
      if (!compressed.ok()) {
        std::lock_guard guard(failure_lock);
        failure = packed.files[index].path + ": " + compressed.error();
        continue;
      }
      packed.files[index].compressed = std::move(*compressed);
    }
  };
  const std::size_t thread_count =
      std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
  std::vector<std::thread> threads;
  for (std::size_t i = 1; i < thread_count; ++i) threads.emplace_back(work);
  work();
  for (auto& thread : threads) thread.join();
  if (!failure.empty()) return lv::fail(failure);

  for (auto& file : packed.files) {
    if (ends_with(file.path, ".js")) packed.script_hashes.push_back(sha256_source(file.original));
    if (ends_with(file.path, ".html")) {
      std::vector<std::string> sources;
      for (const auto& script : inline_script_texts(file.original)) sources.push_back(sha256_source(script));
      if (!sources.empty()) packed.page_hashes.emplace(file.path, std::move(sources));
    }
  }
  return packed;
}

std::string table_source(const PackedAssets& assets, std::string_view function_name) {
  constexpr std::size_t kChunk = 1024;
  std::string out;
  out += "// Generated by asset_packer at build time. Do not edit.\n";
  out += "#include \"config/asset_table.h\"\n\nnamespace {\n";
  for (std::size_t index = 0; index < assets.files.size(); ++index) {
    const std::string_view data = assets.files[index].compressed;
    out += "const char kAsset" + std::to_string(index) + "[] =";
    if (data.empty()) out += " \"\"";
    for (std::size_t offset = 0; offset < data.size(); offset += kChunk) {
      out += "\n    \"";
      escape_into(out, data.substr(offset, kChunk));
      out += "\"";
    }
    out += ";\n";
  }
  out += "}  // namespace\n\nnamespace lv::config {\n\nAssetTable " + std::string(function_name) + "() {\n";
  out += "  AssetTable table;\n";
  out += "  table.entries.reserve(" + std::to_string(assets.files.size()) + ");\n";
  for (std::size_t index = 0; index < assets.files.size(); ++index) {
    const std::string name = "kAsset" + std::to_string(index);
    out += "  table.entries.push_back({" + literal(assets.files[index].path) + ", AssetBytes::borrowed({" + name +
           ", sizeof(" + name + ") - 1})});\n";
  }
  for (const auto& hash : assets.script_hashes) out += "  table.script_hashes.push_back(" + literal(hash) + ");\n";
  for (const auto& [page, hashes] : assets.page_hashes) {
    for (const auto& hash : hashes) {
      out += "  table.page_hashes[" + literal(page) + "].push_back(" + literal(hash) + ");\n";
    }
  }
  out += "  return table;\n}\n\n}  // namespace lv::config\n";
  return out;
}

}  // namespace lv::packer
