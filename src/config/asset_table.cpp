#include "config/asset_table.h"

namespace lv::config {

const AssetEntry* AssetTable::find(std::string_view path) const {
  for (const auto& entry : entries) {
    if (entry.path == path) return &entry;
  }
  return nullptr;
}

}  // namespace lv::config
