#pragma once
// The updater behind the page's update banner: asks the update server's manifest, downloads the
// offered package with progress, checks its signature and puts the new executable in place.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "updater/manifest.h"
#include "util/result.h"

namespace lv::updater {

inline constexpr std::uint64_t DEFAULT_MAX_PACKAGE_BYTES = 512ULL * 1024 * 1024;
// The manifest is a small JSON document; a longer answer is refused.
inline constexpr std::uint64_t MAX_MANIFEST_BYTES = 16ULL * 1024 * 1024;

struct UpdaterSettings {
  std::string endpoint;    // must be https
  std::string public_key;  // base64 of the minisign public-key file; empty disables updates
  std::string current_version;
  std::filesystem::path executable;  // the file a verified package replaces
  // Extra trust anchors for the TLS check. Only test code sets this; the program always uses the
  // system's certificate store.
  std::optional<std::filesystem::path> extra_ca_file;
  // A download that grows past this stops with an error and leaves nothing behind.
  std::uint64_t max_package_bytes = DEFAULT_MAX_PACKAGE_BYTES;
};

enum class ProgressKind { started, progress, finished };
struct ProgressEvent {
  ProgressKind kind;
  std::optional<std::uint64_t> content_length;  // with started, when the server said
  std::uint64_t chunk_length = 0;                // with progress
};
using ProgressSink = std::function<void(const ProgressEvent&)>;

Result<std::optional<UpdateOffer>> check_for_update(const UpdaterSettings& settings);

// The answer of every call while no public key is set: updates are off.
Status updates_configured(const UpdaterSettings& settings);

// The package streams to a file in the updater's staging folder, is verified there and then
// renamed over the executable. Nothing else on disk changes unless the whole package arrived
// within the size limit and its signature verified.
Status download_and_install(const UpdaterSettings& settings, const UpdateOffer& offer, const ProgressSink& progress);

}  // namespace lv::updater
