#include <string>
#include <unordered_map>

#include "live/name_text.h"
#include "live/parse_steps.h"

namespace lv::live {
namespace {

struct EventKind {
  std::string_view event_name;
  const char* kind;
};

// Names compare with case; every other event (kills, first blood, game end, ...) is ignored.
constexpr EventKind EVENT_KINDS[] = {
    {"DragonKill", "dragon"},         {"BaronKill", "baron"},
    {"HeraldKill", "herald"},         {"HordeKill", "grubs"},
    {"AtakhanKill", "atakhan"},       {"TurretKill", "tower"},
    {"TurretKilled", "tower"},        {"InhibKill", "inhibitor"},
    {"InhibKilled", "inhibitor"},     {"InhibitorKilled", "inhibitor"},
    {"RelicTaken", "relic"},          {"HealthRelicSpawn", "relic"},
    {"HealthRelicTaken", "relic"},    {"AscensionRelicCaptured", "relic"},
};

// Where the dragon's element or the building's name stands, by event kind and game version.
constexpr std::string_view SUBTYPE_MEMBERS[] = {"DragonType", "InhibKilled", "InhibitorKilled", "TurretKilled",
                                                "BuildingType"};

const char* kind_of(std::string_view event_name) {
  for (const EventKind& entry : EVENT_KINDS) {
    if (entry.event_name == event_name) return entry.kind;
  }
  return nullptr;
}

using NameToTeam = std::unordered_map<std::string, std::string_view>;

// Killer names come as summoner names, riot ids or bare game names depending on the game
// version, so each player is entered under all of them, with and without the tag.
NameToTeam name_to_team(const Document* all_players) {
  NameToTeam table;
  if (all_players == nullptr || !all_players->is_array()) return table;
  for (const Document& element : *all_players) {
    const auto team = non_empty_text(member(&element, "team"));
    if (!team) continue;
    for (const std::string_view key : {"summonerName", "riotIdGameName", "riotId"}) {
      const auto name = non_empty_text(member(&element, key));
      if (!name) continue;
      table.insert_or_assign(comparable_name(*name), *team);
      table.insert_or_assign(comparable_name(part_before_hash(*name)), *team);
    }
  }
  return table;
}

}  // namespace

std::vector<ObjectiveEvent> read_objectives(const Document& document, const Document* all_players,
                                            std::optional<std::string_view> local_team) {
  std::vector<ObjectiveEvent> objectives;
  const Document* events = member(member(&document, "events"), "Events");
  if (events == nullptr || !events->is_array()) return objectives;

  const NameToTeam teams = local_team ? name_to_team(all_players) : NameToTeam();
  for (const Document& event : *events) {
    const auto event_name = text_reading(member(&event, "EventName"));
    const char* kind = event_name ? kind_of(*event_name) : nullptr;
    if (kind == nullptr) continue;

    ObjectiveEvent objective;
    objective.kind = kind;
    objective.game_time = number_reading(member(&event, "EventTime")).value_or(0.0);
    for (const std::string_view key : SUBTYPE_MEMBERS) {
      if (const auto subtype = non_empty_text(member(&event, key))) {
        objective.subtype = std::string(*subtype);
        break;
      }
    }
    if (local_team && !teams.empty()) {
      const auto found = teams.find(comparable_name(text_or_empty(member(&event, "KillerName"))));
      if (found != teams.end()) objective.team = ascii_equal_ignoring_case(found->second, *local_team) ? "ally" : "enemy";
    }
    objectives.push_back(std::move(objective));
  }
  return objectives;
}

}  // namespace lv::live
