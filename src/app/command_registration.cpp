#include "app/command_registration.h"

#include <functional>
#include <vector>

// Each module that owns command bodies adds its registration function here.

namespace lv::app {

Status register_all_commands() {
  const std::vector<std::function<Status()>> modules = {
  };
  for (const auto& register_module : modules) {
    if (auto registered = register_module(); !registered) return registered;
  }
  return {};
}

}  // namespace lv::app
