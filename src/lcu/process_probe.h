#pragma once
// The first source of credentials: the running LeagueClientUx process. Finding it is costly on
// the client's home platform, so it is rationed: a hit is reused for 14 whole seconds, a miss for
// under 30.
#include <optional>
#include <string>

#include "lcu/credentials.h"

namespace lv::lcu {

// What the process query prints: the client's executable path on the first line and its command
// line on the next, or nothing when no client process runs.
struct ProcessQueryOutput {
  int exit_code = 0;
  std::string output;
};

// Whether the process is a client process of the player's own user: LeagueClientUx by its name
// or its argv[0] (natively, or as LeagueClientUx.exe under Wine).
bool is_client_process(long process_id);

// Scans /proc for the first process named LeagueClientUx (natively or as LeagueClientUx.exe under
// Wine). Nothing when the scan cannot start.
std::optional<ProcessQueryOutput> query_client_process();

// Reads a query's output: the options app-port and remoting-auth-token, or else the player's own
// lockfile in the executable's folder.
std::optional<LcuCredentials> credentials_from_process_output(const ProcessQueryOutput& query);

// The rationed probe (CLIENT_PROCESS_PROBE). Blocks while the query runs.
std::optional<LcuCredentials> probe_client_process();

}  // namespace lv::lcu
