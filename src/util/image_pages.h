#pragma once
// Pages of the loaded files' read-only images (a loaded file's segments that are neither writable
// nor relocated at start) that were read once and are not needed again soon: dropping them from the
// process lets them go from its resident set; they stay in the page cache, and a later read maps
// them again from there. Anything else (heap, stack, writable or relocated data) is never touched,
// as dropping those pages would lose their contents.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace lv::image_pages {

// Bytes of one loaded file that the loader maps from the file and nobody writes: a read-only
// segment's file-backed part, less the part relocated at start. Not page-aligned.
struct ImageRange {
  std::string_view object;  // the file's name as the loader knows it; empty for the program itself
  std::uintptr_t begin = 0;
  std::uintptr_t end = 0;
};

// Those ranges of every object loaded now. Objects with relocations in their read-only segments and
// the kernel's own vDSO have none.
std::vector<ImageRange> loaded_images();

// Whether every byte of the range lies in one read-only, never-written segment of a loaded file.
bool read_only_image(const void* begin, std::size_t size);

// Drops the whole pages inside each range from the process's resident set. Ranges closer than a
// page are joined first, so the pages between two neighbouring ranges go too. A range that is not
// wholly in the read-only image is skipped. Answers the bytes dropped.
std::size_t drop(std::span<const std::string_view> ranges);

struct Trimmed {
  std::size_t resident_before = 0;  // bytes of those images that were resident
  std::size_t dropped = 0;          // bytes dropped
};

// Drops every resident page of the loaded images that `wanted` accepts (all when it is empty), as an
// idle process's working set is trimmed. Only pages the kernel reports as still the file's own go: a
// page written after loading (a debugger's breakpoint, a relocation) is the process's and stays. Does
// nothing where the kernel does not report that (no /proc).
Trimmed trim_loaded_images(const std::function<bool(const ImageRange&)>& wanted = {});

}  // namespace lv::image_pages
