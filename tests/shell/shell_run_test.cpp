// The shell's run: the configured window `main`, the setup step, close requests and the exit codes.
// Each case ends its process, so each runs in a child of the test.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>

#include "runtime/runtime.h"
#include "shell/gtk/testing.h"
#include "shell/web_profile.h"
#include "shell_test_support.h"

namespace lv::shell::testing {
namespace {

// Each body runs up to its EXPECT_EXIT in the parent and again in the child, so setup ahead of
// that statement must bear running twice.
class ShellRun : public ::testing::Test {
 protected:
  // In this style the child starts the test binary afresh and goes through the test from its
  // beginning, instead of carrying on from a bare fork. Threads the parent already has are
  // therefore not half copied into a process that needs GTK.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// Builds a shell in a fresh profile and runs it; never returns when the shell exits.
void run_shell_in(const std::filesystem::path& folder, SetupStep setup, RunEventHandler handler = {},
                  bool automation = false) {
  // The variables have to be set before the builder runs, so that whatever reads them from then on
  // sees the test's folder and not the user's profile.
  use_fresh_profile(folder);
  Builder builder;
  builder.setup(std::move(setup)).allow_automation(automation);
  auto shell = std::move(builder).build(test_context());
  if (!shell) {
    std::fprintf(stderr, "build failed: %s\n", shell.error().c_str());
    // 90 and 91 are codes no case here expects, so neither a failed build nor a run that returned
    // can pass for the exit under test. `_Exit` ends the process without running destructors or
    // exit handlers.
    std::_Exit(90);
  }
  (*shell)->run(std::move(handler));
  std::fprintf(stderr, "run returned\n");
  std::_Exit(91);
}

// Called inside the EXPECT_EXIT statement, so the folder is made in the child alone. Cases that
// call `run_shell_in` directly make theirs outside it.
void run_shell(SetupStep setup, RunEventHandler handler = {}) {
  TempFolder temp;
  run_shell_in(temp.path(), std::move(setup), std::move(handler));
}

TEST_F(ShellRun, CreatesTheConfiguredMainWindowBeforeTheSetupStep) {
  // The expected text is a pattern searched for in the child's stderr, so other output around it
  // does no harm, but the two lines must follow each other directly.
  EXPECT_EXIT(run_shell([](Shell& shell) -> Status {
                auto main = shell.get_window("main");
                if (!main) return fail("no main window");
                (void)main->set_size({800, 600});
                // The resize is asynchronous; the smallest size the window may take is its minimum.
                wait_until([&] { return main->inner_size()->width != 1440; }, 10000ms);
                // The wait's answer is not looked at: after a timeout the width is still 1440, and
                // the printed size then fails the match. Asking for 800x600 has to end at
                // 1100x720.
                auto size = main->inner_size();
                std::fprintf(stderr, "labels=%zu url=%s\n", shell.window_labels().size(), main->url()->c_str());
                std::fprintf(stderr, "after shrink=%.0fx%.0f\n", size->width, size->height);
                shell.exit(7);
                return {};
              }),
              ::testing::ExitedWithCode(7),
              "labels=1 url=lumenvault://localhost/index.html\nafter shrink=1100x720");
}

// WebKit hands a session only views made "controlled by automation", in a context that allows it.
TEST_F(ShellRun, AutomationIsOnOnlyWhenAskedFor) {
  // The second pass's child also walks through the first pass. gtest counts the death tests it
  // reaches and runs only the one it was started for, so the loop must take the same order in
  // parent and child.
  for (const bool asked : {false, true}) {
    TempFolder temp;
    EXPECT_EXIT(run_shell_in(
                    temp.path(),
                    [](Shell& shell) -> Status {
                      WebKitWebView* view = gtk::web_view_of(*shell.get_window("main"));
                      std::fprintf(stderr, "allowed=%d controlled=%d\n",
                                   webkit_web_context_is_automation_allowed(webkit_web_view_get_context(view)),
                                   webkit_web_view_is_controlled_by_automation(view));
                      shell.exit(0);
                      return {};
                    },
                    {}, asked),
                ::testing::ExitedWithCode(0), asked ? "allowed=1 controlled=1" : "allowed=0 controlled=0");
  }
}

// A driver acts in a window that shows an outside page as a player would; the app's other windows
// stay the program's own.
TEST_F(ShellRun, UnderAutomationWindowsOfOutsidePagesAreDrivenToo) {
  TempFolder temp;
  EXPECT_EXIT(run_shell_in(
                  temp.path(),
                  [](Shell& shell) -> Status {
                    // Answers false as well when the window could not be made. The flag is read
                    // right after creation, without waiting for a load, so nothing has to answer
                    // at the outside address.
                    const auto controlled = [&shell](const std::string& label, const std::string& url) {
                      WindowOptions options;
                      options.label = label;
                      options.url = url;
                      options.visible = false;
                      auto window = shell.create_window(options);
                      return window && webkit_web_view_is_controlled_by_automation(gtk::web_view_of(**window));
                    };
                    // C++ leaves the order of these two calls open, so either window may be made
                    // first. Their labels differ, which keeps them from clashing in both orders.
                    std::fprintf(stderr, "outside=%d app=%d\n", controlled("notes", "http://127.0.0.1:9/notes"),
                                 controlled("side", "index.html"));
                    shell.exit(0);
                    return {};
                  },
                  {}, true),
              ::testing::ExitedWithCode(0), "outside=1 app=0");
}

TEST_F(ShellRun, AFailedSetupStepEndsWith101) {
  // The step never calls `exit`, so 101 has to come from `run` itself, which must also write the
  // step's error text to stderr.
  EXPECT_EXIT(run_shell([](Shell&) -> Status { return fail("boot marker unwritable"); }),
              ::testing::ExitedWithCode(101), "boot marker unwritable");
}

TEST_F(ShellRun, ExitFromAWorkerThreadEndsOnTheMainThread) {
  EXPECT_EXIT(run_shell([](Shell& shell) -> Status {
                // Detached because the setup step returns at once: destroying a joinable
                // `std::thread` would terminate the process. The captured reference stays good
                // since the shell lives in `run_shell_in` for as long as `run` goes on.
                std::thread([&shell] { shell.exit(9); }).detach();
                return {};
              }),
              ::testing::ExitedWithCode(9), "");
}

TEST_F(ShellRun, MainCloseRequestReachesTheHandlerAndShutdownRefusesLaterWork) {
  // The setup step only asks for the close. The request then comes to the handler with the label
  // `main`, the handler calls `exit(3)`, and the exit event follows with that same 3. The order of
  // the two expected lines proves the order of the events.
  EXPECT_EXIT(run_shell(
                  [](Shell& shell) -> Status { return shell.get_window("main")->close(); },
                  [](Shell& shell, RunEvent& event) {
                    if (event.kind == RunEventKind::window_close_requested) {
                      std::fprintf(stderr, "close requested: %s\n", event.window_label.c_str());
                      shell.exit(3);
                    }
                    if (event.kind == RunEventKind::exit) {
                      // By the time of the exit event, work for the main thread must be refused
                      // with an error, not queued, because no loop would be left to run it.
                      auto later = shell.run_on_main_thread([] {});
                      std::fprintf(stderr, "exit %d, later work: %s\n", event.exit_code,
                                   later ? "accepted" : later.error().c_str());
                    }
                  }),
              ::testing::ExitedWithCode(3),
              "close requested: main\nexit 3, later work: the shell is shutting down");
}

TEST_F(ShellRun, AWorkerStuckWaitingForTheMainThreadDoesNotHoldTheExit) {
  EXPECT_EXIT(run_shell([](Shell& shell) -> Status {
                // Shared between the setup step and the worker, because the worker's use of the
                // flag is not tied to the life of the step's local variables.
                auto stuck = std::make_shared<std::atomic<bool>>(false);
                runtime::spawn([stuck]() -> asio::awaitable<void> {
                  *stuck = true;
                  // A blocking sleep, not an awaited timer, so it holds its runtime thread for the
                  // whole hour. An exit that joined that thread would not come in time. The
                  // `co_return` below is what makes the lambda a coroutine.
                  std::this_thread::sleep_for(std::chrono::hours(1));
                  co_return;
                });
                // The exit comes once the worker is stuck, not before it started.
                while (!stuck->load()) std::this_thread::sleep_for(1ms);
                shell.exit(4);
                return {};
              }),
              ::testing::ExitedWithCode(4), "");
}

TEST_F(ShellRun, ClosingTheLastWindowEndsWithZero) {
  // There is neither a handler nor a call to `exit` here, so the 0 is what the shell gives by
  // itself once no window is left.
  EXPECT_EXIT(run_shell([](Shell& shell) -> Status { return shell.get_window("main")->close(); }),
              ::testing::ExitedWithCode(0), "");
}

// Web storage written just before the process ends must be there on the next start, even after
// the cache folders were removed.
TEST_F(ShellRun, PageStorageSurvivesExit) {
  // Both runs must use one profile: the children re-run this body, so they take the parent's
  // folder from the environment instead of making their own.
  std::optional<TempFolder> owned;
  std::filesystem::path folder;
  // A child finds the variable set and leaves `owned` empty, so only the parent deletes the
  // folder, at the end of the body and after both runs.
  if (const char* inherited = std::getenv("LV_SHELL_RUN_TEST_FOLDER")) {
    folder = inherited;
  } else {
    owned.emplace();
    folder = owned->path();
    ::setenv("LV_SHELL_RUN_TEST_FOLDER", folder.c_str(), 1);
  }
  EXPECT_EXIT(run_shell_in(folder,
                           [](Shell& shell) -> Status {
                             auto main = shell.get_window("main");
                             // Storage belongs to the page's origin, so the script must not run
                             // before the app's page has replaced the initial empty one.
                             if (!wait_loaded(*main)) return fail("main did not load");
                             // The promise resolves on the transaction's `oncomplete`, not on the
                             // success of `put`: only then is the write committed, and the exit
                             // follows right after.
                             auto stored = run_js(*main, R"(
                               localStorage.setItem('lumenvault-probe', 'kept');
                               await new Promise((resolve, reject) => {
                                 const open = indexedDB.open('probe', 1);
                                 open.onupgradeneeded = () => open.result.createObjectStore('s');
                                 open.onerror = () => reject('open failed');
                                 open.onsuccess = () => {
                                   const tx = open.result.transaction('s', 'readwrite');
                                   tx.objectStore('s').put('kept too', 'k');
                                   tx.oncomplete = resolve;
                                   tx.onerror = () => reject('put failed');
                                 };
                               });)");
                             if (!stored) return fail(stored.error());
                             shell.exit(0);
                             return {};
                           }),
              ::testing::ExitedWithCode(0), "");
  // What start-up's cache purge removes must hold the web view's caches and none of its storage.
  const auto caches = web_cache_folders(folder / "profile");
  // Shows that the first run really put a cache at this path. With a wrong path the removal below
  // would delete nothing and the case would prove nothing.
  EXPECT_TRUE(std::filesystem::is_directory(caches.front()));
  // Without an error code argument `remove_all` throws when a removal fails, while a folder that
  // does not exist is simply passed over.
  for (const auto& cache : caches) std::filesystem::remove_all(cache);
  EXPECT_EXIT(run_shell_in(folder,
                           [](Shell& shell) -> Status {
                             auto main = shell.get_window("main");
                             if (!wait_loaded(*main)) return fail("main did not load");
                             // The upgrade step fires only if the database is gone. It then makes
                             // an empty store, so `get` yields undefined and the text ends in
                             // `,undefined`. Without the store, opening the transaction would
                             // throw inside the handler and the promise would stay open until the
                             // timeout.
                             auto read = run_js(*main, R"(
                               const kept = localStorage.getItem('lumenvault-probe');
                               const keptToo = await new Promise((resolve, reject) => {
                                 const open = indexedDB.open('probe', 1);
                                 open.onupgradeneeded = () => open.result.createObjectStore('s');
                                 open.onsuccess = () => {
                                   const get = open.result.transaction('s').objectStore('s').get('k');
                                   get.onsuccess = () => resolve(get.result);
                                   get.onerror = () => reject('get failed');
                                 };
                               });
                               return kept + ',' + keptToo;)");
                             // `dump` writes the string as JSON, which is why the expected text
                             // has quotes around `kept,kept too`. A script error is printed in the
                             // same place and so shows up in the failed match.
                             std::fprintf(stderr, "stored=%s\n", read ? read->dump().c_str() : read.error().c_str());
                             shell.exit(0);
                             return {};
                           }),
              ::testing::ExitedWithCode(0), "stored=\"kept,kept too\"");
}

}  // namespace
}  // namespace lv::shell::testing
