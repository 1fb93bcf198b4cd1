/*
 * Checks an outbound URL against two allowed prefixes and hands an accepted one to xdg-open in a
 * child process. open_allowed_link joins check and launch, and configured_link_policy supplies the
 * prefixes from the settings. OutsideLinkOpener puts a time limit in front of that path and
 * remembers when it last opened a link; no lock guards that time.
 */
#include "desktop/external_links.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "config/settings.h"
#include "util/atomic_file.h"

extern char** environ;

namespace lv::desktop {
namespace {

// "https://www.leagueoflegends.com/" → "leagueoflegends.com": no scheme, no "www." label, no slash.
std::string bare_domain(std::string_view prefix) {
  if (const auto scheme = prefix.find("://"); scheme != std::string_view::npos) prefix.remove_prefix(scheme + 3);
  if (prefix.substr(0, 4) == "www.") prefix.remove_prefix(4);
  while (!prefix.empty() && prefix.back() == '/') prefix.remove_suffix(1);
  return std::string(prefix);
}

bool begins_with(std::string_view url, std::string_view prefix) {
  // Without the empty test, a blank prefix would match every URL.
  return !prefix.empty() && url.size() >= prefix.size() && url.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

LinkPolicy configured_link_policy() {
  return LinkPolicy{config::settings::publisher_site_prefix(), config::settings::maker_site_prefix()};
}

Status check_link_allowed(const LinkPolicy& policy, std::string_view url) {
  if (begins_with(url, policy.publisher_prefix) || begins_with(url, policy.maker_prefix)) return {};
  return fail("blocked: only " + bare_domain(policy.publisher_prefix) + " / " + bare_domain(policy.maker_prefix) +
              " are allowed");
}

// Does no policy check itself, so a URL has to pass check_link_allowed first.
Status launch_link_handler(std::string_view url) {
  const std::string program = "xdg-open";
  const std::string argument(url);
  char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(argument.c_str()), nullptr};
  pid_t child = 0;
  const int error = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
  // posix_spawnp returns the error number instead of setting errno. Zero means the child started,
  // not that a browser opened.
  if (error != 0) return fail(system_error_text(error));
  // The command answers at once; a short-lived thread collects the child so no zombie stays.
  std::thread([child] {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return {};
}

Status open_allowed_link(const LinkPolicy& policy, std::string_view url) {
  if (auto allowed = check_link_allowed(policy, url); !allowed) return allowed;
  return launch_link_handler(url);
}

Status OutsideLinkOpener::open(std::string_view url) {
  const auto now = clock_();
  // An open at 10.0 s blocks one at 10.9 s but not one at 11.0 s.
  if (last_opened_ && now - *last_opened_ < MIN_INTERVAL) return fail("blocked: one link a second");
  if (auto opened = open_allowed_link(configured_link_policy(), url); !opened) return opened;
  // Set only after success, so a failed launch does not use up the second either.
  last_opened_ = now;
  return {};
}

}  // namespace lv::desktop
