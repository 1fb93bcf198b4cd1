/*
 * Serves files of the embedded web interface by request path. A path is turned into a short list
 * of table keys, the first entry that exists and decompresses wins, and the page itself is the
 * last key, so unknown paths end there. HTML answers additionally get repaired text and a security
 * policy extended with script hashes; other files pass through as raw bytes.
 */
#include "config/asset_server.h"

#include "config/application_context.h"
#include "util/percent_decoding.h"
#include "util/utf8.h"

namespace lv::config {

namespace {

// "/" + the parts joined by "/". Both separators split; empty parts vanish; ".." stays, so a
// path that climbs never matches a table key.
std::string table_key(std::string_view path) {
  std::string key;
  std::size_t start = 0;
  // Runs one step past the end so that the last part is stored too. "a//b" becomes "/a/b", because
  // the empty part fails the i > start test.
  for (std::size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '/' || path[i] == '\\') {
      if (i > start) {
        key.push_back('/');
        key.append(path.substr(start, i - start));
      }
      start = i + 1;
    }
  }
  if (key.empty()) key = "/";
  return key;
}

bool ends_with(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

std::vector<std::string> asset_lookup_keys(std::string_view url_path) {
  // The query ("?view=overlay") and fragment never take part in the lookup.
  std::string_view trimmed = url_path.substr(0, url_path.find_first_of("?#"));
  if (!trimmed.empty() && trimmed.back() == '/') trimmed.remove_suffix(1);
  // Decoding comes after the query was cut, so an encoded "%3F" stays part of the file name
  // instead of starting a query.
  std::string path = percent_decode(trimmed);
  if (path.empty()) {
    path = "index.html";
  } else if (path.front() == '/') {
    path.erase(0, 1);
  }
  // "assets/x.js" tries "/assets/x.js", "/assets/x.js.html" and "/assets/x.js/index.html" before
  // the page. A request for "/" is empty after trimming and hits "/index.html" at once.
  std::vector<std::string> keys{table_key(path), table_key(path + ".html"), table_key(path + "/index.html")};
  keys.emplace_back("/index.html");
  return keys;
}

lv::Result<AssetAnswer> answer_asset_request(const AssetTable& assets, std::string_view policy,
                                             std::string_view url_path) {
  for (const auto& key : asset_lookup_keys(url_path)) {
    const AssetEntry* entry = assets.find(key);
    if (entry == nullptr) continue;
    auto bytes = decompress_brotli(entry->compressed);
    // The answer is a copy now: the compressed file pages need not stay with the process.
    assets.release_borrowed_pages();
    // An entry that does not decompress counts as absent, and the next key is tried.
    if (!bytes) continue;

    AssetAnswer answer;
    answer.path = entry->path;
    if (ends_with(answer.path, ".html")) {
      answer.bytes = utf8::replace_invalid(*bytes);
      // A copy, because the page's own hashes are appended and the table is shared between
      // requests.
      std::vector<std::string> sources = assets.script_hashes;
      if (auto page = assets.page_hashes.find(answer.path); page != assets.page_hashes.end()) {
        sources.insert(sources.end(), page->second.begin(), page->second.end());
      }
      answer.content_security_policy = apply_content_security_policy(policy, sources);
    } else {
      answer.bytes = std::move(*bytes);
    }
    // Has to follow both branches: the type is judged from the final bytes as well as the path.
    answer.media_type = media_type_for(answer.path, answer.bytes);
    return answer;
  }
  return lv::fail("asset not found: " + std::string(url_path));
}

lv::Result<AssetAnswer> answer_asset_request(const ApplicationContext& context, std::string_view url_path) {
  return answer_asset_request(context.assets, context.config.security.content_security_policy, url_path);
}

}  // namespace lv::config
