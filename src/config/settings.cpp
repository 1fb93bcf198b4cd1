/*
 * Hands out the program's addresses, keys and limits from the values fixed at build time. Some
 * getters first look for a run-time override, and do so again on each call, as nothing is cached
 * here. The built_ getters skip that lookup.
 */
#include "config/settings.h"

#include "config/settings_values.h"
#include "util/env.h"

namespace lv::config::settings {

namespace {
std::string overridable(const char* variable, const char* built_value) {
  if (auto value = env::get(variable); value && !value->empty()) return *value;
  return built_value;
}
}  // namespace

std::string update_endpoint() { return overridable("LUMENVAULT_UPDATE_ENDPOINT", built::update_endpoint); }
// No override exists for the key, so a run that replaces the update endpoint still uses the built
// key.
std::string updater_public_key() { return built::updater_public_key; }
bool updates_enabled() { return !updater_public_key().empty(); }
std::uint64_t update_max_package_bytes() { return built::update_max_package_bytes; }

std::string static_data_cdn() { return overridable("LUMENVAULT_STATIC_DATA_CDN", built::static_data_cdn); }
std::string built_static_data_cdn() { return built::static_data_cdn; }
std::string community_asset_mirror() {
  return overridable("LUMENVAULT_COMMUNITY_MIRROR", built::community_asset_mirror);
}
std::string built_community_asset_mirror() { return built::community_asset_mirror; }
std::string cdn_ca_file() { return overridable("LUMENVAULT_CDN_CA_FILE", ""); }
std::string media_cdn() { return built::media_cdn; }

std::string publisher_site_host() { return overridable("LUMENVAULT_PUBLISHER_SITE_HOST", built::publisher_site_host); }
// The closing slash ends the host name, so a prefix test cannot match a longer host that merely
// begins with the same text.
std::string publisher_site_prefix() { return "https://" + publisher_site_host() + "/"; }
std::string publisher_domain() {
  const std::string host = publisher_site_host();
  const auto dot = host.find('.');
  // Follows a host override too; a host without a dot is returned whole.
  return dot == std::string::npos ? host : host.substr(dot + 1);
}
std::string maker_site_prefix() { return "https://lumenvault.app/"; }

std::string discord_application_id() { return built::discord_application_id; }

std::string stats_service_url() { return overridable("LUMENVAULT_STATS_URL", built::stats_service_url); }
// A run's own token is taken only together with a run's own address, so a test token never reaches
// the built-in service.
std::string stats_service_token() {
  // Asks the environment directly, because stats_service_url() does not tell an override from the
  // built address. A token override set alone is therefore ignored.
  const auto address = env::get("LUMENVAULT_STATS_URL");
  if (!address || address->empty()) return built::stats_service_token;
  return overridable("LUMENVAULT_STATS_TOKEN", built::stats_service_token);
}
std::string built_stats_service_url() { return built::stats_service_url; }
bool stats_service_configured() { return !stats_service_url().empty() && !stats_service_token().empty(); }

}  // namespace lv::config::settings
