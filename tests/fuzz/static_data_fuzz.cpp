// The static-data CDN's documents the HUD reads: the versions list and a champion's document.
// A version read from the list is always a dotted number, safe in addresses and folder names.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "hud/icons/data_version.h"
#include "hud/icons/icon_sources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  if (const auto version = lv::hud::first_listed_version(body)) {
    if (!lv::hud::is_dotted_version(*version) || lv::hud::path_segment(*version) != *version) std::abort();
  }
  if (const auto keys = lv::hud::champion_spell_keys(body)) {
    for (const auto& key : *keys) (void)lv::hud::icon_url("16.1.1", key);
  }
  return 0;
}
