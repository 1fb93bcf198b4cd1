#pragma once
// Discovery turns the places the League client leaves its credentials into an ordered list of
// candidates. It never sends a request; resolve_lcu_credentials tries the candidates in order.
#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

#include "lcu/credentials.h"

namespace lv::lcu {

// The ten fixed lockfile places, drives C to G, "Riot Games" before "Program Files" on each.
std::vector<std::filesystem::path> lockfile_paths();

// Appends the candidate unless its identity was met before (the earlier one keeps its place).
void add_credential_candidate(std::unordered_set<std::string>& seen, std::vector<LcuCredentials>& candidates,
                              LcuCredentials candidate);

// The rationed process probe's pair alone when it finds one; otherwise the player's own lockfiles
// at the ten places, in order. Synchronous and possibly slow: run it on the blocking pool.
std::vector<LcuCredentials> discover_client_credentials();

}  // namespace lv::lcu
