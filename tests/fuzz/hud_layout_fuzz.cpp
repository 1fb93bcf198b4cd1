// The HUD layout file, which the user may edit by hand: a record the reader accepts is written
// back as text the reader accepts again, giving the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "hud/state/layout_file_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto file = lv::hud::parse_layout_file(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!file) return 0;
  const auto again = lv::hud::parse_layout_file(lv::hud::layout_file_text(*file));
  if (!again || !(*again == *file)) std::abort();
  if (lv::hud::layout_file_version_readable(file->version)) (void)lv::hud::layout_from_file(*file);
  return 0;
}
