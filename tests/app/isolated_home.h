#pragma once
// The program's environment in a test: every data, config, cache and runtime folder inside one
// scratch folder, the test's own X display and a renderer that works under Xvfb.
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/child_process.h"

namespace lv::testing_support {

inline std::vector<std::string> isolated_app_environment(const std::filesystem::path& home, const std::string& display,
                                                         std::map<std::string, std::optional<std::string>> changes = {}) {
  for (const auto* sub : {"local", "run", "tmp", "home", "config", "cache", "data"}) {
    std::filesystem::create_directories(home / sub);
    ::chmod((home / sub).c_str(), 0700);
  }
  changes.emplace("LOCALAPPDATA", (home / "local").string());
  changes.emplace("XDG_RUNTIME_DIR", (home / "run").string());
  changes.emplace("TMPDIR", (home / "tmp").string());
  changes.emplace("HOME", (home / "home").string());
  changes.emplace("XDG_CONFIG_HOME", (home / "config").string());
  changes.emplace("XDG_CACHE_HOME", (home / "cache").string());
  changes.emplace("XDG_DATA_HOME", (home / "data").string());
  changes.emplace("DISPLAY", display);
  changes.emplace("WAYLAND_DISPLAY", std::nullopt);
  changes.emplace("LUMENVAULT_RELEASE_SMOKE", std::nullopt);
  changes.emplace("WEBKIT_DISABLE_DMABUF_RENDERER", "1");
  changes.emplace("LIBGL_ALWAYS_SOFTWARE", "1");
  return environment_with(changes);
}

}  // namespace lv::testing_support
