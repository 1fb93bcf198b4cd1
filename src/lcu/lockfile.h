#pragma once
// Readers of the two places the League client publishes its port and password: the lockfile
// ("LeagueClient:pid:port:password:https") and its process's command-line options.
#include <optional>
#include <string>
#include <string_view>

#include "lcu/credentials.h"

namespace lv::lcu {

std::optional<LcuCredentials> parse_lockfile(std::string_view text);
// The value of "--<key>=" in a command line: quoted or up to the next blank, percent-decoded.
std::optional<std::string> command_line_value(std::string_view command_line, std::string_view key);

}  // namespace lv::lcu
