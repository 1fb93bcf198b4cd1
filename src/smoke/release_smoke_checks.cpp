/*
 * Judges a smoke report as a chain of checks that stops at the first failure and returns its
 * message. The caller, the surface and the schema number are settled first; draft, synergy, topN
 * rows, loadout and checklist follow in that order. The small predicates take the pointer a member
 * lookup yields and count null as a failed test, so a missing member and one of the wrong type end
 * in the same message. Nothing is kept between calls.
 */
#include "smoke/release_smoke_checks.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "commands/json_member.h"

namespace lv::smoke {
namespace {

bool is_nonempty_text(const Json* value) {
  return value != nullptr && value->is_string() && !value->get_ref<const std::string&>().empty();
}

// A JSON integer that is not negative; numbers with a fraction or an exponent parse as floats.
std::optional<std::uint64_t> whole_number(const Json* value) {
  if (value == nullptr || !value->is_number_integer()) return std::nullopt;
  if (value->is_number_unsigned()) return value->get<std::uint64_t>();
  // Reached for integers stored as signed, which can still be non-negative when the value was
  // built from an int in code: 5 gives 5, -1 gives nothing.
  const auto number = value->get<std::int64_t>();
  if (number < 0) return std::nullopt;
  return static_cast<std::uint64_t>(number);
}

bool is_finite_number(const Json* value) {
  return value != nullptr && value->is_number() && std::isfinite(value->get<double>());
}

bool is_bool(const Json* value) { return value != nullptr && value->is_boolean(); }

// Two missing members do not match: both sides must be present and be strings.
bool same_text(const Json* left, const Json* right) {
  return left != nullptr && right != nullptr && left->is_string() && right->is_string() && *left == *right;
}

Status check_draft(const Json& draft) {
  if (!is_nonempty_text(find_member(draft, "fingerprint"))) return fail("release smoke draft fingerprint is empty");
  if (!is_nonempty_text(find_member(draft, "selectedChampion")) || !is_nonempty_text(find_member(draft, "sessionId")))
    return fail("release smoke draft selection/session is empty");
  return {};
}

Status check_synergy(const Json& synergy) {
  const auto pair_count = whole_number(find_member(synergy, "rolePairCount"));
  // Because the row count must equal this number below, asking for at least one pair also rules
  // out an empty `rows` array.
  if (!pair_count || *pair_count < 1) return fail("release smoke synergy proof is vacuous (no role pairs)");
  const Json* rows = find_member(synergy, "rows");
  if (rows == nullptr || !rows->is_array()) return fail("release smoke synergy rows are malformed");
  if (rows->size() != *pair_count) return fail("release smoke synergy row count disagrees with rolePairCount");
  const auto matches = whole_number(find_member(synergy, "matches"));
  const auto scanned = whole_number(find_member(synergy, "scannedMatches"));
  // The scanned total bounds the matches: 40 of 100 passes, while 0 of 100 and 101 of 100 fail. A
  // scanned count of 0 can never pass, since matches would be either 0 or above it.
  if (!matches || !scanned || *matches == 0 || *matches > *scanned)
    return fail("release smoke synergy match evidence is malformed");
  const Json* win_rate = find_member(synergy, "poolWinRate");
  // The rate is a fraction, not a percentage: 0.52 passes and 52 fails. The finite-number test
  // comes first because it also covers null, which the reads after it rely on.
  if (!is_finite_number(win_rate) || win_rate->get<double>() < 0 || win_rate->get<double>() > 1)
    return fail("release smoke synergy pool win rate is malformed");
  const Json* scales = find_member(synergy, "scales");
  if (scales == nullptr || !scales->is_array() || scales->empty())
    return fail("release smoke synergy scale evidence is empty");
  return {};
}

bool is_object_member(const Json& row, std::string_view key) {
  const Json* value = find_member(row, key);
  return value != nullptr && value->is_object();
}

Status check_top_n(const Json& top_n) {
  if (!top_n.is_array()) return fail("release smoke topN is malformed");
  if (top_n.size() != 5) return fail("release smoke topN must contain exactly five rows");
  std::set<std::string, std::less<>> champions;
  for (const auto& row : top_n) {
    const Json* champion = find_member(row, "champion");
    // The order of this chain matters: `champion` is dereferenced only after is_nonempty_text has
    // ruled out null and other types. insert() gives false in `.second` for a name already in the
    // set, so a second row for the same champion fails here.
    const bool sound = is_nonempty_text(champion) && is_finite_number(find_member(row, "score")) &&
                       champions.insert(champion->get<std::string>()).second && is_object_member(row, "breakdown") &&
                       is_object_member(row, "draftImpact") && is_nonempty_text(find_member(row, "dataSource"));
    if (!sound) return fail("release smoke topN row is malformed or duplicated");
  }
  return {};
}

Status check_checklist(const Json& checklist, const Json& draft) {
  // Ties the checklist to the draft's session and champion. check_draft has already required both
  // draft texts to be non-empty, so two empty strings cannot pass as a match.
  bool sound = checklist.is_object() && same_text(find_member(checklist, "sessionId"), find_member(draft, "sessionId")) &&
               same_text(find_member(checklist, "champion"), find_member(draft, "selectedChampion"));
  // Only the type counts: a flag that is false passes, a missing one does not.
  for (const auto* flag : {"runes", "items", "spells", "hover", "stale"})
    sound = sound && is_bool(find_member(checklist, flag));
  if (!sound) return fail("release smoke checklist fingerprint is malformed");
  return {};
}

}  // namespace

Status check_release_smoke_report(bool enabled, std::string_view window_label, std::string_view surface,
                                  const ReleaseSmokeSnapshot& snapshot) {
  if (!enabled) return fail("release smoke is disabled");
  if (window_label != "main")
    return fail("release smoke report rejected from non-main window " + std::string(window_label));
  if (surface != "main" && surface != "draft")
    return fail("release smoke report rejected for surface " + std::string(surface));
  if (snapshot.schema != 1) return fail("release smoke report schema mismatch");
  if (auto draft = check_draft(snapshot.draft); !draft) return draft;
  if (auto synergy = check_synergy(snapshot.synergy); !synergy) return synergy;
  if (auto top_n = check_top_n(snapshot.top_n); !top_n) return top_n;
  if (!is_nonempty_text(&snapshot.loadout)) return fail("release smoke loadout fingerprint is empty");
  return check_checklist(snapshot.checklist, snapshot.draft);
}

}  // namespace lv::smoke
