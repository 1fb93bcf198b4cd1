/*
 * Keeps the process's one lease record behind a mutex and decides who may write to the archive.
 * `archive_begin` polls `take_archive_lease` for a ticket, each write passes `check_archive_write`
 * and thereby extends the lease, and `archive_release` or a raised generation ends it. Functions
 * that take an `ArchiveLease&` expect the caller to hold the lock already; locking again inside
 * them would deadlock.
 */
#include "store/archive_lease.h"

#include <algorithm>
#include <limits>

#include "runtime/runtime.h"
#include "store/store_clock.h"
#include "store/store_paths.h"

namespace lv::store {
namespace {

constexpr std::uint64_t MAX_U64 = std::numeric_limits<std::uint64_t>::max();

std::uint64_t saturating_increment(std::uint64_t value) { return value == MAX_U64 ? MAX_U64 : value + 1; }

struct LeaseState {
  std::mutex mutex;
  ArchiveLease lease;

  // Every process starts a new generation, so tickets kept from an earlier run are stale.
  LeaseState() { lease.generation = store_clock().wall_ms(); }
};

LeaseState& state() {
  static LeaseState instance;
  return instance;
}

}  // namespace

LockedArchiveLease lock_archive_lease() {
  LeaseState& shared = state();
  return LockedArchiveLease(std::unique_lock<std::mutex>(shared.mutex), shared.lease);
}

bool is_archive_file(std::string_view name) {
  return std::find(ARCHIVE_FILES.begin(), ARCHIVE_FILES.end(), name) != ARCHIVE_FILES.end();
}

std::optional<ArchiveTicket> take_archive_lease() {
  auto lease = lock_archive_lease();
  const auto now = store_clock().monotonic();
  // The lease is free from the exact moment of `expires_at`, matching the `>=` in
  // `check_archive_write`, so old and new holder never both pass.
  if (lease->holder && now < lease->expires_at) return std::nullopt;
  lease->last_ticket_id = saturating_increment(lease->last_ticket_id);
  lease->holder = lease->last_ticket_id;
  lease->expires_at = now + ARCHIVE_LEASE_LENGTH;
  return ArchiveTicket{lease->last_ticket_id, lease->generation};
}

Status check_archive_write(ArchiveLease& lease, std::string_view name, const std::optional<ArchiveTicket>& ticket) {
  if (!is_archive_file(name)) return fail(ARCHIVE_UNKNOWN_FILE);
  if (!ticket) return fail(ARCHIVE_TICKET_REQUIRED);
  if (ticket->generation != lease.generation) return fail(ARCHIVE_STALE_GENERATION);
  const auto now = store_clock().monotonic();
  if (!lease.holder || *lease.holder != ticket->id || now >= lease.expires_at) return fail(ARCHIVE_LEASE_LOST);
  lease.expires_at = now + ARCHIVE_LEASE_LENGTH;
  return {};
}

asio::awaitable<Result<ArchiveTicket>> archive_begin() {
  // Another process on this folder keeps its lock until it ends: no use waiting for it.
  if (auto held = hold_store_root(); !held) co_return std::move(held).take_error();
  const auto deadline = store_clock().monotonic() + ARCHIVE_BEGIN_WAIT;
  for (;;) {
    if (auto ticket = take_archive_lease()) co_return *ticket;
    // Tested after a failed try, so a free lease is found even at the deadline. The mutex is not
    // held during the sleep.
    if (store_clock().monotonic() >= deadline) co_return fail(ARCHIVE_BUSY);
    co_await runtime::sleep_for(ARCHIVE_BEGIN_POLL);
  }
}

void archive_release(const std::optional<ArchiveTicket>& ticket) {
  if (!ticket) return;
  auto lease = lock_archive_lease();
  // A ticket whose lease lapsed and went to someone else must not free the new holder's lease.
  if (!lease->holder || *lease->holder != ticket->id) return;
  lease->holder.reset();
  release_store_root();
}

std::uint64_t advance_archive_generation(ArchiveLease& lease) {
  // Generation 100 becomes 101 when the clock reads 90, and 500 when it reads 500, so a clock set
  // back cannot revive old tickets.
  lease.generation = std::max(saturating_increment(lease.generation), store_clock().wall_ms());
  lease.holder.reset();
  return lease.generation;
}

}  // namespace lv::store
