#pragma once
// The store's argument and result records as the command surface reads and writes them.
#include <cstdint>
#include <string>

#include "commands/arg_kinds.h"
#include "commands/json.h"

namespace lv::store {

struct ArchiveTicket {
  std::uint64_t id = 0;
  std::uint64_t generation = 0;

  static constexpr const char* record_name = "ArchiveTicket";
  static Result<ArchiveTicket> read_record(commands::kind::RecordReader& in);
  Json to_json() const;
  bool operator==(const ArchiveTicket&) const = default;
};

struct ArchiveWriteEntry {
  std::string name;
  std::string text;

  static constexpr const char* record_name = "ArchiveWriteEntry";
  static Result<ArchiveWriteEntry> read_record(commands::kind::RecordReader& in);
};

// Also the shape of the marks and static-data cache stats.
struct ArchiveFileStat {
  bool exists = false;
  std::uint64_t bytes = 0;
  std::string path;

  Json to_json() const;
};

struct ArchiveChunk {
  std::string text;
  std::uint64_t next_offset = 0;
  bool eof = false;

  // Moves the text out: a chunk can be a megabyte.
  Json to_json() &&;
};

}  // namespace lv::store
