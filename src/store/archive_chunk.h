#pragma once
// Line-aligned pieces of a large archive file, read on the runtime's blocking pool (the command's
// task continues there and answers from there).
#include <asio/awaitable.hpp>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "store/records.h"
#include "util/result.h"

namespace lv::store {

inline constexpr std::uint64_t ARCHIVE_CHUNK_MAX_BYTES = 1'048'576;
// The smallest read: reads go straight into the chunk, as large as what is still missing.
inline constexpr std::size_t ARCHIVE_CHUNK_BUFFER_BYTES = 8'192;

// Whole lines from `offset` until at least the limit is reached (so one line more than the
// limit at most). An invalid byte sequence inside a line reads as U+FFFD while `nextOffset`
// still counts file bytes; an offset inside a character is an error.
Result<ArchiveChunk> archive_read_chunk_impl(const std::filesystem::path& path, std::uint64_t offset,
                                             std::uint64_t max_bytes);
// The blocking-pool body: a file that does not exist reads as the empty chunk.
Result<ArchiveChunk> read_archive_chunk_task(const std::filesystem::path& path, std::uint64_t offset,
                                             std::uint64_t max_bytes);
asio::awaitable<Result<ArchiveChunk>> archive_read_chunk(std::string_view name, std::uint64_t offset,
                                                         std::uint64_t max_bytes);

}  // namespace lv::store
