#include "lcu/discovery.h"

#include "lcu/lockfile.h"
#include "lcu/process_probe.h"
#include "lcu/text.h"
#include "lcu/wine_paths.h"
#include "util/atomic_file.h"

namespace lv::lcu {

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
    if (!content || !text::is_valid_utf8(*content)) continue;
    if (auto pair = parse_lockfile(*content)) add_credential_candidate(seen, candidates, std::move(*pair));
  }
  if (!candidates.empty()) return candidates;
  if (auto pair = probe_client_process()) add_credential_candidate(seen, candidates, std::move(*pair));
  return candidates;
}

}  // namespace lv::lcu
