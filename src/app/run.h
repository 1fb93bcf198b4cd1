#pragma once
// The way from process entry to the shell's event loop.
#include <functional>
#include <string>
#include <vector>

#include "config/asset_table.h"

namespace lv::app {

inline constexpr int FATAL_START_EXIT_CODE = 101;

struct RunOptions {
  std::vector<std::string> arguments;  // without the program name
  // The web interface to serve; the embedded table in the program.
  std::function<config::AssetTable()> assets;
};

// Returns the exit code when start-up fails (101) or a second launch was handed over (0);
// otherwise the process ends inside the event loop.
int run(const RunOptions& options);

}  // namespace lv::app
