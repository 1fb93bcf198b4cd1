#pragma once
// The archive's single-writer lease. Every write carries a ticket {id, generation}; a clear raises
// the generation so tickets issued before it are worthless.
#include <asio/awaitable.hpp>
#include <array>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string_view>

#include "store/records.h"
#include "util/result.h"

namespace lv::store {

inline constexpr std::array<std::string_view, 5> ARCHIVE_FILES = {
    "matches-v1.ndjson", "state-v1.json", "advice-v1.ndjson", "lp-v1.ndjson", "export-v1.json"};

inline constexpr std::chrono::milliseconds ARCHIVE_LEASE_LENGTH{60'000};
inline constexpr std::chrono::milliseconds ARCHIVE_BEGIN_WAIT{15'000};
inline constexpr std::chrono::milliseconds ARCHIVE_BEGIN_POLL{15};

inline constexpr const char* ARCHIVE_UNKNOWN_FILE = "archive-unknown-file";
inline constexpr const char* ARCHIVE_TICKET_REQUIRED = "archive-ticket-required";
inline constexpr const char* ARCHIVE_STALE_GENERATION = "archive-stale-generation";
inline constexpr const char* ARCHIVE_LEASE_LOST = "archive-lease-lost";
inline constexpr const char* ARCHIVE_BUSY = "archive-busy";

struct ArchiveLease {
  std::optional<std::uint64_t> holder;
  std::chrono::steady_clock::time_point expires_at{};
  std::uint64_t generation = 0;
  std::uint64_t last_ticket_id = 0;
};

// Holds the lease's mutex for a whole mutating operation, file work included. A plain mutex: a
// failure that unwinds while it is held leaves the record usable as it is.
class LockedArchiveLease {
 public:
  LockedArchiveLease(std::unique_lock<std::mutex> lock, ArchiveLease& lease) : lock_(std::move(lock)), lease_(lease) {}
  ArchiveLease& operator*() { return lease_; }
  ArchiveLease* operator->() { return &lease_; }

 private:
  std::unique_lock<std::mutex> lock_;
  ArchiveLease& lease_;
};

LockedArchiveLease lock_archive_lease();

bool is_archive_file(std::string_view name);

// A fresh ticket when the lease is free or its holder lapsed; none while it is held.
std::optional<ArchiveTicket> take_archive_lease();

// The write check, run with the lease locked by the writing command: name, ticket, generation,
// holder, in that order. Success renews the lease.
Status check_archive_write(ArchiveLease& lease, std::string_view name, const std::optional<ArchiveTicket>& ticket);

// Polls for the lease every 15 ms for up to 15 s; "archive-busy" when it stays held.
asio::awaitable<Result<ArchiveTicket>> archive_begin();

// Frees the lease when the ticket's id holds it; never fails.
void archive_release(const std::optional<ArchiveTicket>& ticket);

// Raises the generation (never lowers it) and frees the lease; answers the new generation.
std::uint64_t advance_archive_generation(ArchiveLease& lease);

}  // namespace lv::store
