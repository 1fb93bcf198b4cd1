// The program with a probe page in place of the web interface: the page calls commands through the
// real bridge and writes what it got back to hud-probe.log.
#include "app/run.h"
#include "config/asset_table.h"

namespace lv::config {
AssetTable probe_assets();
}

int main(int argc, char** argv) {
  lv::app::RunOptions options;
  for (int i = 1; i < argc; ++i) options.arguments.emplace_back(argv[i]);
  options.assets = [] { return lv::config::probe_assets(); };
  return lv::app::run(options);
}
