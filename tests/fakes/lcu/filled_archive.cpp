/*
 * Writes a player document's matches, sync state and LP samples into the app's archive files. The
 * three texts go through one transaction under a lease, after a check for different matches
 * already stored.
 */
#include "fakes/lcu/filled_archive.h"

#include <string>
#include <vector>

#include "store/archive_files.h"
#include "store/archive_lease.h"
#include "store/store_paths.h"

namespace lv::fakes {
namespace {

constexpr const char* MATCHES_FILE = "matches-v1.ndjson";
constexpr const char* STATE_FILE = "state-v1.json";
constexpr const char* LP_FILE = "lp-v1.ndjson";

std::string lines_of(const FilledAccountDocument& list) {
  std::string text;
  // dump() without indentation escapes line breaks inside strings, so an entry stays on one line.
  for (const auto& entry : list) text += entry.dump() + "\n";
  return text;
}

}  // namespace

Result<std::size_t> seed_filled_archive(const FilledAccountDocument& account) {
  const auto& matches = account.at("matches");
  const std::string match_text = lines_of(matches);
  auto existing = store::archive_read(MATCHES_FILE);
  // Identical text passes, so seeding the same document twice works.
  if (existing && !existing->empty() && *existing != match_text) {
    auto path = store::archive_file_path(MATCHES_FILE);
    return fail("the archive already holds other matches: " + (path ? path->string() : std::string(MATCHES_FILE)));
  }
  const auto ticket = store::take_archive_lease();
  if (!ticket) return fail(store::ARCHIVE_BUSY);
  const std::vector<store::ArchiveWriteEntry> writes = {
      {MATCHES_FILE, match_text},
      {STATE_FILE, account.at("syncState").dump()},
      {LP_FILE, lines_of(account.at("lpSamples"))},
  };
  auto written = store::archive_transaction(writes, ticket);
  // Released before the result is checked, so a failed write also gives the lease back.
  store::archive_release(ticket);
  if (!written) return std::move(written).take_error();
  return matches.size();
}

}  // namespace lv::fakes
