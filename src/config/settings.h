#pragma once
// Every outside address and key the program uses, in one place.
//
// Build-time values come from CMake cache variables (set with -D<NAME>=...):
//   LV_UPDATE_ENDPOINT      update manifest address (default https://lumenvault.app/updates/latest.json)
//   LV_UPDATER_PUBKEY       base64 minisign public key file; empty = updates disabled
//   LV_UPDATE_MAX_BYTES     largest update package downloaded, in bytes (default 536870912, 512 MiB)
//   LV_PUBLISHER_SITE_HOST  the game publisher's website host (default www.leagueoflegends.com)
//   LV_STATIC_DATA_CDN      game static-data CDN (default https://ddragon.leagueoflegends.com)
//   LV_COMMUNITY_MIRROR     community game-asset mirror (default https://raw.communitydragon.org)
//   LV_MEDIA_CDN            media CDN for ability videos (default https://d28xe8vt774jo5.cloudfront.net)
//   LV_DISCORD_APP_ID       Discord application id
//   LV_STATS_URL            statistics service address; empty = not configured
//   LV_STATS_TOKEN          statistics service bearer token; empty = not configured
// The statistics address and token are never committed: they exist only in a build folder's cache.
//
// Run-time overrides, for tests that point the program at loopback fakes only:
//   LUMENVAULT_UPDATE_ENDPOINT   replaces update_endpoint()
//   LUMENVAULT_STATIC_DATA_CDN   replaces static_data_cdn()
//   LUMENVAULT_STATS_URL         replaces stats_service_url()
//   LUMENVAULT_STATS_TOKEN       replaces stats_service_token(), only while LUMENVAULT_STATS_URL is set
//   LUMENVAULT_COMMUNITY_MIRROR  replaces community_asset_mirror()
//   LUMENVAULT_CDN_CA_FILE       a PEM file of the certificates the icon downloads trust instead of
//                                the system's (a fake's self-signed one); verification stays on
//   LUMENVAULT_PUBLISHER_SITE_HOST  replaces publisher_site_host()
// An override that is set but empty is ignored.
#include <cstdint>
#include <string>

namespace lv::config::settings {

std::string update_endpoint();
std::string updater_public_key();
bool updates_enabled();  // a public key is configured
std::uint64_t update_max_package_bytes();

std::string static_data_cdn();
std::string community_asset_mirror();
std::string media_cdn();
// Empty: the system's certificate store.
std::string cdn_ca_file();

// The publisher's website host, its domain (the host without its first label, "leagueoflegends.com")
// and its prefix. Links the program may open in the user's browser begin with one of the prefixes.
std::string publisher_site_host();
std::string publisher_domain();
std::string publisher_site_prefix();  // "https://" + host + "/"
std::string maker_site_prefix();      // "https://lumenvault.app/"

std::string discord_application_id();

std::string stats_service_url();
std::string stats_service_token();
bool stats_service_configured();  // both address and token set

// Compiled values, without run-time overrides (the page policy is built from these).
std::string built_static_data_cdn();
std::string built_community_asset_mirror();
std::string built_stats_service_url();

}  // namespace lv::config::settings
