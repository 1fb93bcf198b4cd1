/*
 * Composes champion-select sessions for the named steps of a scripted draft and links each step to
 * its successor. A step lists its actions round by round and says how many champions of either
 * team already show; session_with turns that into a document with positions and a timer phase.
 * carry_completed_actions then merges the local player's finished actions into a later step by
 * action id, so ids have to agree between steps.
 */
#include "fakes/lcu/draft_scenario.h"

#include <array>

#include "fakes/lcu/champ_select_documents.h"

namespace lv::fakes {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::int64_t LOCAL_CELL = 3;
constexpr std::int64_t BAN_ACTION = 1;
constexpr std::array<const char*, 5> POSITIONS = {"top", "jungle", "middle", "bottom", "utility"};
// Garen, Lee Sin, Ahri, Jinx, Thresh against Darius, Zed, Lux, Caitlyn, Leona.
constexpr std::array<std::int64_t, 5> ALLIES = {86, 64, 103, 222, 412};
constexpr std::array<std::int64_t, 5> ENEMIES = {122, 238, 99, 51, 89};

// `shown` champions of each team are in (the rest still 0), as the order of picks has it.
Json session_with(std::vector<std::vector<SessionAction>> rounds, std::size_t allies_shown, std::size_t enemies_shown,
                  const char* timer_phase) {
  std::vector<SessionMember> mine;
  std::vector<SessionMember> theirs;
  for (std::size_t i = 0; i < 5; ++i) {
    // With allies_shown at 2, cells 0 and 1 get 86 and 64, and cells 2 to 4 get 0.
    mine.push_back(SessionMember{static_cast<std::int64_t>(i), i < allies_shown ? ALLIES[i] : 0});
    theirs.push_back(SessionMember{static_cast<std::int64_t>(i + 5), i < enemies_shown ? ENEMIES[i] : 0});
  }
  Json session = champ_select_session(LOCAL_CELL, std::move(rounds), mine, theirs);
  for (std::size_t i = 0; i < 5; ++i) session["myTeam"][i]["assignedPosition"] = POSITIONS[i];
  session["timer"]["phase"] = timer_phase;
  return session;
}

// The id derives from the cell, so a pick keeps its id across steps: local cell 3 has 13 in both
// "pick" and "final".
SessionAction pick(std::int64_t cell, std::int64_t champion, bool done = true) {
  return SessionAction{10 + cell, cell, "pick", champion, done, !done};
}

}  // namespace

std::optional<Json> draft_scenario_step(const std::string& name) {
  if (name == "ban") {
    return session_with({{SessionAction{BAN_ACTION, LOCAL_CELL, "ban", 0, false, true}}}, 0, 0, "BAN_PICK");
  }
  const SessionAction ban{BAN_ACTION, LOCAL_CELL, "ban", 157, true, false};
  if (name == "pick") {
    return session_with({{ban},
                         {pick(0, ALLIES[0]), pick(5, ENEMIES[0])},
                         {pick(1, ALLIES[1]), pick(6, ENEMIES[1])},
                         {pick(LOCAL_CELL, 0, false)}},
                        2, 2, "BAN_PICK");
  }
  if (name == "final") {
    std::vector<SessionAction> picks;
    for (std::int64_t cell = 0; cell < 5; ++cell) {
      picks.push_back(pick(cell, ALLIES[cell]));
      picks.push_back(pick(cell + 5, ENEMIES[cell]));
    }
    return session_with({{ban}, picks}, 5, 5, "FINALIZATION");
  }
  return std::nullopt;
}

std::string next_draft_scenario_step(const std::string& name) {
  if (name == "ban") return "pick";
  if (name == "pick") return "final";
  return "";
}

Json carry_completed_actions(const Json& previous, Json next) {
  const auto groups = previous.find("actions");
  if (groups == previous.end() || !groups->is_array() || !next.contains("actions")) return next;
  for (const auto& group : *groups) {
    for (const auto& done : group) {
      if (!done.value("completed", false) || done.value("actorCellId", -1LL) != LOCAL_CELL) continue;
      for (auto& next_group : next["actions"]) {
        for (auto& action : next_group) {
          // The different defaults keep two actions without an id from matching. The whole action
          // is replaced: a ban completed on 86 under id 1 displaces the scripted 157.
          if (action.value("id", -1LL) == done.value("id", -2LL)) action = done;
        }
      }
    }
  }
  return next;
}

}  // namespace lv::fakes
