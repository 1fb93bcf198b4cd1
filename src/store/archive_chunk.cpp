#include "store/archive_chunk.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <string>

#include "runtime/runtime.h"
#include "store/file_ops.h"
#include "store/store_paths.h"
#include "store/utf8.h"

namespace lv::store {
namespace {

// Collects whole lines into the chunk's text; the line being read sits at the text's tail until
// its end is seen, then it is checked and, if need be, its invalid sequences are replaced.
class LineCollector {
 public:
  explicit LineCollector(std::string& text) : text_(text) {}

  void add(const char* bytes, std::size_t count) {
    text_.append(bytes, count);
    file_bytes_ += count;
  }

  void finish_line() {
    const std::string_view line(text_.data() + line_start_, text_.size() - line_start_);
    if (first_invalid_utf8(line)) {
      std::string repaired = replace_invalid_utf8(line);
      text_.resize(line_start_);
      text_ += repaired;
    }
    line_start_ = text_.size();
  }

  bool line_open() const { return line_start_ < text_.size(); }
  std::uint64_t file_bytes() const { return file_bytes_; }

 private:
  std::string& text_;
  std::size_t line_start_ = 0;
  std::uint64_t file_bytes_ = 0;
};

struct ChunkRequest {
  std::filesystem::path path;
  std::uint64_t offset;
  std::uint64_t max_bytes;
};

}  // namespace

Result<ArchiveChunk> archive_read_chunk_impl(const std::filesystem::path& path, std::uint64_t offset,
                                             std::uint64_t max_bytes) {
  auto file = file_ops().open_read(path);
  if (!file.ok()) return fail("archive read failed: " + file.status.text());
  auto length = file.value->size();
  if (!length.ok()) return fail("archive metadata failed: " + length.status.text());
  const std::uint64_t file_length = length.value;
  if (offset > file_length) {
    return fail("archive read offset " + std::to_string(offset) + " is past file length " +
                std::to_string(file_length));
  }
  if (auto sought = file.value->seek(offset); !sought.ok()) return fail("archive seek failed: " + sought.text());
  const std::uint64_t limit = max_bytes == 0 ? 1 : std::min(max_bytes, ARCHIVE_CHUNK_MAX_BYTES);

  ArchiveChunk chunk;
  chunk.text.reserve(static_cast<std::size_t>(std::min(file_length - offset, limit)));
  LineCollector lines(chunk.text);
  char buffer[ARCHIVE_CHUNK_BUFFER_BYTES];
  bool first_read = true;
  bool limit_reached = false;
  while (!limit_reached) {
    auto got = file.value->read(buffer, sizeof buffer);
    if (!got.ok()) return fail("archive chunk read failed: " + got.status.text());
    if (got.value == 0) break;
    if (first_read && offset > 0 && is_utf8_continuation(static_cast<unsigned char>(buffer[0])))
      return fail("archive chunk read failed: " + invalid_utf8_cause(0));
    first_read = false;
    std::size_t at = 0;
    while (at < got.value) {
      // The limit is tested only before a line starts, so a chunk always ends on a line end.
      if (!lines.line_open() && lines.file_bytes() >= limit) {
        limit_reached = true;
        break;
      }
      const void* newline = std::memchr(buffer + at, '\n', got.value - at);
      const std::size_t end = newline != nullptr ? static_cast<const char*>(newline) - buffer + 1 : got.value;
      lines.add(buffer + at, end - at);
      if (newline != nullptr) lines.finish_line();
      at = end;
    }
  }
  if (lines.line_open()) lines.finish_line();
  chunk.next_offset = offset + lines.file_bytes();
  chunk.eof = chunk.next_offset >= file_length;
  return chunk;
}

Result<ArchiveChunk> read_archive_chunk_task(const std::filesystem::path& path, std::uint64_t offset,
                                             std::uint64_t max_bytes) {
  auto chunk = archive_read_chunk_impl(path, offset, max_bytes);
  if (chunk) return chunk;
  // A file that is not there (any more) reads as the empty chunk, whatever the offset.
  if (!file_ops().stat(path).ok()) return ArchiveChunk{"", 0, true};
  return chunk;
}

asio::awaitable<Result<ArchiveChunk>> archive_read_chunk(std::string_view name, std::uint64_t offset,
                                                         std::uint64_t max_bytes) {
  auto path = archive_file_path(name);
  if (!path) co_return std::move(path).take_error();
  // The request stays in this frame and the task captures only its address: GCC 12 destroys the
  // captures of a lambda inside a co_await expression twice, which a plain pointer survives.
  const ChunkRequest request{std::move(*path), offset, max_bytes};
  auto chunk = co_await runtime::run_blocking([request = &request]() -> Result<ArchiveChunk> {
    try {
      return read_archive_chunk_task(request->path, request->offset, request->max_bytes);
    } catch (const std::exception& error) {
      return fail(std::string("archive read task failed: ") + error.what());
    } catch (...) {
      return fail("archive read task failed: unknown failure");
    }
  });
  co_return chunk;
}

}  // namespace lv::store
