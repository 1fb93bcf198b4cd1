#pragma once
// Values from the client or the page never go into a request path or query unencoded.
#include <string>
#include <string_view>

namespace lv::lcu {

// Percent-encodes every byte but the unreserved ones (A-Z a-z 0-9 - . _ ~).
std::string encode_uri_component(std::string_view value);

}  // namespace lv::lcu
