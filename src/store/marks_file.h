#pragma once
// The player's marks as one opaque JSON text in marks.json; no lease, the last write wins.
#include <cstddef>
#include <string>
#include <string_view>

#include "store/records.h"
#include "util/result.h"

namespace lv::store {

inline constexpr std::size_t MARKS_MAX_BYTES = 2'000'000;

Result<std::string> marks_read();
Status marks_write(std::string_view contents);
Result<ArchiveFileStat> marks_stat();

}  // namespace lv::store
