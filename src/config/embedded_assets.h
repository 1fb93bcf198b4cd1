#pragma once
// The table generated at build time from the web interface's build output (target
// lv_embedded_assets). Each call builds a fresh table the caller owns.
#include "config/asset_table.h"

namespace lv::config {

AssetTable embedded_assets();

}  // namespace lv::config
