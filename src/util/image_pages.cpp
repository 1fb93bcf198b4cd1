#include "util/image_pages.h"

#include <fcntl.h>
#include <link.h>
#include <sys/auxv.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <utility>

namespace lv::image_pages {
namespace {

using Span = std::pair<std::uintptr_t, std::uintptr_t>;

std::uintptr_t page_size() {
  static const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  return page;
}

std::uintptr_t page_down(std::uintptr_t at) { return at / page_size() * page_size(); }
std::uintptr_t page_up(std::uintptr_t at) { return page_down(at + page_size() - 1); }

// An object whose read-only segments the loader had to write (text relocations) holds its own
// copies of those pages.
bool text_relocated(const dl_phdr_info& info) {
  for (ElfW(Half) i = 0; i < info.dlpi_phnum; ++i) {
    const ElfW(Phdr)& header = info.dlpi_phdr[i];
    if (header.p_type != PT_DYNAMIC) continue;
    for (auto* entry = reinterpret_cast<const ElfW(Dyn)*>(info.dlpi_addr + header.p_vaddr); entry->d_tag != DT_NULL;
         ++entry) {
      if (entry->d_tag == DT_TEXTREL) return true;
      if (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL) != 0) return true;
    }
  }
  return false;
}

// The vDSO is the kernel's, not a file's: its program headers sit just past its ELF header.
const void* vdso_headers() {
  const auto header = ::getauxval(AT_SYSINFO_EHDR);
  if (header == 0) return nullptr;
  return reinterpret_cast<const char*>(header) + reinterpret_cast<const ElfW(Ehdr)*>(header)->e_phoff;
}

struct Collected {
  std::vector<ImageRange> images;
  const void* vdso = nullptr;
};

int collect(dl_phdr_info* info, std::size_t, void* data) {
  auto& collected = *static_cast<Collected*>(data);
  if (info->dlpi_phdr == collected.vdso || text_relocated(*info)) return 0;
  // Read-only after start, but written by the loader first: those pages are the process's own. The
  // loader protects whole pages, so a page the range only touches counts as written too.
  std::vector<Span> relocated;
  for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& header = info->dlpi_phdr[i];
    if (header.p_type != PT_GNU_RELRO) continue;
    const std::uintptr_t from = info->dlpi_addr + header.p_vaddr;
    relocated.emplace_back(page_down(from), page_up(from + header.p_memsz));
  }
  std::sort(relocated.begin(), relocated.end());
  const std::string_view name = info->dlpi_name != nullptr ? info->dlpi_name : "";
  for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& header = info->dlpi_phdr[i];
    if (header.p_type != PT_LOAD || (header.p_flags & PF_W) != 0) continue;
    std::uintptr_t from = info->dlpi_addr + header.p_vaddr;
    // Only the bytes backed by the file: past p_filesz a segment is zero-filled memory.
    const std::uintptr_t to = from + header.p_filesz;
    for (const auto& [skip_from, skip_to] : relocated) {
      if (skip_to <= from || to <= skip_from) continue;
      if (from < skip_from) collected.images.push_back({name, from, skip_from});
      from = std::max(from, skip_to);
    }
    if (from < to) collected.images.push_back({name, from, to});
  }
  return 0;
}

bool inside_one(const std::vector<ImageRange>& images, std::uintptr_t begin, std::uintptr_t end) {
  return std::any_of(images.begin(), images.end(),
                     [&](const ImageRange& image) { return image.begin <= begin && end <= image.end; });
}

// /proc/self/pagemap, one 64-bit word a page: bit 63 present, 62 swapped, 61 the file's own page.
constexpr std::uint64_t kPresent = 1ULL << 63;
constexpr std::uint64_t kSwapped = 1ULL << 62;
constexpr std::uint64_t kFilePage = 1ULL << 61;

class PageMap {
 public:
  PageMap() : fd_(::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC)) {}
  ~PageMap() {
    if (fd_ >= 0) ::close(fd_);
  }
  PageMap(const PageMap&) = delete;
  PageMap& operator=(const PageMap&) = delete;
  bool open() const { return fd_ >= 0; }

  // Drops the pages of [first, last) (page-aligned) that are resident and still the file's own.
  // Pages never mapped may go with them (nothing to lose), which keeps the calls few; a page the
  // process wrote, resident or swapped out, splits the run.
  void trim(std::uintptr_t first, std::uintptr_t last, Trimmed& trimmed) const {
    const std::uintptr_t page = page_size();
    std::uintptr_t run_from = first;
    std::size_t run_resident = 0;
    const auto end_run = [&](std::uintptr_t until) {
      if (run_resident > 0 && ::madvise(reinterpret_cast<void*>(run_from), until - run_from, MADV_DONTNEED) == 0) {
        trimmed.dropped += run_resident * page;
      }
      run_resident = 0;
    };
    std::array<std::uint64_t, 512> words{};
    std::uintptr_t at = first;
    while (at < last) {
      const std::size_t want = std::min<std::size_t>(words.size(), (last - at) / page);
      const ssize_t got = ::pread(fd_, words.data(), want * sizeof(std::uint64_t),
                                  static_cast<off_t>(at / page * sizeof(std::uint64_t)));
      if (got < static_cast<ssize_t>(sizeof(std::uint64_t))) break;
      const std::size_t count = static_cast<std::size_t>(got) / sizeof(std::uint64_t);
      for (std::size_t i = 0; i < count; ++i, at += page) {
        const std::uint64_t word = words[i];
        const bool present = (word & kPresent) != 0;
        if (present && (word & kFilePage) != 0) {
          ++run_resident;
          trimmed.resident_before += page;
        } else if (present || (word & kSwapped) != 0) {
          if (present) trimmed.resident_before += page;
          end_run(at);
          run_from = at + page;
        }
      }
      if (count < want) break;
    }
    // Ends at the last page read: a short read leaves the rest as it was.
    end_run(at);
  }

 private:
  int fd_;
};

}  // namespace

std::vector<ImageRange> loaded_images() {
  Collected collected;
  collected.vdso = vdso_headers();
  ::dl_iterate_phdr(collect, &collected);
  return std::move(collected.images);
}

bool read_only_image(const void* begin, std::size_t size) {
  if (size == 0) return false;
  const auto from = reinterpret_cast<std::uintptr_t>(begin);
  return inside_one(loaded_images(), from, from + size);
}

std::size_t drop(std::span<const std::string_view> ranges) {
  const std::uintptr_t page = page_size();
  std::vector<Span> spans;
  spans.reserve(ranges.size());
  for (const auto range : ranges) {
    if (range.empty()) continue;
    const auto begin = reinterpret_cast<std::uintptr_t>(range.data());
    spans.emplace_back(begin, begin + range.size());
  }
  if (spans.empty()) return 0;
  std::sort(spans.begin(), spans.end());
  const std::vector<ImageRange> images = loaded_images();
  // Neighbours joined into groups, each group checked once: a table of many small files in one
  // segment costs one look. A group that fails is checked range by range.
  std::vector<Span> checked;
  for (std::size_t first = 0; first < spans.size();) {
    std::size_t next = first + 1;
    Span group = spans[first];
    while (next < spans.size() && spans[next].first <= group.second + page) {
      group.second = std::max(group.second, spans[next].second);
      ++next;
    }
    if (inside_one(images, group.first, group.second)) {
      checked.push_back(group);
    } else {
      for (std::size_t i = first; i < next; ++i) {
        if (inside_one(images, spans[i].first, spans[i].second)) checked.push_back(spans[i]);
      }
    }
    first = next;
  }
  std::size_t dropped = 0;
  for (const auto& [begin, end] : checked) {
    const std::uintptr_t first = page_up(begin);
    const std::uintptr_t last = page_down(end);
    if (first >= last) continue;
    if (::madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED) == 0) dropped += last - first;
  }
  return dropped;
}

Trimmed trim_loaded_images(const std::function<bool(const ImageRange&)>& wanted) {
  Trimmed trimmed;
  const PageMap pages;
  if (!pages.open()) return trimmed;
  for (const ImageRange& image : loaded_images()) {
    if (wanted && !wanted(image)) continue;
    const std::uintptr_t first = page_up(image.begin);
    const std::uintptr_t last = page_down(image.end);
    if (first < last) pages.trim(first, last, trimmed);
  }
  return trimmed;
}

}  // namespace lv::image_pages
