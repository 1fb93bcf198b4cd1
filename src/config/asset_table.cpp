/*
 * Finds an asset by scanning the entries in order, and hands the borrowed byte ranges to
 * image_pages::drop in one call, leaving out entries that own their bytes.
 */
#include "config/asset_table.h"

#include "util/image_pages.h"

namespace lv::config {

const AssetEntry* AssetTable::find(std::string_view path) const {
  for (const auto& entry : entries) {
    if (entry.path == path) return &entry;
  }
  return nullptr;
}

std::size_t AssetTable::release_borrowed_pages() const {
  std::vector<std::string_view> ranges;
  ranges.reserve(entries.size());
  for (const auto& entry : entries) {
    if (entry.compressed.is_borrowed()) ranges.push_back(entry.compressed.view());
  }
  return image_pages::drop(ranges);
}

}  // namespace lv::config
