/*
 * Turns the JSON a surface reports into a typed snapshot, turns that back into one object for the
 * files, and decides when two snapshots say the same thing. Reading checks only the set of keys
 * and the schema number; the other five values are carried through unexamined. Comparison walks
 * both values in parallel and recursively, treating integers apart because the JSON library tags
 * signed and unsigned ones as different types.
 */
#include "smoke/release_smoke_snapshot.h"

#include <array>
#include <set>
#include <string>
#include <string_view>

namespace lv::smoke {
namespace {

constexpr std::string_view RECORD = "ReleaseSmokeSnapshot";
constexpr std::array<std::string_view, 6> FIELDS = {"schema", "draft", "synergy", "topN", "loadout", "checklist"};

std::string expected_fields() {
  std::string list;
  for (const auto field : FIELDS) {
    if (!list.empty()) list += ", ";
    list += "`" + std::string(field) + "`";
  }
  return list;
}

bool is_known_field(std::string_view key) {
  for (const auto field : FIELDS)
    if (field == key) return true;
  return false;
}

bool is_integer(const Json& value) { return value.is_number_integer(); }

// Two integers with the same tag compare directly. With mixed tags the signed one must be
// non-negative before the cast: -1 would otherwise turn into 18446744073709551615 and equal that
// unsigned value.
bool integers_equal(const Json& left, const Json& right) {
  const bool left_unsigned = left.is_number_unsigned();
  const bool right_unsigned = right.is_number_unsigned();
  if (left_unsigned == right_unsigned) {
    return left_unsigned ? left.get<std::uint64_t>() == right.get<std::uint64_t>()
                         : left.get<std::int64_t>() == right.get<std::int64_t>();
  }
  const Json& signed_side = left_unsigned ? right : left;
  const Json& unsigned_side = left_unsigned ? left : right;
  const auto signed_value = signed_side.get<std::int64_t>();
  return signed_value >= 0 && static_cast<std::uint64_t>(signed_value) == unsigned_side.get<std::uint64_t>();
}

bool objects_equal(const Json& left, const Json& right) {
  // Without the size check a right side with extra keys would pass, since only the left side's
  // keys are looked up.
  if (left.size() != right.size()) return false;
  for (const auto& [key, value] : left.items()) {
    const auto other = right.find(key);
    if (other == right.end() || !json_values_equal(value, *other)) return false;
  }
  return true;
}

}  // namespace

// The checks run in a fixed order: object, unknown keys, missing keys, then the schema number. An
// input with both an extra and a missing key is therefore reported for the extra one.
Result<ReleaseSmokeSnapshot> SnapshotKind::read(const Json& value) {
  if (!value.is_object()) return commands::kind::invalid_type(value, "struct " + std::string(RECORD));
  std::set<std::string, std::less<>> seen;
  for (const auto& [key, member] : value.items()) {
    if (!is_known_field(key)) return fail("unknown field `" + key + "`, expected one of " + expected_fields());
    if (!seen.insert(key).second) return fail("duplicate field `" + key + "`");
  }
  for (const auto field : FIELDS)
    if (!seen.contains(field)) return fail("missing field `" + std::string(field) + "`");
  // at() finds its key here and below, because the loop above has returned on a missing one.
  auto schema = commands::kind::U32::read(value.at("schema"));
  if (!schema) return std::move(schema).take_error();
  return ReleaseSmokeSnapshot{*schema,          value.at("draft"),   value.at("synergy"),
                              value.at("topN"), value.at("loadout"), value.at("checklist")};
}

Json snapshot_document(const ReleaseSmokeSnapshot& snapshot) {
  // In byte order already; the file writer sorts every nested level.
  return Json{{"checklist", snapshot.checklist}, {"draft", snapshot.draft},     {"loadout", snapshot.loadout},
              {"schema", snapshot.schema},       {"synergy", snapshot.synergy}, {"topN", snapshot.top_n}};
}

bool json_values_equal(const Json& left, const Json& right) {
  // Must precede the type test, which would call a signed 5 and an unsigned 5 different; 1 and 1.0
  // fall through to it and differ there.
  if (is_integer(left) && is_integer(right)) return integers_equal(left, right);
  if (left.type() != right.type()) return false;
  switch (left.type()) {
    case Json::value_t::object:
      return objects_equal(left, right);
    case Json::value_t::array: {
      if (left.size() != right.size()) return false;
      for (std::size_t index = 0; index < left.size(); ++index)
        if (!json_values_equal(left[index], right[index])) return false;
      return true;
    }
    case Json::value_t::number_float:
      return left.get<double>() == right.get<double>();
    default:
      return left == right;
  }
}

bool snapshots_equal(const ReleaseSmokeSnapshot& left, const ReleaseSmokeSnapshot& right) {
  return left.schema == right.schema && json_values_equal(left.draft, right.draft) &&
         json_values_equal(left.synergy, right.synergy) && json_values_equal(left.top_n, right.top_n) &&
         json_values_equal(left.loadout, right.loadout) && json_values_equal(left.checklist, right.checklist);
}

}  // namespace lv::smoke
