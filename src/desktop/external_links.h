#pragma once
// Outbound links open in the user's browser only when they lead to the publisher's or the maker's
// site; the comparison is byte for byte, with no parsing.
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

}  // namespace lv::desktop
