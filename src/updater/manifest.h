#pragma once
// The update server's release manifest: what is offered, and to this platform.
#include <optional>
#include <string>
#include <string_view>

#include "util/result.h"

namespace lv::updater {

inline constexpr const char* PLATFORM_KEY = "linux-x86_64";

struct UpdateOffer {
  std::string version;
  std::string current_version;
  std::string body;  // the release notes
  std::string date;
  std::string url;
  std::string signature;  // base64 of the minisign signature file
};

// Reads an answer of the manifest endpoint. Status 204 and versions not newer than the running one
// offer nothing; other non-success statuses and malformed bodies are errors, as is a newer
// release that names no package for this platform.
Result<std::optional<UpdateOffer>> read_update_manifest(long status, std::string_view body,
                                                        std::string_view current_version);

}  // namespace lv::updater
