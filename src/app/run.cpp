/*
 * Takes the process from its arguments to the shell's event loop in a fixed order. It first
 * settles who owns the data folder, by a lock in the runtime folder and then by a claim on the
 * data folder itself; when another instance took the launch, it returns 0. The owner then prepares
 * files and environment, registers commands, builds the application context and runs the shell. An
 * error from one of these steps is printed and becomes exit code 101. The lock object is shared
 * with the single-instance plugin, whose thread posts later launches to the main thread.
 */
#include "app/run.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/command_registration.h"
#include "app/context_thread.h"
#include "app/data_folder_claim.h"
#include "app/frontend_cache.h"
#include "app/heap_at_rest.h"
#include "app/lifecycle.h"
#include "app/private_files.h"
#include "app/single_instance.h"
#include "app/startup_environment.h"
#include "commands/dispatcher.h"
#include "config/application_context.h"
#include "desktop/external_links.h"
#include "shell/shell.h"
#include "shell/web_profile.h"
#include "smoke/release_smoke_guard.h"
#include "smoke/release_smoke_root.h"
#include "util/paths.h"

namespace lv::app {
namespace {

// Returns the code instead of exiting, so run's locals, the instance lock among them, are
// destroyed on the way out.
int fatal(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  std::fflush(stderr);
  return FATAL_START_EXIT_CODE;
}

// Empty when the current folder cannot be read, for example after it was deleted; the launch is
// handed over all the same.
std::string working_folder() {
  std::error_code error;
  auto folder = std::filesystem::current_path(error);
  return error ? std::string() : folder.string();
}

// The folder whose instance this is: the test root in self-test mode, else the data folder.
std::filesystem::path instance_data_folder() {
  if (smoke::release_smoke_enabled()) {
    if (auto root = smoke::release_smoke_root()) return *root;
  }
  // With no known data folder the path is empty, and instance_key still makes a key from it.
  return paths::data_folder().value_or(std::filesystem::path());
}

shell::Plugin single_instance_plugin(InstanceLock& instance) {
  shell::Plugin plugin;
  plugin.name = "single-instance";
  plugin.on_added = [&instance](shell::Shell& shell) -> Status {
    // The socket has been listening since the lock was taken, so launches that connect before this
    // call wait in its queue. The callback runs on the lock's own thread, which is why the window
    // work is posted.
    instance.serve([&shell](SecondLaunch launch) {
      (void)shell.run_on_main_thread([&shell, launch = std::move(launch)] { focus_main_window(shell, launch); });
    });
    return {};
  };
  return plugin;
}

shell::Plugin named_plugin(const char* name) {
  shell::Plugin plugin;
  plugin.name = name;
  return plugin;
}

}  // namespace

int run(const RunOptions& options) {
  // Comes first because the mask affects only files and folders created after it.
  keep_new_files_private();
  // Taken before anything can replace the executable (an update renames over it).
  (void)paths::startup_executable();
  if (auto prepared = smoke::prepare_release_smoke(); !prepared) {
    return fatal("invalid Lumenvault release smoke environment: " + prepared.error());
  }

  // Taken before anything deletes caches: a running instance's caches are in use.
  auto runtime_folder = instance_runtime_folder();
  if (!runtime_folder) return fatal(runtime_folder.error());
  const SecondLaunch launch{options.arguments, working_folder()};
  const std::filesystem::path data_folder = instance_data_folder();
  auto acquired = acquire_single_instance(*runtime_folder, instance_key(data_folder), launch);
  if (!acquired) return fatal(acquired.error());
  if (std::holds_alternative<HandedOver>(*acquired)) return 0;
  // Declared before the builder and the shell, so it is destroyed after them. The early returns
  // below release the lock and remove the socket through its destructor.
  std::unique_ptr<InstanceLock> instance = std::move(std::get<std::unique_ptr<InstanceLock>>(*acquired));
  // An instance started from another session holds the same data folder and its archive.
  auto claimed = claim_data_folder(data_folder, instance->socket_path(), launch);
  if (!claimed) return fatal(claimed.error());
  if (*claimed) return 0;

  if (!smoke::release_smoke_enabled()) {
    purge_webview_cache_if_changed();
    // Runs after the purge, so removed caches are not walked. An unknown folder becomes an empty
    // path, which the walk skips.
    close_private_folders({paths::data_folder().value_or(std::filesystem::path()),
                           application_folder().value_or(std::filesystem::path()),
                           shell::web_profile_folder(config::kAppIdentifier).value_or(std::filesystem::path())});
  }
  if (auto gpu = apply_gpu_switch(); !gpu) return fatal(gpu.error());
  // The whole argument must match: "--automation=1" does not count.
  const bool automation = std::ranges::find(options.arguments, "--automation") != options.arguments.end();
  clear_inspector_variables(automation);
  if (auto registered = register_all_commands(); !registered) {
    return fatal("command registration failed: " + registered.error());
  }

  shell::Builder builder;
  builder.plugin(single_instance_plugin(*instance))
      .plugin(named_plugin("process"))
      .plugin(named_plugin("autostart"))
      .setup(setup_app)
      .command_handler([](commands::CommandRequest& request) { return commands::dispatch_command(request); })
      .allow_automation(automation)
      .open_outside_links_with([opener = std::make_shared<desktop::OutsideLinkOpener>()](const std::string& url) {
        (void)opener->open(url);
      });

  auto context = run_with_stack<std::unique_ptr<config::ApplicationContext>>(
      CONTEXT_THREAD_STACK_BYTES, [&options]() -> Result<std::unique_ptr<config::ApplicationContext>> {
        // The assets callback runs here too, on the context thread, not on the main one.
        auto generated = config::generate_app_context(options.assets());
        if (!generated) return std::move(generated).take_error();
        return std::make_unique<config::ApplicationContext>(std::move(*generated));
      });
  if (!context) return fatal(context.error());
  // Placed after the context is built, so that what its construction freed is returned as well.
  return_free_heap();

  auto shell = std::move(builder).build(std::move(*context));
  if (!shell) return fatal("error while building Lumenvault desktop shell: " + shell.error());
  const int code = (*shell)->run(on_main_window_event);
  // The hand-over thread reaches the shell; it stops before the shell goes.
  instance->stop();
  return code;
}

}  // namespace lv::app
