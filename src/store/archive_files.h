#pragma once
// Whole-file archive commands: read, stat, replace, append, delete, staged transactions and the
// clear of the whole archive. Every changing call holds the lease lock from its write check to
// its last file step.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/records.h"
#include "util/result.h"

namespace lv::store {

// Bytes that are not UTF-8 read as U+FFFD, the same text `archive_read_chunk` gives piece by piece.
Result<std::string> archive_read(std::string_view name);
Result<ArchiveFileStat> archive_stat(std::string_view name);
Status archive_write(std::string_view name, std::string_view text, const std::optional<ArchiveTicket>& ticket);
Status archive_append(std::string_view name, std::string_view text, const std::optional<ArchiveTicket>& ticket);
Status archive_remove(std::string_view name, const std::optional<ArchiveTicket>& ticket);
Status archive_transaction(const std::vector<ArchiveWriteEntry>& writes, const std::optional<ArchiveTicket>& ticket);
Result<std::uint64_t> archive_clear_all();

}  // namespace lv::store
