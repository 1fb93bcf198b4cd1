/*
 * Judges addresses by plain string prefixes: a site is reduced to scheme, authority and a closing
 * slash, and targets are compared with that. An empty prefix stands for no usable site and leads
 * to refusal.
 */
#include "shell/navigation_rules.h"

#include "shell/bridge_protocol.h"

namespace lv::shell {
namespace {

bool is_web_address(std::string_view address) {
  return address.starts_with("https://") || address.starts_with("http://");
}

}  // namespace

std::string site_prefix_of(std::string_view address) {
  const std::size_t scheme_end = address.find("://");
  if (scheme_end == std::string_view::npos || scheme_end == 0) return {};
  const std::size_t authority_end = address.find_first_of("/?#", scheme_end + 3);
  const std::string_view origin = address.substr(0, authority_end);
  if (origin.size() == scheme_end + 3) return {};
  return std::string(origin) + "/";
}

NavigationVerdict judge_navigation(std::string_view site_prefix, std::string_view target, bool player_click) {
  if (!site_prefix.empty() && target.starts_with(site_prefix)) return NavigationVerdict::allow;
  // Comes before the click test, so a player's click cannot lead out of or into the app's origin.
  if (site_prefix.empty() || is_app_origin(site_prefix) || is_app_origin(target)) return NavigationVerdict::refuse;
  if (player_click && is_web_address(target)) return NavigationVerdict::open_outside;
  return NavigationVerdict::allow;
}

bool top_document_allowed(std::string_view site_prefix, std::string_view address) {
  return !site_prefix.empty() && address.starts_with(site_prefix);
}

}  // namespace lv::shell
