#pragma once
// Whole-file replacement that a crash cannot tear: temp file beside the target, fsync, rename over,
// fsync of the folder; the temp file is removed when any step fails. The temp file is always a new
// file of this process (never a link or a file already there), and files are private unless a mode
// says otherwise.
#include <filesystem>
#include <string>
#include <string_view>

#include "util/result.h"

namespace lv {

Status write_file_atomic(const std::filesystem::path& target, std::string_view bytes, unsigned mode = 0600);
// Reads a whole file. A missing file is an error here; stores decide what missing means.
Result<std::string> read_file(const std::filesystem::path& path);
// The system's text for errno, as error messages quote it.
std::string system_error_text(int error_number);

}  // namespace lv
