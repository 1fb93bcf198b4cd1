#pragma once
// The player's own files and processes. On a shared Wine prefix (its folders are often open to
// every user) another user can leave a lockfile where the client's would be; its server would
// receive our requests, rune pages and item sets included. So a lockfile counts only when it is a
// regular file of the player's own user, reached without following a link.
#include <sys/types.h>

#include <filesystem>
#include <optional>

#include "lcu/credentials.h"

namespace lv::lcu {

// The user whose client processes and lockfiles are trusted: the program's own.
uid_t own_user();

// The pair of the lockfile at `path`, or nothing when it is missing, a link, not a regular file,
// another user's, too long for a lockfile, not UTF-8, short of fields or without a usable port.
std::optional<LcuCredentials> read_own_lockfile(const std::filesystem::path& path);

}  // namespace lv::lcu
