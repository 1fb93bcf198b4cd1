#include "util/image_pages.h"

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace lv::image_pages {
namespace {

struct Query {
  std::uintptr_t begin = 0;
  std::uintptr_t end = 0;
  bool found = false;
};

bool inside(std::uintptr_t begin, std::uintptr_t end, std::uintptr_t from, std::uintptr_t to) {
  return from <= begin && end <= to;
}

bool overlaps(std::uintptr_t begin, std::uintptr_t end, std::uintptr_t from, std::uintptr_t to) {
  return begin < to && from < end;
}

int check_object(dl_phdr_info* info, std::size_t, void* data) {
  auto& query = *static_cast<Query*>(data);
  bool in_read_only_load = false;
  bool in_relocated = false;
  for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& header = info->dlpi_phdr[i];
    const std::uintptr_t from = info->dlpi_addr + header.p_vaddr;
    // Only the bytes backed by the file: past p_filesz a segment is zero-filled memory.
    const std::uintptr_t to = from + header.p_filesz;
    if (header.p_type == PT_LOAD && (header.p_flags & PF_W) == 0 && inside(query.begin, query.end, from, to)) {
      in_read_only_load = true;
    }
    // Read-only after start, but written by the loader first: those pages are the process's own.
    if (header.p_type == PT_GNU_RELRO && overlaps(query.begin, query.end, from, from + header.p_memsz)) {
      in_relocated = true;
    }
  }
  if (in_read_only_load && !in_relocated) query.found = true;
  return query.found ? 1 : 0;
}

}  // namespace

bool read_only_image(const void* begin, std::size_t size) {
  if (size == 0) return false;
  Query query;
  query.begin = reinterpret_cast<std::uintptr_t>(begin);
  query.end = query.begin + size;
  ::dl_iterate_phdr(check_object, &query);
  return query.found;
}

std::size_t drop(std::span<const std::string_view> ranges) {
  using Span = std::pair<std::uintptr_t, std::uintptr_t>;
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  std::vector<Span> spans;
  spans.reserve(ranges.size());
  for (const auto range : ranges) {
    if (range.empty()) continue;
    const auto begin = reinterpret_cast<std::uintptr_t>(range.data());
    spans.emplace_back(begin, begin + range.size());
  }
  std::sort(spans.begin(), spans.end());
  // Neighbours joined into groups, each group checked once: a table of many small files in one
  // segment costs one look at the loaded objects. A group that fails is checked range by range.
  std::vector<Span> checked;
  for (std::size_t first = 0; first < spans.size();) {
    std::size_t next = first + 1;
    Span group = spans[first];
    while (next < spans.size() && spans[next].first <= group.second + page) {
      group.second = std::max(group.second, spans[next].second);
      ++next;
    }
    if (read_only_image(reinterpret_cast<const void*>(group.first), group.second - group.first)) {
      checked.push_back(group);
    } else {
      for (std::size_t i = first; i < next; ++i) {
        if (read_only_image(reinterpret_cast<const void*>(spans[i].first), spans[i].second - spans[i].first)) {
          checked.push_back(spans[i]);
        }
      }
    }
    first = next;
  }
  std::size_t dropped = 0;
  for (const auto& [begin, end] : checked) {
    const std::uintptr_t first = (begin + page - 1) / page * page;
    const std::uintptr_t last = end / page * page;
    if (first >= last) continue;
    if (::madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED) == 0) dropped += last - first;
  }
  return dropped;
}

}  // namespace lv::image_pages
