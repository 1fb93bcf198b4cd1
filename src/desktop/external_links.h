#pragma once
// Outbound links open in the user's browser only when they lead to the publisher's or the maker's
// site; the comparison is byte for byte, with no parsing.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "util/result.h"

namespace lv::desktop {

struct LinkPolicy {
  std::string publisher_prefix;  // "https://www.leagueoflegends.com/"
  std::string maker_prefix;      // "https://lumenvault.app/"
};

LinkPolicy configured_link_policy();

// Nothing, or "blocked: only <publisher domain> / <maker domain> are allowed".
Status check_link_allowed(const LinkPolicy& policy, std::string_view url);

// Starts the desktop's link handler (xdg-open) with the URL as its one argument, never through a
// shell; the child is reaped in the background.
Status launch_link_handler(std::string_view url);

// Checks the URL against the policy, then hands it to the link handler.
Status open_allowed_link(const LinkPolicy& policy, std::string_view url);

// Links the player clicked in an outside window (the patch notes): the same sites as the app's
// own links, and at most one a second, so a page that keeps the player clicking cannot flood the
// browser. Refused links do not count.
class OutsideLinkOpener {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  static constexpr std::chrono::seconds MIN_INTERVAL{1};

  explicit OutsideLinkOpener(Clock clock = std::chrono::steady_clock::now) : clock_(std::move(clock)) {}
  // Nothing, the policy's refusal, "blocked: one link a second" or the handler's failure.
  Status open(std::string_view url);

 private:
  Clock clock_;
  std::optional<std::chrono::steady_clock::time_point> last_opened_;
};

}  // namespace lv::desktop
