#include "store/archive_chunk.h"

#include <asio/bind_executor.hpp>
#include <asio/dispatch.hpp>
#include <asio/use_awaitable.hpp>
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

// Builds the chunk's text in place: file bytes are read straight into its tail, and each line
// is checked once its end is seen. `line_start` marks the first byte of the line not yet ended;
// `file_bytes` counts the file bytes of the ended lines (a repaired line can change length).
class ChunkBuilder {
 public:
  ChunkBuilder(std::string& text, std::uint64_t limit) : text_(text), limit_(limit) {}

  bool full() const { return file_bytes_ >= limit_; }
  std::uint64_t file_bytes() const { return file_bytes_; }

  // How much to ask the next read for: what is still missing to the limit, never below the
  // buffer size (after the limit only the open line is being finished).
  std::size_t next_read_size() const {
    const std::uint64_t pending = file_bytes_ + (text_.size() - line_start_);
    const std::uint64_t missing = limit_ > pending ? limit_ - pending : 0;
    return static_cast<std::size_t>(std::max<std::uint64_t>(missing, ARCHIVE_CHUNK_BUFFER_BYTES));
  }

  char* grow(std::size_t count) {
    const std::size_t old = text_.size();
    text_.resize(old + count);
    return text_.data() + old;
  }
  void shrink_unread(std::size_t unused) { text_.resize(text_.size() - unused); }

  // Ends every complete line among the bytes read so far; stops at the first line that reaches
  // the limit and drops the bytes after it.
  void take_lines() {
    while (!full()) {
      const void* newline = std::memchr(text_.data() + scan_from_, '\n', text_.size() - scan_from_);
      if (newline == nullptr) {
        scan_from_ = text_.size();
        return;
      }
      end_line(static_cast<std::size_t>(static_cast<const char*>(newline) - text_.data()) + 1);
    }
    text_.resize(line_start_);
  }

  // The last line of the file, without a line end.
  void finish() {
    if (line_start_ < text_.size()) end_line(text_.size());
  }

 private:
  void end_line(std::size_t line_end) {
    const std::size_t raw_length = line_end - line_start_;
    file_bytes_ += raw_length;
    const std::string_view line(text_.data() + line_start_, raw_length);
    if (first_invalid_utf8(line)) {
      const std::string repaired = replace_invalid_utf8(line);
      text_.replace(line_start_, raw_length, repaired);
      line_end = line_start_ + repaired.size();
    }
    line_start_ = line_end;
    scan_from_ = line_end;
  }

  std::string& text_;
  std::uint64_t limit_;
  std::size_t line_start_ = 0;
  std::size_t scan_from_ = 0;
  std::uint64_t file_bytes_ = 0;
};

// Whether `offset` starts a line: a damaged line may begin with a stray continuation byte, which
// is repaired like any other, while an offset inside a character is the caller's fault. Asked only
// when the first byte read is a continuation byte; the file is left at `resume_at`.
Io<bool> starts_line(ReadableFile& file, std::uint64_t offset, std::uint64_t resume_at) {
  if (auto sought = file.seek(offset - 1); !sought.ok()) return {false, sought};
  char before = 0;
  auto got = file.read(&before, 1);
  if (!got.ok()) return {false, got.status};
  if (auto back = file.seek(resume_at); !back.ok()) return {false, back};
  return {got.value == 1 && before == '\n', {}};
}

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
  chunk.text.reserve(static_cast<std::size_t>(std::min(file_length - offset, limit) + ARCHIVE_CHUNK_BUFFER_BYTES));
  ChunkBuilder builder(chunk.text, limit);
  bool first_read = true;
  while (!builder.full()) {
    const std::size_t want = builder.next_read_size();
    char* into = builder.grow(want);
    auto got = file.value->read(into, want);
    builder.shrink_unread(want - (got.ok() ? got.value : 0));
    if (!got.ok()) return fail("archive chunk read failed: " + got.status.text());
    if (got.value == 0) {
      builder.finish();
      break;
    }
    if (first_read && offset > 0 && is_utf8_continuation(static_cast<unsigned char>(into[0]))) {
      auto line_start = starts_line(*file.value, offset, offset + got.value);
      if (!line_start.ok()) return fail("archive chunk read failed: " + line_start.status.text());
      if (!line_start.value) return fail("archive chunk read failed: " + invalid_utf8_cause(0));
    }
    first_read = false;
    builder.take_lines();
  }
  chunk.next_offset = offset + builder.file_bytes();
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
  // The task moves itself to the blocking pool once and answers from there: a reader walking a
  // large file calls this for every piece, and each thread hand-off costs about as much as
  // reading a piece from the page cache. The command starts there already, so this is no hop.
  co_await asio::dispatch(asio::bind_executor(runtime::blocking_pool().get_executor(), asio::use_awaitable));
  try {
    co_return read_archive_chunk_task(*path, offset, max_bytes);
  } catch (const std::exception& error) {
    co_return fail(std::string("archive read task failed: ") + error.what());
  } catch (...) {
    co_return fail("archive read task failed: unknown failure");
  }
}

}  // namespace lv::store
