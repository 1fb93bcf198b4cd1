/*
 * Settles which folder the self-test may write to and readies the process environment around it. A
 * configured path is checked against the system temp folder, created if absent, resolved through
 * links, then checked again in its resolved form together with its owner and mode. Nothing is
 * cached: asking for the root or a folder below it repeats that whole chain, so a failure can
 * surface at any of these calls. The preparation step has to run before the web view starts, since
 * it passes its settings on through environment variables.
 */
#include "smoke/release_smoke_root.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "smoke/release_smoke_guard.h"
#include "util/atomic_file.h"
#include "util/env.h"
#include "util/paths.h"
#include "util/utf8.h"

namespace lv::smoke {
namespace fs = std::filesystem;

namespace {

// The last normal component and everything before it, with "." and empty components dropped
// the way a trailing slash or "/." would be read as the same folder.
struct LexicalSplit {
  std::optional<std::string> leaf;
  std::optional<fs::path> parent;
};

// For "/tmp/lumenvault-release-smoke-7/." the parts are "/", "tmp" and the last name, so the leaf
// is that name and the parent is "/tmp". A bare root, an empty path or one ending in ".." yields
// neither; a single relative name yields a leaf without a parent.
LexicalSplit split_leaf(const fs::path& path) {
  std::vector<fs::path> parts;
  for (const auto& part : path) {
    if (part.empty() || part == ".") continue;
    parts.push_back(part);
  }
  LexicalSplit split;
  if (parts.empty()) return split;
  const fs::path& last = parts.back();
  const bool is_root = last == path.root_directory() || last == path.root_name();
  if (is_root || last == "..") return split;
  split.leaf = last.native();
  if (parts.size() > 1) {
    fs::path parent;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) parent /= parts[i];
    split.parent = parent;
  }
  return split;
}

// The root lies in a folder every user can write to: whoever made it first owns it. Only a
// folder of our own that nobody else can write into may hold the test's profile and results.
Status check_root_is_private(const fs::path& root) {
  struct stat info {};
  // lstat does not follow a link at the last component, so a link put there after the path was
  // resolved fails the directory test below.
  if (::lstat(root.c_str(), &info) != 0) {
    return fail("release smoke root canonicalization failed: " + system_error_text(errno));
  }
  if (!S_ISDIR(info.st_mode)) return fail("release smoke root is not a directory");
  if (info.st_uid != ::geteuid()) return fail("release smoke root is owned by another user");
  if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) return fail("release smoke root is writable by other users");
  return {};
}

// Mode 0700 keeps other users out from the first moment; the process mask can only take bits away.
// An existing directory counts as success, and since is_directory follows links, one reached
// through a link passes here and is left to the caller's later checks.
Status create_root_folder(const fs::path& root) {
  if (::mkdir(root.c_str(), 0700) == 0) return {};
  // Saved at once, because the directory query below may change errno.
  const int error_number = errno;
  std::error_code ignored;
  if (error_number == EEXIST && fs::is_directory(root, ignored)) return {};
  return fail("release smoke root create failed: " + system_error_text(error_number));
}

Result<fs::path> resolve_and_create(const char* sub_folder, const char* failure_prefix) {
  auto root = release_smoke_root();
  if (!root) return std::move(root).take_error();
  const fs::path folder = *root / sub_folder;
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return fail(std::string(failure_prefix) + error.message());
  return folder;
}

}  // namespace

// Only the parent is resolved on disk, so the candidate itself need not exist yet.
Status validate_release_smoke_root(const fs::path& candidate, const fs::path& system_temp) {
  if (!candidate.is_absolute()) return fail("release smoke root must be absolute");
  const LexicalSplit split = split_leaf(candidate);
  if (!split.leaf || !utf8::is_valid(*split.leaf)) return fail("release smoke root has no valid leaf");
  const std::string_view prefix = RELEASE_SMOKE_ROOT_PREFIX;
  // A name equal to the bare prefix is refused too: at least one byte must follow it.
  if (split.leaf->size() <= prefix.size() || split.leaf->compare(0, prefix.size(), prefix) != 0) {
    return fail("release smoke root must be a fresh " + std::string(prefix) + "* temp directory");
  }
  if (!split.parent) return fail("release smoke root has no parent");
  std::error_code error;
  const fs::path parent = fs::canonical(*split.parent, error);
  if (error) return fail("release smoke root parent unavailable: " + error.message());
  const fs::path temp = fs::canonical(system_temp, error);
  if (error) return fail("system temp directory unavailable: " + error.message());
  if (parent != temp) return fail("release smoke root must be a direct child of the system temp directory");
  return {};
}

Result<fs::path> release_smoke_root() {
  if (!release_smoke_enabled()) return fail("release smoke is disabled");
  const auto configured = env::get("LUMENVAULT_RELEASE_SMOKE_ROOT");
  if (!configured || !utf8::is_valid(*configured)) {
    return fail("LUMENVAULT_RELEASE_SMOKE_ROOT is required when LUMENVAULT_RELEASE_SMOKE=1");
  }
  const fs::path candidate(*configured);
  const fs::path temp = paths::temp_folder();
  if (auto valid = validate_release_smoke_root(candidate, temp); !valid) return std::move(valid).take_error();
  if (auto created = create_root_folder(candidate); !created) return std::move(created).take_error();
  std::error_code error;
  const fs::path canonical = fs::canonical(candidate, error);
  if (error) return fail("release smoke root canonicalization failed: " + error.message());
  // The first pass saw only the configured name: a correctly named link in the temp folder that
  // points into a home folder passes it, and fails here because its resolved parent is elsewhere.
  if (auto valid = validate_release_smoke_root(canonical, temp); !valid) return std::move(valid).take_error();
  if (auto private_root = check_root_is_private(canonical); !private_root) return std::move(private_root).take_error();
  return canonical;
}

Result<fs::path> release_smoke_ddragon_dir() {
  auto root = release_smoke_root();
  if (!root) return std::move(root).take_error();
  return *root / "ddragon";
}

Result<bool> prepare_release_smoke() {
  if (!release_smoke_enabled()) return false;
  auto profile = resolve_and_create("webview-profile", "release smoke WebView profile create failed: ");
  if (!profile) return std::move(profile).take_error();
  auto archive = resolve_and_create("archive", "release smoke archive root create failed: ");
  if (!archive) return std::move(archive).take_error();
  auto ddragon = release_smoke_ddragon_dir();
  if (!ddragon) return std::move(ddragon).take_error();
  std::error_code error;
  fs::create_directories(*ddragon, error);
  if (error) return fail("release smoke ddragon root create failed: " + error.message());

  // Reached only when all three folders exist, so a failed preparation leaves these variables as
  // they were.
  env::set("WEBVIEW2_USER_DATA_FOLDER", profile->string());
  env::set("WEBVIEW2_ADDITIONAL_BROWSER_ARGUMENTS", RELEASE_SMOKE_BROWSER_ARGUMENTS);
  env::set("LUMENVAULT_NATIVE_HUD", "0");
  env::unset("LUMENVAULT_NATIVE_HUD_FORCE");
  // Otherwise the start-up's GPU switch would replace the browser arguments set above.
  env::unset("LUMENVAULT_DISABLE_GPU");
  return true;
}

}  // namespace lv::smoke
