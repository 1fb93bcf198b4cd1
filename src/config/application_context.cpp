/*
 * Assembles the application's start-up record from fixed constants, the settings and the asset
 * table handed in. The two texts that need parsing, version and development address, go first, and
 * a failure in either ends the work before anything else is filled in. The permission manifests
 * are stored next, and the capability is resolved against that stored copy as the last step that
 * can fail.
 */
#include "config/application_context.h"

#include "config/settings.h"

namespace lv::config {

namespace {

constexpr const char* kFrontendDist = "../../web/dist";
constexpr const char* kDevUrl = "http://localhost:3000";

lv::Result<DevServerUrl> parse_dev_url(std::string_view text) {
  const auto invalid = [&] { return lv::fail("invalid development server address: " + std::string(text)); };
  const auto scheme_end = text.find("://");
  if (scheme_end == std::string_view::npos || scheme_end == 0) return invalid();
  DevServerUrl url;
  url.scheme = std::string(text.substr(0, scheme_end));
  if (url.scheme != "http" && url.scheme != "https") return invalid();
  std::string_view authority = text.substr(scheme_end + 3);
  // The path is cut off before the colon search, so a colon inside the path is not taken for the
  // port separator.
  if (const auto slash = authority.find('/'); slash != std::string_view::npos) authority = authority.substr(0, slash);
  const auto colon = authority.rfind(':');
  // Without a colon the count is npos, which keeps the whole authority as the host.
  url.host = std::string(authority.substr(0, colon));
  if (url.host.empty()) return invalid();
  if (colon == std::string_view::npos) {
    url.port = url.scheme == "https" ? 443 : 80;
    return url;
  }
  const auto digits = authority.substr(colon + 1);
  // Five digits at most keep the sum below 100000, so it cannot overflow before the range check
  // after the loop.
  if (digits.empty() || digits.size() > 5) return invalid();
  unsigned port = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return invalid();
    port = port * 10 + static_cast<unsigned>(c - '0');
  }
  if (port == 0 || port > 65535) return invalid();
  url.port = static_cast<std::uint16_t>(port);
  return url;
}

// The label has to be one of granted_window_labels(), or check_builtin_command refuses this
// window's calls. Maximum size and position stay unset.
WindowConfig main_window() {
  WindowConfig window;
  window.label = "main";
  window.url = "index.html";
  window.title = kProductName;
  window.width = 1440;
  window.height = 900;
  window.min_width = 1100;
  window.min_height = 720;
  return window;
}

nlohmann::ordered_json updater_configuration() {
  return nlohmann::ordered_json{
      {"endpoints", nlohmann::ordered_json::array({settings::update_endpoint()})},
      {"pubkey", settings::updater_public_key()},
      {"windows", {{"installMode", "passive"}}},
  };
}

}  // namespace

lv::Result<ApplicationContext> generate_app_context(AssetTable assets) {
  ApplicationContext context;

  auto version = parse_semantic_version(kAppVersion);
  if (!version.ok()) return std::move(version).take_error();
  context.version = *version;

  auto dev_server = parse_dev_url(kDevUrl);
  if (!dev_server.ok()) return std::move(dev_server).take_error();

  AppConfig& config = context.config;
  config.identifier = kAppIdentifier;
  config.product_name = kProductName;
  config.version = kAppVersion;
  config.build = BuildConfig{kFrontendDist, kDevUrl, *dev_server};
  config.windows.push_back(main_window());
  config.security.content_security_policy = content_security_policy();
  config.bundle_icons = {"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png", "icons/icon.ico"};
  config.plugins.emplace("updater", updater_configuration());

  context.package = PackageInfo{kProductName, kAppVersion, "", "", kPackageName};
  context.default_window_icon = default_window_icon();
  context.assets = std::move(assets);

  context.authority.manifests = builtin_permission_manifests();
  // An unknown permission name in the capability fails the whole context, not just that one grant.
  auto capability = resolve_capability(main_capability_config(), context.authority.manifests);
  if (!capability.ok()) return std::move(capability).take_error();
  context.authority.capability = std::move(*capability);
  return context;
}

}  // namespace lv::config
