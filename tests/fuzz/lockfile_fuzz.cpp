// The client's lockfile and its process's command line: both are read from files another
// program wrote.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "lcu/lockfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto credentials = lv::lcu::parse_lockfile(text)) (void)lv::lcu::is_valid_lcu_port(credentials->port);
  for (const std::string_view key : {"app-port", "remoting-auth-token", "install-directory", ""})
    (void)lv::lcu::command_line_value(text, key);
  return 0;
}
