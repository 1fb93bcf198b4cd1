// A small program with the real shell and updater plugin, pointed at the test's update server. Its
// page checks for an update, installs it with progress, reports each step to a file and asks for
// the restart; the program that then runs reports its own version the same way. Built twice, as
// the installed version and as the one the server offers (LV_PROBE_VERSION).
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include "commands/dispatcher.h"
#include "shell/shell.h"
#include "shell/shell_test_support.h"
#include "updater/updater_plugin.h"
#include "util/paths.h"

namespace {

constexpr const char* PAGE_SCRIPT = R"js(
const bridge = window.__LUMENVAULT__;
const report = (line) => bridge.invoke("probe_report", { line });
(async () => {
  await report("running " + (await bridge.invoke("plugin:app|version", {})));
  const offer = await bridge.invoke("plugin:updater|check", {});
  if (!offer) {
    await report("no update");
    await bridge.invoke("plugin:process|exit", { code: 0 });
    return;
  }
  await report("offered " + offer.version + " over " + offer.currentVersion);
  const kinds = [];
  await bridge.listen("lumenvault://updater-progress", (event) => {
    if (kinds[kinds.length - 1] !== event.event) kinds.push(event.event);
  });
  await bridge.invoke("plugin:updater|download_and_install", {});
  await report("progress " + kinds.join(","));
  await bridge.invoke("plugin:process|restart", {});
})().catch((error) => report("failed " + String(error)));
)js";

}  // namespace

// restart_probe <update endpoint> <CA file> <public key setting> <report file>
int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: restart_probe <endpoint> <ca file> <public key> <report file>\n");
    return 2;
  }
  const std::string report_file = argv[4];
  auto context = lv::shell::testing::test_context({{"/assets/main.js", PAGE_SCRIPT}});
  context->package.version = LV_PROBE_VERSION;
  lv::updater::UpdaterSettings settings{argv[1], argv[3], LV_PROBE_VERSION, lv::paths::startup_executable(),
                                        std::filesystem::path(argv[2])};

  lv::shell::Builder builder;
  builder.plugin(lv::updater::make_updater_plugin(std::move(settings)))
      .command_handler([report_file](lv::commands::CommandRequest& request) {
        if (request.name != "probe_report") return false;
        std::ofstream(report_file, std::ios::app) << request.payload->value("line", "") << "\n";
        request.reply(lv::Json(nullptr));
        return true;
      });
  auto shell = std::move(builder).build(std::move(context));
  if (!shell) {
    std::fprintf(stderr, "build failed: %s\n", shell.error().c_str());
    return 90;
  }
  return (*shell)->run({});
}
