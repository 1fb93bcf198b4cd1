/*
 * Splits a building name at underscores and judges the first three parts by position: kind, team,
 * lane. Without a known kind there is no result, while an unreadable team or lane only leaves its
 * own field absent. The team is read before the lane because its spelling yields the Form that
 * read_lane needs for numbered lanes. Parts after the third are ignored.
 */
#include "live/building_name.h"

#include <vector>

#include "live/name_text.h"
#include "util/utf8.h"

namespace lv::live {
namespace {

std::vector<std::string_view> split_underscores(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    // Adjacent or trailing underscores give empty parts, and even an empty text gives one, so
    // read_building_name can use parts[0] unchecked.
    const std::size_t end = text.find('_', start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

bool is_digits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

enum class Form { older, current, unknown };

struct TeamToken {
  std::optional<BuildingTeam> team;
  Form form = Form::unknown;
};

TeamToken read_team(std::string_view token) {
  if (ascii_equal_ignoring_case(token, "T1")) return {BuildingTeam::order, Form::older};
  if (ascii_equal_ignoring_case(token, "T2")) return {BuildingTeam::chaos, Form::older};
  if (ascii_equal_ignoring_case(token, "TOrder")) return {BuildingTeam::order, Form::current};
  if (ascii_equal_ignoring_case(token, "TChaos")) return {BuildingTeam::chaos, Form::current};
  return {};
}

std::optional<Lane> read_lane(std::string_view token, Form form) {
  if (token.empty()) return std::nullopt;
  // Clearing bit 0x20 folds ASCII lower case to upper: 'l' (0x6C) becomes 'L' (0x4C).
  const char letter = static_cast<char>(token.front() & ~0x20);
  const std::string_view rest = token.substr(1);
  if (!rest.empty() && !is_digits(rest)) return std::nullopt;
  // C and R settle the lane before the form is looked at, so "R1" is bottom with an unknown team
  // too.
  if (letter == 'C') return Lane::mid;
  if (letter == 'R') return Lane::bottom;
  if (letter != 'L') return std::nullopt;
  if (form == Form::current) {
    // Compared as text, so "L3" and "L01" both give no lane.
    if (rest == "0") return Lane::bottom;
    if (rest == "1") return Lane::mid;
    if (rest == "2") return Lane::top;
    return std::nullopt;
  }
  // A bare letter is the older form whatever the team looks like; "L1" needs the team to tell.
  if (rest.empty() || form == Form::older) return Lane::top;
  return std::nullopt;
}

}  // namespace

std::optional<BuildingName> read_building_name(std::string_view name) {
  const std::vector<std::string_view> parts = split_underscores(utf8::trim_white_space(name));
  BuildingName building;
  if (ascii_equal_ignoring_case(parts[0], "Turret")) building.kind = BuildingKind::tower;
  else if (ascii_equal_ignoring_case(parts[0], "Barracks") || ascii_equal_ignoring_case(parts[0], "Inhib"))
    building.kind = BuildingKind::inhibitor;
  else return std::nullopt;

  const TeamToken team = parts.size() > 1 ? read_team(parts[1]) : TeamToken{};
  building.team = team.team;
  if (parts.size() > 2) building.lane = read_lane(parts[2], team.form);
  return building;
}

}  // namespace lv::live
