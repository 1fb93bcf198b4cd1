#include "lcu/discovery.h"

#include "lcu/lockfile.h"
#include "lcu/process_probe.h"
#include "platform/wine_paths.h"
#include "util/atomic_file.h"
#include "util/utf8.h"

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

std::vector<LcuCredentials> discover_client_credentials() {
  std::unordered_set<std::string> seen;
  std::vector<LcuCredentials> candidates;
  for (const auto& path : lockfile_paths()) {
    auto content = read_file(path);
    if (!content || !utf8::is_valid(*content)) continue;
    // A pair whose port can never be sent is no candidate: it must not hold back the process probe.
    auto pair = parse_lockfile(*content);
    if (pair && is_valid_lcu_port(pair->port)) add_credential_candidate(seen, candidates, std::move(*pair));
  }
  if (!candidates.empty()) return candidates;
  if (auto pair = probe_client_process()) add_credential_candidate(seen, candidates, std::move(*pair));
  return candidates;
}

}  // namespace lv::lcu
