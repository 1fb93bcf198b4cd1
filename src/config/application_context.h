#pragma once
// The record the desktop shell is built from: identity, the one configured window, the security
// policy, icons, plugin configuration, package information, grants and the embedded assets.
// Every value is fixed at build time; generate_app_context only assembles them.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/asset_table.h"
#include "config/capability.h"
#include "util/result.h"

namespace lv::config {

struct SemanticVersion {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  std::string pre_release;  // without the leading '-'
  std::string build;        // without the leading '+'

  friend bool operator==(const SemanticVersion&, const SemanticVersion&) = default;
};

// Full semver 2.0 grammar; anything else fails.
lv::Result<SemanticVersion> parse_semantic_version(std::string_view text);
// Semver precedence (build metadata ignored): negative, zero or positive.
int compare_versions(const SemanticVersion& a, const SemanticVersion& b);

struct DevServerUrl {
  std::string scheme;
  std::string host;
  std::uint16_t port = 0;
};

struct BuildConfig {
  std::string frontend_dist;  // relative to the configuration folder
  std::string dev_url;        // development builds only; release builds never load it
  DevServerUrl dev_server;    // dev_url parsed
};

struct WindowConfig {
  std::string label;
  std::string url;  // page within the asset scheme
  std::string title;
  double width = 0;
  double height = 0;
  std::optional<double> min_width;
  std::optional<double> min_height;
  std::optional<double> max_width;
  std::optional<double> max_height;
  std::optional<double> x;  // no position: the system places the window
  std::optional<double> y;
  bool center = false;
  bool visible = true;
  bool focus = true;
  bool decorations = true;
  bool resizable = true;
  bool maximizable = true;
  bool minimizable = true;
  bool closable = true;
  bool fullscreen = false;
  bool maximized = false;
  bool transparent = false;
  bool always_on_top = false;
  bool always_on_bottom = false;
  bool skip_taskbar = false;
  bool drag_drop = true;
  bool zoom_hotkeys = false;
};

struct SecurityConfig {
  std::string content_security_policy;
};

struct AppConfig {
  std::string identifier;
  std::string product_name;
  std::string version;
  BuildConfig build;
  std::vector<WindowConfig> windows;
  SecurityConfig security;
  std::vector<std::string> bundle_icons;
  // Plugin name -> its configuration; one entry, "updater".
  std::map<std::string, nlohmann::ordered_json> plugins;
};

struct PackageInfo {
  std::string name;  // product name
  std::string version;
  std::string authors;
  std::string description;
  std::string package_name;
};

struct WindowIcon {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint8_t> rgba;  // rows top to bottom, 4 bytes per pixel
};

struct RuntimeAuthority {
  std::vector<PermissionManifest> manifests;
  ResolvedCapability capability;
};

struct ApplicationContext {
  AppConfig config;
  PackageInfo package;
  SemanticVersion version;
  WindowIcon default_window_icon;
  AssetTable assets;
  RuntimeAuthority authority;
};

inline constexpr const char* kAppIdentifier = "com.quindel.lumenvault";
inline constexpr const char* kProductName = "Lumenvault";
inline constexpr const char* kAppVersion = "0.1.160";
inline constexpr const char* kPackageName = "morvale-desktop";

// The policy the page is served under, before the hash sources are added.
std::string content_security_policy();
// 32 x 32, 4,096 bytes, every pixel opaque.
WindowIcon default_window_icon();

// An unparsable fixed value (version, development-server address) is an internal error; start-up
// exits with 101 on it.
lv::Result<ApplicationContext> generate_app_context(AssetTable assets);

}  // namespace lv::config
