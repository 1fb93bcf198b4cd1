// lv-shell-invoke [--watcher] [--watcher-period <ms>] [--app-page] [--label <label>]: runs the real
// desktop shell with the program's dispatcher (its main window hidden), reads lines
// "<command> [<json args>]" from standard input and runs them one after another as if sent by the
// window <label> (default main). Each answer is one flushed line on stdout,
// {"ok":true,"value":<answer>} or {"ok":false,"error":"<text>"}, as lv-invoke --script writes them;
// a record's field given twice is refused as the page bridge refuses it. The main window shows a
// blank page, so that the only requests to the League client and the game are those of the commands
// and the watcher; --app-page loads the web interface there instead. --watcher also starts the
// window watcher, with a pass every 4 s as in the program, or every <ms> milliseconds with
// --watcher-period, so that a check of what a pass does need not wait for the program's period. The
// tool ends at the end of input with exit 0, or when the shell ends (a command such as the
// self-test verdict ends it) with the shell's exit code. For development and for the end-to-end
// checks of the window commands under Xvfb; never installed.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <future>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "app/command_registration.h"
#include "commands/command_line.h"
#include "commands/dispatcher.h"
#include "config/application_context.h"
#include "config/embedded_assets.h"
#include "platform/main_thread.h"
#include "runtime/runtime.h"
#include "shell/shell.h"
#include "windows/window_watcher.h"

// After our headers: the encoder's macros stay out of them.
#include <brotli/encode.h>

namespace {

constexpr std::string_view TOOL = "lv-shell-invoke";
// An empty document of the app's own origin: the bridge is there, the web interface is not.
constexpr std::string_view BLANK_PAGE = "lv-shell-invoke-blank.html";

struct Options {
  bool watcher = false;
  std::chrono::steady_clock::duration watcher_period = lv::windows::WATCHER_PERIOD;
  bool app_page = false;
  std::string label = "main";
};

[[noreturn]] void usage() {
  std::fprintf(stderr, "usage: lv-shell-invoke [--watcher] [--watcher-period <ms>] [--app-page] [--label <label>]\n");
  std::_Exit(2);
}

// A period of 1 to 600000 ms, in digits only.
int read_milliseconds(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > 600000) usage();
  return value;
}

Options read_options(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag == "--watcher")
      options.watcher = true;
    else if (flag == "--watcher-period" && i + 1 < argc)
      options.watcher_period = std::chrono::milliseconds(read_milliseconds(argv[++i]));
    else if (flag == "--app-page")
      options.app_page = true;
    else if (flag == "--label" && i + 1 < argc)
      options.label = argv[++i];
    else
      usage();
  }
  return options;
}

void print_answer(const lv::Result<lv::Json>& result) {
  const lv::Json answer =
      result ? lv::Json{{"ok", true}, {"value", *result}} : lv::Json{{"ok", false}, {"error", result.error()}};
  std::fprintf(stdout, "%s\n", answer.dump().c_str());
  std::fflush(stdout);
}

// The blank page joins the embedded web interface as one more file of the app's origin.
void add_blank_page(lv::config::AssetTable& assets) {
  const std::string_view html = "<!doctype html><html><head><title>lv-shell-invoke</title></head><body></body></html>";
  std::string compressed(BrotliEncoderMaxCompressedSize(html.size()), '\0');
  std::size_t size = compressed.size();
  if (!BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_TEXT, html.size(),
                             reinterpret_cast<const std::uint8_t*>(html.data()), &size,
                             reinterpret_cast<std::uint8_t*>(compressed.data()))) {
    std::fprintf(stderr, "cannot compress the blank page\n");
    std::_Exit(1);
  }
  compressed.resize(size);
  assets.entries.push_back(lv::config::AssetEntry{"/" + std::string(BLANK_PAGE), std::move(compressed)});
}

// Runs one command as the page of window `label` would send it and waits for its answer.
lv::Result<lv::Json> run_command(lv::shell::Shell& shell, const std::string& label, std::string_view line) {
  auto read = lv::commands::read_command_line(line, TOOL);
  if (!read) return std::move(read).take_error();
  auto answer = std::make_shared<std::promise<lv::Result<lv::Json>>>();
  auto answered = answer->get_future();
  auto send = [&shell, label, name = read->name, payload = std::move(read->args), answer]() mutable {
    lv::commands::CommandRequest request{
        name, std::move(payload), lv::commands::Caller{label, &shell},
        [answer](lv::Result<lv::Json> result) { answer->set_value(std::move(result)); }};
    if (!lv::commands::dispatch_command(request)) answer->set_value(lv::fail(lv::commands::command_not_found(name)));
  };
  if (auto posted = shell.run_on_main_thread(std::move(send)); !posted) return std::move(posted).take_error();
  return answered.get();
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = read_options(argc, argv);
  if (auto registered = lv::app::register_all_commands(); !registered) {
    std::fprintf(stderr, "command registration failed: %s\n", registered.error().c_str());
    return 1;
  }
  auto generated = lv::config::generate_app_context(lv::config::embedded_assets());
  if (!generated) {
    std::fprintf(stderr, "%s\n", generated.error().c_str());
    return 1;
  }
  if (!options.app_page) {
    add_blank_page(generated->assets);
    for (auto& window : generated->config.windows)
      if (window.label == "main") window.url = BLANK_PAGE;
  }
  lv::shell::Builder builder;
  builder.command_handler([](lv::commands::CommandRequest& request) { return lv::commands::dispatch_command(request); })
      .setup([options](lv::shell::Shell& shell) -> lv::Status {
        if (auto main = shell.get_window("main")) (void)main->hide();
        lv::platform::set_main_thread_poster(
            [&shell](lv::platform::MainThreadWork work) { return shell.run_on_main_thread(std::move(work)); });
        if (options.watcher) lv::runtime::spawn(lv::windows::window_watcher(shell, options.watcher_period));
        lv::shell::Shell* running = &shell;
        std::thread([running, label = options.label] {
          for (std::string line; std::getline(std::cin, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.find_first_not_of(' ') == std::string::npos) continue;
            print_answer(run_command(*running, label, line));
          }
          running->exit(0);
        }).detach();
        return {};
      });
  auto shell = std::move(builder).build(std::make_unique<lv::config::ApplicationContext>(std::move(*generated)));
  if (!shell) {
    std::fprintf(stderr, "cannot build the shell: %s\n", shell.error().c_str());
    return 1;
  }
  return (*shell)->run({});
}
