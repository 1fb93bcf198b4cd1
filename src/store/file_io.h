#pragma once
// The store's file steps built on FileOps: whole-file reads and crash-safe replacement.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "store/file_ops.h"
#include "store/records.h"

namespace lv::store {

// Whole file as bytes (no UTF-8 check).
Io<std::string> read_whole_file(const std::filesystem::path& path);

struct ReplaceFailure {
  enum class Step { write, commit } step;
  IoStatus status;
};

// Temp file → write → fsync → close → rename over the target → fsync of the folder. A failed step
// up to the rename removes the temp file, so the target is either its old whole self or the new
// whole text; once the rename is done the write has succeeded.
std::optional<ReplaceFailure> replace_file(const std::filesystem::path& target, const std::filesystem::path& temp,
                                           std::string_view bytes);

// The folder fsync after a committed rename: a failure is logged, never reported to the writer.
void sync_committed_folder(const std::filesystem::path& folder);

// "name.ext" → "name.tmp"; a name without an extension (or whose only dot leads) gets ".tmp".
std::string temp_name_for(std::string_view name);

// The path as text, with bytes that are not UTF-8 shown as U+FFFD.
std::string display_path(const std::filesystem::path& path);

// A store never follows a link out of its folder, so a link there reads as no file.
ArchiveFileStat stat_store_file(const std::filesystem::path& path);

}  // namespace lv::store
