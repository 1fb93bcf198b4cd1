/*
 * Stores cache texts as files in one folder and keeps an in-memory lease for refreshing them.
 * Reads, writes and stats pass the name through `validate_ddragon_cache_name` to get a path. A
 * write takes the process-wide write mutex, clears leftovers of the same name and replaces the
 * file through a temp file. The refresh lease is separate state: the file functions do not check
 * it, so callers have to acquire it before a refresh and release it afterwards.
 */
#include "store/ddragon_cache.h"

#include <algorithm>
#include <mutex>
#include <random>

#include "store/file_io.h"
#include "store/file_ops.h"
#include "store/store_clock.h"
#include "store/store_paths.h"
#include "store/utf8.h"
#include "util/locked.h"

namespace lv::store {
namespace {

constexpr const char* INVALID_OWNER = "invalid ddragon refresh lease owner";
constexpr const char* LEASE_POISONED = "ddragon refresh lease poisoned";

// Accepts 1 to 128 bytes of ASCII letters, digits, `:`, `_` and `-`. The explicit ranges keep the
// result independent of the locale.
bool is_valid_owner(std::string_view owner) {
  if (owner.empty() || owner.size() > 128) return false;
  return std::all_of(owner.begin(), owner.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ':' || c == '_' ||
           c == '-';
  });
}

// Temporary files live where no valid cache name can: a leading dot, the target's name, then a
// mark with "~" (never allowed in a cache name) and a random suffix.
constexpr std::string_view TEMP_MARK = "~tmp-";

// For the name `a.json` this gives `.a.json~tmp-`. Clean-up matches on this whole prefix, so the
// leftovers of one name are not taken for those of another.
std::string temp_prefix_of(std::string_view name) { return "." + std::string(name) + std::string(TEMP_MARK); }

std::string random_suffix() {
  // The generator is shared and changes with each draw, so concurrent callers take turns.
  static std::mutex mutex;
  static std::mt19937_64 generator{std::random_device{}()};
  std::lock_guard<std::mutex> lock(mutex);
  constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string suffix(10, '0');
  // `sizeof digits` counts the closing null character; subtracting 1 leaves the 36 usable
  // characters, with indexes 0 to 35.
  for (char& c : suffix) c = digits[generator() % (sizeof digits - 1)];
  return suffix;
}

// Temp files of `name` left by a write that never finished (a crash); nothing else is touched.
void remove_leftover_temps(const std::filesystem::path& folder, std::string_view name) {
  auto listing = file_ops().list(folder);
  // Clean-up is optional work: if the folder cannot be listed, the write goes ahead anyway.
  if (!listing.ok()) return;
  const std::string prefix = temp_prefix_of(name);
  for (const auto& entry : listing.value) {
    if (entry.type == EntryType::regular && entry.name.starts_with(prefix)) file_ops().remove(folder / entry.name);
  }
}

// One write of a name at a time in this process, so a write's clean-up never meets the temp
// file of another write of the same name in flight.
std::mutex& write_mutex() {
  static std::mutex mutex;
  return mutex;
}

Locked<DdragonRefreshLease>& refresh_lease() {
  static Locked<DdragonRefreshLease> lease;
  return lease;
}

// Regular files go; so do links whose target is a regular file (unlinking removes the link
// only). Folders and links to folders stay.
bool clears(const DirEntry& entry, const std::filesystem::path& folder) {
  if (entry.type == EntryType::regular) return true;
  if (entry.type != EntryType::symlink) return false;
  auto target = file_ops().stat_follow(folder / entry.name);
  return target.ok() && target.value.type == EntryType::regular;
}

}  // namespace

Result<std::filesystem::path> validate_ddragon_cache_name(std::string_view name) {
  if (!is_safe_store_name(name)) return fail("unsafe ddragon cache file name: " + std::string(name));
  auto folder = ddragon_cache_dir();
  if (!folder) return folder;
  return *folder / std::string(name);
}

Result<std::string> ddragon_cache_read(std::string_view name) {
  auto path = validate_ddragon_cache_name(name);
  if (!path) return std::move(path).take_error();
  auto bytes = read_whole_file(*path);
  if (!bytes.ok()) {
    if (bytes.status.not_found()) return std::string();
    return fail("ddragon cache read failed: " + bytes.status.text());
  }
  // Invalid UTF-8 is an error here, unlike in `archive_read`, which replaces the bad bytes and
  // returns the text.
  if (auto bad = first_invalid_utf8(bytes.value))
    return fail("ddragon cache read failed: " + invalid_utf8_cause(*bad));
  return std::move(bytes.value);
}

Status ddragon_cache_write(std::string_view name, std::string_view text) {
  // Exactly 8,388,608 bytes still pass. The size is tested first, so an oversized text is refused
  // before the disk is touched.
  if (text.size() > DDRAGON_CACHE_MAX_BYTES) {
    return fail("ddragon cache payload too large: " + std::to_string(text.size()) + " bytes (max " +
                std::to_string(DDRAGON_CACHE_MAX_BYTES) + ")");
  }
  auto folder = ddragon_cache_dir();
  if (!folder) return std::move(folder).take_error();
  if (auto created = file_ops().create_dirs(*folder); !created.ok())
    return fail("ddragon cache dir create failed: " + created.text());
  auto target = validate_ddragon_cache_name(name);
  if (!target) return std::move(target).take_error();
  std::lock_guard<std::mutex> serialised(write_mutex());
  // Must run under the mutex and before this write creates its own temp file, because it deletes
  // every regular file with the same prefix.
  remove_leftover_temps(*folder, name);
  const auto temp = *folder / (temp_prefix_of(name) + random_suffix());
  if (auto failed = replace_file(*target, temp, text)) {
    const char* prefix = failed->step == ReplaceFailure::Step::write ? "ddragon cache write failed: "
                                                                     : "ddragon cache commit failed: ";
    return fail(prefix + failed->status.text());
  }
  return {};
}

Result<ArchiveFileStat> ddragon_cache_stat(std::string_view name) {
  auto path = validate_ddragon_cache_name(name);
  if (!path) return std::move(path).take_error();
  return stat_store_file(*path);
}

Result<std::uint32_t> ddragon_cache_clear() {
  auto folder = ddragon_cache_dir();
  if (!folder) return std::move(folder).take_error();
  // A folder that was never created holds nothing to clear, so the answer is zero deletions and
  // not an error.
  if (!file_ops().stat_follow(*folder).ok()) return std::uint32_t{0};
  auto listing = file_ops().list(*folder);
  if (!listing.ok()) return fail("ddragon cache list failed: " + listing.status.text());
  std::uint32_t deleted = 0;
  for (const auto& entry : listing.value) {
    if (!entry.readable || !clears(entry, *folder)) continue;
    // Only successful removals are counted. A file that cannot be removed neither stops the loop
    // nor fails the call, so the count may be lower than the number of files found.
    if (file_ops().remove(*folder / entry.name).ok()) ++deleted;
  }
  if (deleted > 0) file_ops().sync_dir(*folder);
  return deleted;
}

// Answers false when another owner holds an unexpired lease; errors are kept for an invalid owner
// or a lock that cannot be had.
Result<bool> ddragon_refresh_try_acquire(std::string_view owner, std::uint64_t ttl_ms) {
  if (!is_valid_owner(owner)) return fail(INVALID_OWNER);
  const auto now = store_clock().monotonic();
  auto lease = refresh_lease().lock();
  if (!lease) return fail(LEASE_POISONED);
  DdragonRefreshLease& record = **lease;
  // The current owner may acquire again, which restarts its time from now. Anyone may take over
  // once `expires_at` is reached.
  const bool taken = !record.owner || *record.owner == owner || now >= record.expires_at;
  if (!taken) return false;
  record.owner = std::string(owner);
  // The requested time is forced into the allowed range: 1,000 ms becomes 5,000 and 600,000 ms
  // becomes 300,000, so an owner that disappears cannot block others for longer than five minutes.
  record.expires_at = now + std::chrono::milliseconds(std::clamp(ttl_ms, DDRAGON_LEASE_MIN_MS, DDRAGON_LEASE_MAX_MS));
  return true;
}

Status ddragon_refresh_release(std::string_view owner) {
  if (!is_valid_owner(owner)) return fail(INVALID_OWNER);
  auto lease = refresh_lease().lock();
  if (!lease) return fail(LEASE_POISONED);
  // Releasing a lease that is free or belongs to another owner changes nothing and still succeeds,
  // so a late release cannot end someone else's refresh.
  if ((**lease).owner && *(**lease).owner == owner) (**lease).owner.reset();
  return {};
}

}  // namespace lv::store
