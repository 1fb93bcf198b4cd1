#pragma once
// The web interface as built into the executable: every file as one Brotli stream, keyed by its
// absolute path within the application, with the script hash sources the page policy needs.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lv::config {

struct AssetEntry {
  std::string path;        // "/index.html", "/assets/index-XXXXXXXX.js"
  std::string compressed;  // one complete Brotli stream of the file
};

struct AssetTable {
  std::vector<AssetEntry> entries;
  // One "'sha256-<base64>'" source per script module (every path ending in ".js").
  std::vector<std::string> script_hashes;
  // Page path -> the hash sources of that page's own inline scripts.
  std::map<std::string, std::vector<std::string>> page_hashes;

  // Exact match on the path; nullptr when absent.
  const AssetEntry* find(std::string_view path) const;
};

}  // namespace lv::config
