#pragma once
// The web interface as built into the executable: every file as one Brotli stream, keyed by its
// absolute path within the application, with the script hash sources the page policy needs.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lv::config {

// One file's compressed bytes. The built-in table borrows them from the executable's read-only
// data, so they stay in its file pages, read only when served, instead of a heap copy that the
// process would keep all day. Tables made at run time (tools, tests) own theirs.
class AssetBytes {
 public:
  AssetBytes() = default;
  // Implicit, as the plain string they replace: tables made at run time are written as before.
  AssetBytes(std::string owned) : owned_(std::move(owned)) {}
  AssetBytes(const char* owned) : owned_(owned) {}
  // `bytes` must outlive the table: a literal or static array.
  static AssetBytes borrowed(std::string_view bytes) {
    AssetBytes made;
    made.borrowed_ = bytes;
    return made;
  }

  std::string_view view() const { return borrowed_ ? *borrowed_ : std::string_view(owned_); }
  bool is_borrowed() const { return borrowed_.has_value(); }
  operator std::string_view() const { return view(); }

 private:
  std::string owned_;
  std::optional<std::string_view> borrowed_;
};

struct AssetEntry {
  std::string path;       // "/index.html", "/assets/index-XXXXXXXX.js"
  AssetBytes compressed;  // one complete Brotli stream of the file
};

struct AssetTable {
  std::vector<AssetEntry> entries;
  // One "'sha256-<base64>'" source per script module (every path ending in ".js").
  std::vector<std::string> script_hashes;
  // Page path -> the hash sources of that page's own inline scripts.
  std::map<std::string, std::vector<std::string>> page_hashes;

  // Exact match on the path; nullptr when absent.
  const AssetEntry* find(std::string_view path) const;

  // Lets the pages of the borrowed bytes go from the process's resident set (they stay in the page
  // cache and are read from there when served again): a file served once would otherwise keep its
  // pages, and its neighbours', in the process all day. Answers the bytes dropped.
  std::size_t release_borrowed_pages() const;
};

}  // namespace lv::config
