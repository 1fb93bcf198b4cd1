#pragma once
// Every file-system call of the stores goes through FileOps, so tests can fail a chosen call or
// stop the process in the middle of one. The default implementation is plain POSIX; it never
// follows a symbolic link in the last path component, so a link planted in a store folder cannot
// send a read or a write somewhere else.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lv::store {

// errno of a failed call; 0 is success.
struct IoStatus {
  int error = 0;

  bool ok() const { return error == 0; }
  // The file, or a folder on its path, does not exist.
  bool not_found() const;
  std::string text() const;
};

template <class T>
struct Io {
  T value{};
  IoStatus status;

  bool ok() const { return status.ok(); }
};

class WritableFile {
 public:
  virtual ~WritableFile() = default;
  // Writes all bytes; interrupted writes are retried, a write that accepts nothing is an error.
  virtual IoStatus append(std::string_view bytes) = 0;
  virtual IoStatus sync() = 0;
  virtual IoStatus close() = 0;
};

class ReadableFile {
 public:
  virtual ~ReadableFile() = default;
  // Up to `capacity` bytes; 0 at the end of the file. Interrupted reads are retried.
  virtual Io<std::size_t> read(char* buffer, std::size_t capacity) = 0;
  virtual IoStatus seek(std::uint64_t offset) = 0;
  virtual Io<std::uint64_t> size() = 0;
};

enum class EntryType { regular, directory, symlink, other };

struct FileInfo {
  EntryType type = EntryType::other;
  std::uint64_t bytes = 0;
};

struct DirEntry {
  std::string name;
  // Type of the entry itself (links are not followed); `readable` false when it could not be read.
  EntryType type = EntryType::other;
  bool readable = true;
  IoStatus status;
};

class FileOps {
 public:
  virtual ~FileOps() = default;
  // Create or truncate for writing.
  virtual Io<std::unique_ptr<WritableFile>> create_truncate(const std::filesystem::path& path) = 0;
  // Open for appending, creating the file when missing.
  virtual Io<std::unique_ptr<WritableFile>> open_append(const std::filesystem::path& path) = 0;
  virtual Io<std::unique_ptr<ReadableFile>> open_read(const std::filesystem::path& path) = 0;
  virtual IoStatus rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  virtual IoStatus remove(const std::filesystem::path& path) = 0;
  virtual IoStatus sync_dir(const std::filesystem::path& folder) = 0;
  virtual IoStatus create_dirs(const std::filesystem::path& folder) = 0;
  // Metadata of the entry itself (a link is reported as a link).
  virtual Io<FileInfo> stat(const std::filesystem::path& path) = 0;
  // Metadata of what the path points to, following links.
  virtual Io<FileInfo> stat_follow(const std::filesystem::path& path) = 0;
  virtual Io<std::vector<DirEntry>> list(const std::filesystem::path& folder) = 0;
};

FileOps& posix_file_ops();
// The file operations the stores use; posix_file_ops() unless a test installed others.
FileOps& file_ops();
// Installs `ops` for the whole process (nullptr restores the default). Tests only.
void set_file_ops(FileOps* ops);

}  // namespace lv::store
