#pragma once
// Where a download waits for its signature check: a private folder of the updater's own beside
// the executable (so the final rename stays on one file system). A download holds a lock on its
// file while it lives; whatever no one holds is a leftover of a download that failed or was
// killed, and goes at the next start and before the next download.
#include <filesystem>
#include <memory>

#include "util/result.h"

namespace lv::updater {

std::filesystem::path staging_folder(const std::filesystem::path& executable);

// Removes every leftover download: what no running download holds in the staging folder, and
// the files an earlier version staged beside the executable for a process that has ended.
void remove_stale_downloads(const std::filesystem::path& executable);

// One download's file in the staging folder, created after the leftovers went; removed (with the
// folder, when it is empty then) unless it was renamed into place.
class StagedFile {
 public:
  static Result<std::unique_ptr<StagedFile>> create(const std::filesystem::path& executable);
  ~StagedFile();
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  int fd() const { return fd_; }
  // Makes the file executable, flushes it and renames it over `executable`.
  Status install_as(const std::filesystem::path& executable);

 private:
  StagedFile(std::filesystem::path path, int fd) : path_(std::move(path)), fd_(fd) {}

  std::filesystem::path path_;
  int fd_ = -1;
  bool committed_ = false;
};

}  // namespace lv::updater
