#pragma once
// Pages of the program's own read-only image (a loaded file's segments that are neither writable
// nor relocated at start) that were read once and are not needed again soon: dropping them from the
// process lets them go from its resident set; they stay in the page cache, and a later read maps
// them again from there. Anything else (heap, stack, writable or relocated data) is never touched,
// as dropping those pages would lose their contents.
#include <cstddef>
#include <span>
#include <string_view>

namespace lv::image_pages {

// Whether every byte of the range lies in one read-only, never-written segment of a loaded file.
bool read_only_image(const void* begin, std::size_t size);

// Drops the whole pages inside each range from the process's resident set. Ranges closer than a
// page are joined first, so the pages between two neighbouring ranges go too. A range that is not
// wholly in the read-only image is skipped. Answers the bytes dropped.
std::size_t drop(std::span<const std::string_view> ranges);

}  // namespace lv::image_pages
