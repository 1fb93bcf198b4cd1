#pragma once
// Build-time packing of the web interface's build output into a C++ asset table.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "util/result.h"

namespace lv::packer {

struct PackedFile {
  std::string path;  // "/" + path relative to the dist folder, "/" separated
  std::string original;
  std::string compressed;
};

struct PackedAssets {
  std::vector<PackedFile> files;  // sorted by path
  std::vector<std::string> script_hashes;
  std::map<std::string, std::vector<std::string>> page_hashes;
};

// "'sha256-<standard base64 with padding>'".
std::string sha256_source(std::string_view bytes);
// The exact text between the open and close tags of every script element without a src
// attribute, in document order.
std::vector<std::string> inline_script_texts(std::string_view html);
lv::Result<std::string> brotli_compress(std::string_view bytes, int quality);

lv::Result<PackedAssets> pack_folder(const std::filesystem::path& dist, int quality);
// A translation unit defining lv::config::<function_name>() that returns the table.
std::string table_source(const PackedAssets& assets, std::string_view function_name);

}  // namespace lv::packer
