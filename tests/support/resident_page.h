#pragma once
// Whether the page holding an address is mapped in this process, read from /proc/self/pagemap.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>

namespace lv::test_support {

// Opened once, at the first look, which comes before any drop: the path is read-only data of the
// program, and reading it right after a drop faults its page back in, and the kernel may map a whole
// large folio of its neighbours with it: the very pages a test expects gone.
inline int pagemap_descriptor() {
  static const int fd = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
  return fd;
}

inline bool resident(const void* address) {
  const int fd = pagemap_descriptor();
  if (fd < 0) return false;
  std::uint64_t entry = 0;
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto offset = static_cast<off_t>(reinterpret_cast<std::uintptr_t>(address) / page * sizeof entry);
  return ::pread(fd, &entry, sizeof entry, offset) == static_cast<ssize_t>(sizeof entry) && (entry >> 63) != 0;
}

}  // namespace lv::test_support
