#pragma once
// Where a window's pages may go. A window belongs to the site of the address the program loaded in
// it: the app's origin, or the outside site a window such as the patch notes shows. No navigation
// crosses between the app's origin and any other, in either direction and in any frame.
#include <string>
#include <string_view>

namespace lv::shell {

// "scheme://authority/" of an absolute address; empty when it has no authority.
std::string site_prefix_of(std::string_view address);

enum class NavigationVerdict {
  allow,
  refuse,
  open_outside,  // refused here, handed to the user's browser instead
};

// A navigation of any frame in a window of `site_prefix` to `target`. App windows stay in the app's
// origin; outside windows never reach it, keep their own site, send a link the player clicked in
// the top document elsewhere to the browser and let a frame of theirs load outside content.
NavigationVerdict judge_navigation(std::string_view site_prefix, std::string_view target, bool player_click);

// Whether the window's top document may come from `address`: only from the window's own site.
bool top_document_allowed(std::string_view site_prefix, std::string_view address);

}  // namespace lv::shell
