#pragma once
// Shared pieces of the shell's desktop tests: a fresh profile folder per test process, a small
// asset table of test pages, a shell built from it, and bounded waits on the main loop.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "commands/json.h"
#include "config/application_context.h"
#include "shell/shell.h"
#include "util/result.h"

namespace lv::shell::testing {

using namespace std::chrono_literals;

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Brotli stream of `text`, as the asset packer makes them.
std::string brotli(std::string_view text);
// "'sha256-<base64>'" of `text`.
std::string sha256_source(std::string_view text);

// The inline script of the test page: marks the root for the overlay and loading views.
extern const char* const INLINE_VIEW_SCRIPT;

// An application context whose asset table holds the test pages plus `extra` files.
std::unique_ptr<config::ApplicationContext> test_context(const std::map<std::string, std::string>& extra = {});

// Points the web profile and LOCALAPPDATA at `root` and keeps the renderer simple under Xvfb.
void use_fresh_profile(const std::filesystem::path& root);

// Iterates the main loop until `done` holds or `timeout` passes; answers whether `done` held. The
// default limits here only end a wait that will never succeed: a web process starved by a busy
// machine takes tens of seconds to load a page.
bool wait_until(const std::function<bool()>& done, std::chrono::milliseconds timeout = 60000ms);

// Waits until the window has finished loading an address that starts with `prefix`.
bool wait_loaded(Window& window, std::string_view prefix = "lumenvault://localhost/");

// Runs `body` as an async function in the window's page and answers what it returned (as JSON)
// or what it threw (as text).
Result<Json> run_js(Window& window, const std::string& body, std::chrono::milliseconds timeout = 60000ms);

// A shell built like the program's, with the dispatcher as command handler.
std::unique_ptr<Shell> build_test_shell(std::unique_ptr<config::ApplicationContext> context = test_context());

// Opens a window of the app (`page`, e.g. "index.html?view=overlay") and waits for its load.
std::shared_ptr<Window> open_app_window(Shell& shell, const std::string& label, const std::string& page);

}  // namespace lv::shell::testing
