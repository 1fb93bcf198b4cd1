/*
 * Collects the arguments after the program name, supplies the embedded assets and returns run's
 * exit code.
 */
#include "app/run.h"
#include "config/embedded_assets.h"

int main(int argc, char** argv) {
  lv::app::RunOptions options;
  for (int i = 1; i < argc; ++i) options.arguments.emplace_back(argv[i]);
  options.assets = [] { return lv::config::embedded_assets(); };
  return lv::app::run(options);
}
