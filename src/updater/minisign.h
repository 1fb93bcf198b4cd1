#pragma once
// Verifies a package against a minisign signature: the Ed25519 signature (over the BLAKE2b-512 hash
// of the package for prehashed signatures) and the global signature that binds the trusted comment.
#include <string>
#include <string_view>

#include "util/result.h"

namespace lv::updater {

// `public_key_setting`: base64 of the two-line public-key file.
// `signature_setting`: base64 of the four-line signature file.
// Answers the verified trusted comment, for the caller to check what it names.
Result<std::string> verify_minisign(std::string_view package, std::string_view signature_setting, std::string_view public_key_setting);

Result<std::string> decode_base64(std::string_view text);

}  // namespace lv::updater
