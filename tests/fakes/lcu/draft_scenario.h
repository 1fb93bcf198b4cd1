#pragma once
// A ranked draft seen by the local player on bottom (cell 3), in the steps a runnable fake client
// plays through: "ban" (the player's ban turn), "pick" (the player's pick turn, four picks in) and
// "final" (every pick locked, the player on Jinx, the finalization timer running).
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace lv::fakes {

// The session document of the step; nothing for an unknown name.
std::optional<nlohmann::ordered_json> draft_scenario_step(const std::string& name);
// The step that follows once the player's action of `name` completes; empty when none does.
std::string next_draft_scenario_step(const std::string& name);
// `next` with the actions the player already completed in `previous` (same action id) kept as
// they were, so a ban chosen in the app stays the ban of the later steps.
nlohmann::ordered_json carry_completed_actions(const nlohmann::ordered_json& previous, nlohmann::ordered_json next);

}  // namespace lv::fakes
