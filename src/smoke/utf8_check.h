#pragma once
// Environment values and file names are bytes on this platform; the self-test and the start-up
// accept only those that are valid UTF-8, as a Unicode-only platform would hand them over.
#include <string_view>

namespace lv::smoke {

bool is_valid_utf8(std::string_view bytes);

}  // namespace lv::smoke
