#pragma once
#include <string>
#include <string_view>

namespace lv {

// "%41" → "A". A '%' not followed by two hex digits stays as it is; the result is raw bytes.
std::string percent_decode(std::string_view text);

}  // namespace lv
