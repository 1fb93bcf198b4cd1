#pragma once
// What each surface of the main window reports in self-test mode: the schema and five free JSON
// values. The reader is strict: an object with exactly the six keys, nothing else.
#include <cstdint>

#include "commands/arg_kinds.h"
#include "commands/json.h"
#include "util/result.h"

namespace lv::smoke {

struct ReleaseSmokeSnapshot {
  std::uint32_t schema = 0;
  Json draft;
  Json synergy;
  Json top_n;
  Json loadout;
  Json checklist;
};

// The argument kind of `snapshot`.
struct SnapshotKind {
  using type = ReleaseSmokeSnapshot;
  static Result<type> read(const Json& value);
};

// The snapshot as an object for the self-test files, whose writer puts keys in byte order.
Json snapshot_document(const ReleaseSmokeSnapshot& snapshot);

// JSON equality where key order does not count and numbers compare by kind and value: 1 and 1.0
// differ, an unsigned 5 equals a signed 5.
bool json_values_equal(const Json& left, const Json& right);
bool snapshots_equal(const ReleaseSmokeSnapshot& left, const ReleaseSmokeSnapshot& right);

}  // namespace lv::smoke
