#pragma once
// The player's files are the player's alone: logs, stores, icons and the web profile (cookies,
// local storage) are 0700 folders and 0600 files. New ones are made so by the process's file mode
// mask, which the web processes inherit; what an older version left open is closed at start.
#include <filesystem>
#include <vector>

namespace lv::app {

// Sets the file mode mask to 077 for this process and every process it starts.
void keep_new_files_private();

// Takes the group's and others' rights from each folder and file below every root, the roots
// included, where this user owns them. Symbolic links are neither followed nor changed; a root
// that does not exist is passed over. Answers how many entries were changed.
std::size_t close_private_folders(const std::vector<std::filesystem::path>& roots);

}  // namespace lv::app
