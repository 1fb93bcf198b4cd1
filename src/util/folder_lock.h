#pragma once
// One process per data folder: an exclusive flock on a file in the folder, taken once and kept
// until the process ends. The app takes it at start; the archive's writers take it before they
// hand out a ticket, so two processes on one folder never both write.
#include <filesystem>
#include <string>
#include <string_view>

#include "util/result.h"

namespace lv {

inline constexpr const char* FOLDER_LOCK_FILE = "lumenvault.lock";
// The start of the error text when another process holds the folder.
inline constexpr const char* FOLDER_IN_USE = "another Lumenvault process is using the data folder ";

// How long a lock taken now is kept: until the process ends (the app), or until it is given back
// with release_folder_lock (a tool's writer between its writes).
enum class FolderHold { for_life, until_released };

// Success when this process holds the folder's lock (taken now or earlier). `note` replaces the
// file's text while held: the holder's hand-over address for a later launch. A folder that does
// not exist yet is not made (it is locked once it exists), and one whose lock file cannot be made
// (read-only, no space) is not refused: no one can write there either, and each write says why.
Status hold_folder_lock(const std::filesystem::path& folder, std::string_view note = {},
                        FolderHold hold = FolderHold::for_life);
// Gives back a lock taken until released; a lock held for life stays.
void release_folder_lock(const std::filesystem::path& folder);
// True when this process holds the folder's lock.
bool holds_folder_lock(const std::filesystem::path& folder);
// The note the holder wrote; empty when there is none or the file cannot be read.
std::string folder_lock_note(const std::filesystem::path& folder);

}  // namespace lv
