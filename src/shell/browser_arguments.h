#pragma once
// The web view's extra start arguments (WEBVIEW2_ADDITIONAL_BROWSER_ARGUMENTS), read when the first
// web view is made. Only the switches this program sets mean something here; the rest are ignored.
#include <string>
#include <string_view>
#include <vector>

namespace lv::shell {

struct BrowserArguments {
  // "--disable-gpu": no hardware acceleration.
  bool disable_gpu = false;
  // --host-resolver-rules="MAP * ~NOTFOUND": no host name resolves, so only IP literals load.
  bool refuse_host_names = false;
};

// Splits like a POSIX shell: blanks separate words, single quotes keep everything, double quotes
// keep everything but \" and \\, a backslash outside quotes escapes the next character.
std::vector<std::string> split_command_line(std::string_view text);

BrowserArguments parse_browser_arguments(std::string_view text);

// From the environment variable; all off when it is unset.
BrowserArguments browser_arguments_from_environment();

}  // namespace lv::shell
