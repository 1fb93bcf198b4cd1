// The archive's record files as the web interface loads them: mutated real match records are
// written to a real match file and read back whole and in chunks of a size the first byte picks.
// Neither read fails, both give the same text, and the chunks cover the file line by line.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "store/archive_chunk.h"
#include "store/archive_files.h"
#include "store/store_paths.h"

namespace {

const std::filesystem::path& match_file() {
  static const std::filesystem::path path = [] {
    char folder[] = "/tmp/lv-fuzz-archive-XXXXXX";
    if (::mkdtemp(folder) == nullptr) std::abort();
    ::setenv("LOCALAPPDATA", folder, 1);
    auto file = lv::store::archive_file_path("matches-v1.ndjson");
    if (!file) std::abort();
    std::filesystem::create_directories(file->parent_path());
    return *file;
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint64_t max_bytes = data[0];
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  {
    std::ofstream out(match_file(), std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  const auto whole = lv::store::archive_read("matches-v1.ndjson");
  if (!whole) std::abort();
  std::string pieces;
  for (std::uint64_t offset = 0;;) {
    auto chunk = lv::store::read_archive_chunk_task(match_file(), offset, max_bytes);
    if (!chunk) std::abort();
    // Every chunk but the last ends a line.
    if (!chunk->eof && (chunk->text.empty() || chunk->text.back() != '\n')) std::abort();
    if (chunk->next_offset <= offset && !chunk->eof) std::abort();
    pieces += chunk->text;
    offset = chunk->next_offset;
    if (chunk->eof) break;
  }
  if (pieces != *whole) std::abort();
  return 0;
}
