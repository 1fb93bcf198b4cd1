/*
 * Writes a smoke result as JSON so that its final name appears only once the content is complete.
 * The value is encoded, written to a temp file in the target's own folder, flushed, and then moved
 * to the final name, either replacing what is there or refusing to. A failure after the temp file
 * is created tries to remove it before returning. The boot marker takes the same path with
 * overwriting off, so a second marker in the same root is an error.
 */
#include "smoke/release_smoke_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <filesystem>

#include "smoke/release_smoke_guard.h"
#include "smoke/release_smoke_root.h"
#include "util/atomic_file.h"

namespace lv::smoke {
namespace fs = std::filesystem;

namespace {

// Numbers this process's temp files, so two threads writing the same result do not share one.
std::atomic<std::uint64_t> write_sequence{0};

Status write_whole_file(const fs::path& path, std::string_view bytes) {
  // O_NOFOLLOW makes the open fail when the temp name is a symbolic link, instead of writing
  // through it.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return fail(system_error_text(errno));
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      // Saved first, because close() may overwrite errno.
      const int error_number = errno;
      ::close(fd);
      return fail(system_error_text(error_number));
    }
    // write() may take only part of the data: after 4096 of 10000 bytes, the loop goes on with the
    // remaining 5904.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  // The outside driver reads these files after the process has gone: they must be on disk.
  if (::fsync(fd) != 0) {
    const int error_number = errno;
    ::close(fd);
    return fail(system_error_text(error_number));
  }
  if (::close(fd) != 0) return fail(system_error_text(errno));
  return {};
}

bool exists_without_following(const fs::path& path) {
  struct stat info {};
  // lstat looks at the entry itself, so a dangling symbolic link counts as existing.
  return ::lstat(path.c_str(), &info) == 0;
}

// Refuses to replace an entry that appeared after the existence check.
int rename_no_replace(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // Other errors, EEXIST among them, go back to the caller through errno.
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // File systems without RENAME_NOREPLACE: a hard link fails the same way on an existing target.
  if (::link(from.c_str(), to.c_str()) != 0) return -1;
  ::unlink(from.c_str());
  return 0;
}

}  // namespace

std::string release_smoke_temp_name(std::string_view file_name, long process_id, std::uint64_t sequence) {
  // For example, "boot.json", process 4321 and sequence 0 give "boot.json.tmp-4321-0".
  return std::string(file_name) + ".tmp-" + std::to_string(process_id) + "-" + std::to_string(sequence);
}

Result<std::string> encode_release_smoke_json(const Json& value) {
  try {
    // The plain json type keeps object keys in a std::map: byte order at every level.
    const nlohmann::json sorted(value);
    // The strict handler throws on invalid UTF-8, which the catch below turns into an error
    // result.
    return sorted.dump(2, ' ', false, nlohmann::json::error_handler_t::strict);
  } catch (const std::exception& error) {
    return fail(std::string("release smoke JSON encode failed: ") + error.what());
  }
}

Status write_release_smoke_file(std::string_view file_name, const Json& value, bool overwrite) {
  auto root = release_smoke_root();
  if (!root) return std::move(root).take_error();
  const fs::path target = *root / fs::path(std::string(file_name));
  const fs::path temp = *root / release_smoke_temp_name(file_name, ::getpid(), write_sequence.fetch_add(1));
  // Encoding comes before the temp file is created, so a failure here leaves nothing to remove.
  auto encoded = encode_release_smoke_json(value);
  if (!encoded) return std::move(encoded).take_error();
  if (auto written = write_whole_file(temp, *encoded); !written) {
    ::unlink(temp.c_str());
    return fail("release smoke write failed: " + written.error());
  }
  const auto already_exists = [&] {
    ::unlink(temp.c_str());
    return fail("release smoke result already exists: " + std::string(file_name));
  };
  if (!overwrite) {
    if (exists_without_following(target)) return already_exists();
    if (rename_no_replace(temp, target) != 0) {
      const int error_number = errno;
      if (error_number == EEXIST) return already_exists();
      ::unlink(temp.c_str());
      return fail("release smoke commit failed: " + system_error_text(error_number));
    }
    return {};
  }
  // rename replaces an existing target in one step, so a reader never finds the file missing.
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    const int error_number = errno;
    ::unlink(temp.c_str());
    return fail("release smoke commit failed: " + system_error_text(error_number));
  }
  return {};
}

Status write_release_smoke_boot_marker(std::string_view version, const std::vector<std::string>& window_labels) {
  // With the smoke run off this succeeds without writing, so a caller need not test for it first.
  if (!release_smoke_enabled()) return {};
  Json windows = Json::array();
  for (const auto& label : window_labels) windows.push_back(label);
  const Json marker = {
      {"pid", static_cast<std::int64_t>(::getpid())},
      {"schema", 1},
      {"status", "boot"},
      {"version", std::string(version)},
      {"windows", std::move(windows)},
  };
  return write_release_smoke_file("boot.json", marker, false);
}

}  // namespace lv::smoke
