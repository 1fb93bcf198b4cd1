#include "lcu/discovery.h"

#include "lcu/own_lockfile.h"
#include "lcu/process_probe.h"
#include "platform/wine_paths.h"

namespace lv::lcu {

std::vector<std::filesystem::path> lockfile_paths() {
  std::vector<std::filesystem::path> paths;
  for (const char drive : {'C', 'D', 'E', 'F', 'G'}) {
    for (const char* folder : {":\\Riot Games\\League of Legends\\lockfile",
                               ":\\Program Files\\Riot Games\\League of Legends\\lockfile"}) {
      if (auto host = platform::windows_path_on_host(std::string(1, drive) + folder)) paths.push_back(std::move(*host));
    }
  }
  return paths;
}

void add_credential_candidate(std::unordered_set<std::string>& seen, std::vector<LcuCredentials>& candidates,
                              LcuCredentials candidate) {
  if (!seen.insert(candidate.identity()).second) return;
  candidates.push_back(std::move(candidate));
}

// The running client names its own port, on its command line or in the lockfile beside it; a fixed
// place may hold a lockfile an older install or another user left there. So the fixed places
// serve only when no client process names a pair.
std::vector<LcuCredentials> discover_client_credentials() {
  if (auto pair = probe_client_process()) return {std::move(*pair)};
  std::unordered_set<std::string> seen;
  std::vector<LcuCredentials> candidates;
  for (const auto& path : lockfile_paths()) {
    if (auto pair = read_own_lockfile(path)) add_credential_candidate(seen, candidates, std::move(*pair));
  }
  return candidates;
}

}  // namespace lv::lcu
