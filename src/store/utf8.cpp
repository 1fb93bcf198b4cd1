/*
 * Words the cause of a UTF-8 error, giving the byte position.
 */
#include "store/utf8.h"

namespace lv::store {

std::string invalid_utf8_cause(std::size_t position) {
  return "invalid UTF-8 sequence at byte " + std::to_string(position);
}

}  // namespace lv::store
