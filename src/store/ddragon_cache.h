#pragma once
// The web interface's static-data cache: opaque texts under validated names in one folder, and
// the process-wide refresh lease that lets one window at a time refresh it.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "store/records.h"
#include "util/result.h"

namespace lv::store {

inline constexpr std::size_t DDRAGON_CACHE_MAX_BYTES = 8'388'608;
inline constexpr std::uint64_t DDRAGON_LEASE_MIN_MS = 5'000;
inline constexpr std::uint64_t DDRAGON_LEASE_MAX_MS = 300'000;

// The name is checked before the folder is resolved.
Result<std::filesystem::path> validate_ddragon_cache_name(std::string_view name);

Result<std::string> ddragon_cache_read(std::string_view name);
Status ddragon_cache_write(std::string_view name, std::string_view text);
Result<ArchiveFileStat> ddragon_cache_stat(std::string_view name);
Result<std::uint32_t> ddragon_cache_clear();

struct DdragonRefreshLease {
  std::optional<std::string> owner;
  std::chrono::steady_clock::time_point expires_at{};
};

Result<bool> ddragon_refresh_try_acquire(std::string_view owner, std::uint64_t ttl_ms);
Status ddragon_refresh_release(std::string_view owner);

}  // namespace lv::store
