#pragma once
// What the three loadout imports share when they write to the client.
#include <string>
#include <string_view>

namespace lv::lcu {

// The first 160 characters of a client's refusal body, taken as they are; bytes that are not
// UTF-8 read as U+FFFD.
std::string client_refusal_start(std::string_view body);

// "<prefix> (<status>): <body start>" or, for an empty body, "<prefix> (<status>)."
std::string client_rejection_message(std::string_view prefix, long status, std::string_view body);

}  // namespace lv::lcu
