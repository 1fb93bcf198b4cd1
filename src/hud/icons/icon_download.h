#pragma once
// The icon pipeline's own small HTTPS client for the static-data CDN and the community mirror.
// One blocking transfer per call, on the icon loader or the version thread only: never on the
// main thread or a worker of the async runtime.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lv::hud {

using ByteList = std::vector<std::uint8_t>;

// Whole-request limit, connection and body included.
inline constexpr long ICON_REQUEST_TIMEOUT_MS = 8000;
// An answer larger than this is no answer: the transfer stops as soon as it is known.
inline constexpr std::size_t ICON_BODY_LIMIT_BYTES = 4 * 1024 * 1024;

// GET over https with the certificate verified (against LUMENVAULT_CDN_CA_FILE when set, else the
// system's store), redirects followed only to https and at most five times. The whole body of a
// 2xx answer, or nothing for any failure; the body of another status is not read.
std::optional<ByteList> http_get_blocking(const std::string& url);

namespace testing {
// Replaces the whole-request limit, so a test of an answer that comes too late need not wait 8 s;
// zero restores ICON_REQUEST_TIMEOUT_MS.
void set_icon_request_timeout(std::chrono::milliseconds limit);
}  // namespace testing

}  // namespace lv::hud
