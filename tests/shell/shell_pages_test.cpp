// The real shell under Xvfb: windows of the app's origin, the bridge, the grants and the page
// events, driven from C++ through the pages themselves.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

#include "commands/registry.h"
#include "runtime/runtime.h"
#include "shell/gtk/testing.h"
#include "shell/main_thread.h"
#include "shell/replayed_events.h"
#include "fresh_shell_test.h"
#include "shell_test_support.h"
#include "x11_probe.h"

namespace lv::shell::testing {
namespace {

namespace kind = commands::kind;
using commands::arg;
using commands::args;
using commands::Caller;

// Polls `body` in the page until it answers `expected`.
bool page_reaches(Window& window, const std::string& body, const Json& expected) {
  // The body runs afresh on every poll, so it must be harmless to repeat. A script that fails
  // counts as "not yet", just like a wrong value, and does not end the wait.
  return wait_until([&] {
    auto value = run_js(window, body, 5000ms);
    return value && *value == expected;
  });
}

// Gives back exactly what the call rejected with, so a test can compare the raw text. A call that
// succeeds gives 'resolved' and a script that could not run gives text starting with "run_js: ",
// so neither passes for an expected refusal and both show up readably in the failure.
Json page_error(Window& window, const std::string& invoke_call) {
  auto outcome = run_js(window, "try { await " + invoke_call + "; return 'resolved'; } catch (e) { return e; }");
  return outcome ? *outcome : Json("run_js: " + outcome.error());
}

class ShellPages : public FreshShellTest {};

TEST_F(ShellPages, TwoWindowsShareStorageEventsAndAWebLock) {
  auto main = open_app_window(*shell, "main", "index.html");
  auto meta = open_app_window(*shell, "meta", "index.html?view=meta");
  ASSERT_TRUE(main && meta);

  // A storage event goes only to the other documents of the origin, not to the one that wrote. The
  // listener therefore sits in meta while main does the writing.
  ASSERT_TRUE(run_js(*meta, "window.seen = []; addEventListener('storage', e => seen.push([e.key, e.newValue]));"));
  ASSERT_TRUE(run_js(*main, "localStorage.setItem('lumenvault-probe', 'from-main');"));
  EXPECT_TRUE(page_reaches(*meta, "return seen;", Json::parse(R"([["lumenvault-probe","from-main"]])")));
  EXPECT_EQ(*run_js(*meta, "return localStorage.getItem('lumenvault-probe');"), Json("from-main"));

  // A web lock is held until the promise returned by its callback settles. Keeping the resolver in
  // window.release lets a later script end the lock. The request is not awaited here, as it would
  // not finish before that release.
  ASSERT_TRUE(run_js(*main, "navigator.locks.request('lv-probe', () => new Promise(r => { window.release = r; }));"));
  // The callback runs only once the lock is granted, so the resolver's presence proves that main
  // holds it. Without this wait meta could ask first and get the lock itself.
  ASSERT_TRUE(page_reaches(*main, "return typeof window.release;", Json("function")));
  // With ifAvailable a taken lock is not queued for: the callback runs at once with null, which
  // makes this answer true.
  EXPECT_EQ(*run_js(*meta, "return await navigator.locks.request('lv-probe', {ifAvailable: true}, l => l === null);"),
            Json(true))
      << "the other window's lock must be visible here";
  ASSERT_TRUE(run_js(*main, "window.release();"));
  // The release takes effect asynchronously, hence the polling. A poll that does get the lock
  // gives it back as soon as its callback returns, so asking repeatedly leaves nothing held.
  EXPECT_TRUE(page_reaches(*meta, "return await navigator.locks.request('lv-probe', {ifAvailable: true}, l => l !== null);",
                           Json(true)));
}

TEST_F(ShellPages, ModuleScriptsAndAModuleWorkerLoadFromTheAppScheme) {
  auto main = open_app_window(*shell, "main", "index.html");
  ASSERT_TRUE(main);
  EXPECT_TRUE(page_reaches(*main, "return window.moduleLoaded === true;", Json(true)));
  // The promise turns the worker's events into one awaited result: its message resolves and a load
  // or script error rejects, so a worker that fails to load is reported with its reason.
  auto answer = run_js(*main, R"(
    return await new Promise((resolve, reject) => {
      const worker = new Worker('/assets/worker.js', {type: 'module'});
      worker.onmessage = event => resolve(event.data);
      worker.onerror = event => reject('worker failed: ' + (event.message || 'error'));
    });)");
  ASSERT_TRUE(answer) << answer.error();
  EXPECT_EQ(*answer, Json(42));
  // Web Locks and some other web features exist only in secure contexts, so the app's own scheme
  // has to count as one.
  EXPECT_EQ(*run_js(*main, "return isSecureContext;"), Json(true));
}

TEST_F(ShellPages, ViewQueryMarksTheRootBeforeModulesLoad) {
  // An empty root_class means the view must leave the root unmarked, as for meta and for no view
  // at all. The last case shows that the class follows the query even when the path names no page.
  const struct {
    const char* page;
    const char* root_class;
  } cases[] = {
      {"index.html?view=overlay", "overlay-mode"},
      {"index.html?view=loading", "loading-mode"},
      {"index.html?view=meta", ""},
      {"index.html", ""},
      {"no-such-page?view=overlay", "overlay-mode"},
  };
  int n = 0;
  for (const auto& c : cases) {
    // Each case gets its own label, w0 to w4, because a label already in use by another window is
    // refused.
    auto window = open_app_window(*shell, "w" + std::to_string(n++), c.page);
    ASSERT_TRUE(window);
    EXPECT_EQ(*run_js(*window, "return document.documentElement.className;"), Json(c.root_class)) << c.page;
  }
}

TEST_F(ShellPages, PagePolicyStopsAnInlineScriptWithoutAHash) {
  auto window = open_app_window(*shell, "main", "unhashed.html");
  ASSERT_TRUE(window);
  // Comparing with true turns a flag that was never set into a plain false, so the check does not
  // depend on how undefined travels back from the page.
  EXPECT_EQ(*run_js(*window, "return window.inlineRan === true;"), Json(false));
}

TEST_F(ShellPages, InvokeResolvesWithTheValueAndRejectsWithTheRawText) {
  std::string caller_label;
  // The body answers in two ways: 'hi' comes back as "echo:hi", while 'fail' gives an error with
  // quotes in it, which must reach the page without added escaping.
  ASSERT_TRUE(commands::add_sync("log_hud_metrics", args(arg<kind::Text>("payload")),
                                 [&](const Caller& caller, std::string payload) -> Result<Json> {
                                   caller_label = caller.window_label;
                                   if (payload == "fail") return fail("raw failure: \"quoted\" text");
                                   return Json("echo:" + payload);
                                 }));
  auto main = open_app_window(*shell, "main", "index.html");
  ASSERT_TRUE(main);
  EXPECT_EQ(*run_js(*main, "return window.__LUMENVAULT__.windowLabel;"), Json("main"));
  EXPECT_EQ(*run_js(*main, "return Object.isFrozen(window.__LUMENVAULT__);"), Json(true));

  EXPECT_EQ(*run_js(*main, "return await window.__LUMENVAULT__.invoke('log_hud_metrics', {payload: 'hi'});"),
            Json("echo:hi"));
  // The page passed only the payload, so this label was supplied on the program's side of the
  // bridge and not by the page's arguments.
  EXPECT_EQ(caller_label, "main");

  // Three different sources of failure: the command's own error, an argument that is missing
  // before the body can run, and a name that was never registered. Each must reject with a bare
  // string; an Error object wrapping the same text would not compare equal.
  const struct {
    const char* call;
    const char* error;
  } failures[] = {
      {"window.__LUMENVAULT__.invoke('log_hud_metrics', {payload: 'fail'})", "raw failure: \"quoted\" text"},
      {"window.__LUMENVAULT__.invoke('log_hud_metrics', {})",
       "invalid args `payload` for command `log_hud_metrics`: command log_hud_metrics missing required key payload"},
      {"window.__LUMENVAULT__.invoke('no_such_command')", "Command no_such_command not found"},
  };
  for (const auto& f : failures) EXPECT_EQ(page_error(*main, f.call), Json(f.error)) << f.call;
}

TEST_F(ShellPages, AsyncCommandAnswersFromAWorkerThread) {
  // Atomic because the command writes it away from the main thread while the test reads it from
  // its own.
  std::atomic<bool> off_main{false};
  ASSERT_TRUE(commands::add_async("get_region_locale", args(),
                                  [&](Caller caller) -> asio::awaitable<Result<Json>> {
                                    off_main = !shell->on_main_thread();
                                    // Suspending here means the reply is produced after the first
                                    // part of the body has returned, not within the initial call.
                                    co_await runtime::sleep_for(20ms);
                                    co_return Json(caller.window_label);
                                  }));
  auto overlay = open_app_window(*shell, "overlay", "index.html?view=overlay");
  ASSERT_TRUE(overlay);
  // The three calls are in flight together, and Promise.all settles only when each has its reply,
  // so a single lost answer would keep this script from returning the list.
  auto value = run_js(*overlay,
                      "const all = await Promise.all([1, 2, 3].map(() => "
                      "window.__LUMENVAULT__.invoke('get_region_locale'))); return all;");
  ASSERT_TRUE(value) << value.error();
  EXPECT_EQ(*value, Json::parse(R"(["overlay","overlay","overlay"])"));
  EXPECT_TRUE(off_main.load());
}

TEST_F(ShellPages, AReplyForAClosedWindowIsDropped) {
  // The command starts, then waits until the window is gone before it answers.
  struct Gate {
    std::atomic<bool> started{false};
    std::atomic<bool> open{false};
    std::atomic<bool> answered{false};
  };
  // The command's closure holds its own reference to the gate, so the flags do not live on the
  // test's stack while a late command still reads them.
  auto gate = std::make_shared<Gate>();
  ASSERT_TRUE(commands::add_async("get_region_locale", args(), [gate](Caller) -> asio::awaitable<Result<Json>> {
    gate->started = true;
    while (!gate->open.load()) co_await runtime::sleep_for(5ms);
    gate->answered = true;
    co_return Json("late");
  }));
  auto meta = open_app_window(*shell, "meta", "index.html?view=meta");
  ASSERT_TRUE(meta);
  // Started without a completion callback: the command cannot answer while the gate is shut, so
  // the test must not wait here for a result from a page it is about to close.
  webkit_web_view_evaluate_javascript(gtk::web_view_of(*meta), "window.__LUMENVAULT__.invoke('get_region_locale')", -1,
                                      nullptr, nullptr, nullptr, nullptr, nullptr);
  // The window may close only after the body has begun; closing earlier could stop the call from
  // starting and leave no late reply to test.
  ASSERT_TRUE(wait_until([&] { return gate->started.load(); }));
  ASSERT_TRUE(meta->close());
  EXPECT_TRUE(wait_until([&] { return !meta->is_open(); }));
  // Opened only after the window is gone, so the reply is certain to find its window closed.
  gate->open = true;
  ASSERT_TRUE(wait_until([&] { return gate->answered.load(); }));
  // The answer is queued for the main thread as the command returns; work queued after it runs
  // after the answer was handled.
  bool after_answer = false;
  ASSERT_TRUE(shell->run_on_main_thread([&after_answer] { after_answer = true; }));
  ASSERT_TRUE(wait_until([&] { return after_answer; }));
  EXPECT_TRUE(shell->window_labels().empty());
}

TEST_F(ShellPages, ATaskOnTheRuntimeAwaitsWorkOnTheMainThread) {
  auto main = open_app_window(*shell, "main", "index.html");
  ASSERT_TRUE(main);
  struct Outcome {
    // The other two fields are plain and written from other threads. They are safe to read only
    // because this flag is stored after them and the test looks at them once it has seen it true.
    std::atomic<bool> done{false};
    bool ran_on_main = false;
    // Starts as a failure, so an ok result later can only come from the task's assignment.
    Result<std::vector<std::string>> labels = fail("not run");
  };
  auto outcome = std::make_shared<Outcome>();
  Shell& the_shell = *shell;
  runtime::spawn([outcome, &the_shell]() -> asio::awaitable<void> {
    // The closure notes which thread it ran on as well as reading the labels, so the test can tell
    // a real hop to the main thread from a call made directly on the runtime.
    auto read_labels = [outcome, &the_shell]() -> Result<std::vector<std::string>> {
      outcome->ran_on_main = the_shell.on_main_thread();
      return the_shell.window_labels();
    };
    // Awaited into a local first: GCC mishandles `a->b = co_await ...` across the suspension.
    auto labels = co_await on_main_thread(the_shell, read_labels);
    outcome->labels = std::move(labels);
    // Has to stay the last write: it publishes the labels and ran_on_main to the waiting test.
    outcome->done = true;
  });
  ASSERT_TRUE(wait_until([&] { return outcome->done.load(); }));
  EXPECT_TRUE(outcome->ran_on_main);
  ASSERT_TRUE(outcome->labels.ok());
  EXPECT_EQ(*outcome->labels, std::vector<std::string>{"main"});
}

// Adds a loopback web server to the shell fixture, to stand for a site outside the app. The shell
// is set up first and torn down last, so the server's life lies within the shell's.
class ForeignPage : public ShellPages {
 protected:
  void SetUp() override {
    ShellPages::SetUp();
    server.Get("/", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("<!doctype html><html><body>patch notes</body></html>", "text/html");
    });
    // Binding is separate from listening so that the port is known, and can be checked, before the
    // serving thread starts; the tests build their address from it.
    port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    thread = std::thread([this] { server.listen_after_bind(); });
  }
  void TearDown() override {
    // Stopping makes listen_after_bind return, without which the join below would wait forever.
    server.stop();
    // If SetUp failed at the port check the thread was never started, and joining such a thread
    // throws.
    if (thread.joinable()) thread.join();
    ShellPages::TearDown();
  }

  httplib::Server server;
  int port = 0;
  std::thread thread;
};

TEST_F(ForeignPage, ReachesNeitherProgramCommandsNorBuiltins) {
  std::atomic<bool> body_ran{false};
  ASSERT_TRUE(commands::add_sync("log_hud_metrics", args(arg<kind::Text>("payload")),
                                 [&](const Caller&, std::string) -> Result<Json> {
                                   body_ran = true;
                                   return Json(nullptr);
                                 }));
  WindowOptions options;
  options.label = "patch-notes";
  options.url = "http://127.0.0.1:" + std::to_string(port) + "/";
  auto window = shell->create_window(options);
  ASSERT_TRUE(window) << window.error();
  // Only the start of the address is given, so the port chosen at run time need not be repeated.
  ASSERT_TRUE(wait_loaded(**window, "http://127.0.0.1"));
  EXPECT_EQ(*run_js(**window, "return typeof window.__LUMENVAULT__;"), Json("undefined"));

  // The page skips the injected client and posts to the channel itself.
  const struct {
    // One registered program command and two built-in ones, because both kinds must be refused by
    // the same rule.
    const char* message;
    const char* error;
  } attempts[] = {
      {"{cmd: 'log_hud_metrics', args: {payload: 'x'}}", "Command log_hud_metrics not allowed by ACL"},
      {"{cmd: 'plugin:window|close', args: {}}", "Command plugin:window|close not allowed by ACL"},
      {"{cmd: 'plugin:app|version', args: {}}", "Command plugin:app|version not allowed by ACL"},
  };
  for (const auto& attempt : attempts) {
    // A refusal does not reject this promise: it arrives as a normal answer whose envelope says ok
    // is false. The injected client's invoke, by contrast, rejects with the error text.
    auto reply = run_js(**window, std::string("return await window.webkit.messageHandlers.lumenvault.postMessage(") +
                                      attempt.message + ");");
    // The channel answers [envelope]: no long text travels apart from an error.
    ASSERT_TRUE(reply && reply->is_array() && reply->size() == 1) << (reply ? reply->dump() : reply.error());
    // The envelope is itself a JSON string inside the array, so it is parsed before comparing, and
    // the order of its keys does not matter. The expected text can be pasted together because none
    // of the errors contains a quote.
    EXPECT_EQ(Json::parse((*reply)[0].get<std::string>()),
              Json::parse(std::string(R"({"ok":false,"error":")") + attempt.error + "\"}"));
  }
  // A refused command's answer comes without its body being started.
  EXPECT_FALSE(body_ran.load());
  // One of the attempts was plugin:window|close, so an open window shows that the refusal also
  // kept the built-in from acting.
  EXPECT_TRUE((*window)->is_open());
}

TEST_F(ShellPages, BuiltinsFollowTheWindowGrants) {
  auto main = open_app_window(*shell, "main", "index.html");
  // Same page, same origin, different label: what sets this window apart from main is only its
  // name, and the grants go by that.
  auto stray = open_app_window(*shell, "stray", "index.html");
  ASSERT_TRUE(main && stray);

  EXPECT_EQ(page_error(*main, "window.__LUMENVAULT__.invoke('plugin:window|minimize')"),
            Json("Command plugin:window|minimize not allowed by ACL"));
  EXPECT_EQ(page_error(*main, "window.__LUMENVAULT__.invoke('plugin:autostart|enable')"),
            Json("Command plugin:autostart|enable not allowed by ACL"));
  // This one is granted but has no implementation here, so the message differs from the refusals
  // above. A grant is checked separately from whether the platform supports the command.
  EXPECT_EQ(page_error(*main, "window.__LUMENVAULT__.invoke('plugin:window|is_visible')"),
            Json("plugin:window|is_visible is not supported on this platform"));
  EXPECT_EQ(page_error(*stray, "window.__LUMENVAULT__.invoke('plugin:app|version')"),
            Json("Command plugin:app|version not allowed by ACL"));

  const struct {
    const char* command;
    Json value;
  } answers[] = {
      {"plugin:app|version", "0.1.160"},
      {"plugin:app|name", "Lumenvault"},
      {"plugin:app|identifier", "com.quindel.lumenvault"},
      {"plugin:window|scale_factor", 1.0},
  };
  // plugin:app|version is among these, so the very call that was refused to the stray window is
  // answered for main.
  for (const auto& a : answers) {
    EXPECT_EQ(*run_js(*main, std::string("return await window.__LUMENVAULT__.invoke('") + a.command + "');"), a.value)
        << a.command;
  }
}

TEST_F(ShellPages, OverlayMapMayResizeItselfAndPagesMayOpenGrantedWindows) {
  auto map = open_app_window(*shell, "overlay-map", "index.html?view=overlay");
  ASSERT_TRUE(map);
  auto resized = run_js(*map, "return await window.__LUMENVAULT__.invoke('plugin:window|set_size', {width: 320, height: 240});");
  ASSERT_TRUE(resized) << resized.error();
  // The call can resolve before the window system has applied the new size, so the size is polled
  // instead of read once.
  EXPECT_TRUE(wait_until([&] {
    auto size = map->inner_size();
    return size && size->width == 320 && size->height == 240;
  }));

  auto created = run_js(*map, "return await window.__LUMENVAULT__.invoke('plugin:webview|create_webview_window', "
                              "{label: 'relics', url: 'index.html?view=relics', width: 300, height: 200, visible: false});");
  ASSERT_TRUE(created) << created.error();
  auto relics = shell->get_window("relics");
  ASSERT_TRUE(relics);
  // The window was created hidden, and its page still has to load and receive the client.
  ASSERT_TRUE(wait_loaded(*relics));
  EXPECT_EQ(*run_js(*relics, "return window.__LUMENVAULT__.windowLabel;"), Json("relics"));
  EXPECT_EQ(*relics->is_visible(), false);
  // The relics window is still open, so its label is taken. A second window is refused with an
  // error and does not replace the first.
  EXPECT_EQ(page_error(*map, "window.__LUMENVAULT__.invoke('plugin:window|create', {label: 'relics', url: 'index.html'})"),
            Json("a window with label `relics` already exists"));
}

TEST_F(ShellPages, APluginAddedAtRunTimeAnswersItsBuiltinsAndSeesRunEvents) {
  auto main = open_app_window(*shell, "main", "index.html");
  ASSERT_TRUE(main);
  const std::string check = "window.__LUMENVAULT__.invoke('plugin:updater|check')";
  // The same call is made before and after the plugin is added. This first answer shows that the
  // grant is already there and only the implementation is lacking.
  EXPECT_EQ(page_error(*main, check), Json("plugin:updater|check is not supported on this platform"));

  std::vector<std::string> closing;
  Plugin updater;
  updater.name = "updater";
  updater.on_event = [&](Shell&, RunEvent& event) {
    // Only close requests are recorded, so the destruction that follows does not add a second
    // entry to the list compared at the end.
    if (event.kind == RunEventKind::window_close_requested) closing.push_back(event.window_label);
  };
  updater.commands["plugin:updater|check"] = [](Shell&, const BuiltinCall& call, commands::Reply reply) {
    // The reply is given from another thread after the handler has returned. The label is
    // therefore copied out of the call, which is only a reference, and the reply is captured by
    // value.
    std::thread([reply, label = call.window_label] { reply(Json{{"asked", label}}); }).detach();
  };
  ASSERT_TRUE(shell->add_plugin(std::move(updater)));
  EXPECT_EQ(*run_js(*main, "return await " + check + ";"), (Json{{"asked", "main"}}));

  ASSERT_TRUE(main->close());
  EXPECT_TRUE(wait_until([&] { return !closing.empty(); }));
  EXPECT_EQ(closing, std::vector<std::string>{"main"});
}

TEST_F(ShellPages, PageInitiatedWindowsAreRefused) {
  auto main = open_app_window(*shell, "main", "index.html");
  ASSERT_TRUE(main);
  EXPECT_EQ(*run_js(*main, "return window.open('index.html?view=meta') === null;"), Json(true));
  // A link aimed at a new window takes a different path from window.open: the click gives the
  // script no result to inspect, so the refusal is looked up in the window's list of refused
  // navigations.
  ASSERT_TRUE(run_js(*main, "const a = document.createElement('a'); a.href = 'index.html?view=x'; a.target = '_blank';"
                            " document.body.appendChild(a); a.click();"));
  ASSERT_TRUE(wait_until([&] {
    const auto refused = gtk::refused_navigations(*main);
    // The link is relative while the list holds full addresses, so only the ending is compared.
    return std::any_of(refused.begin(), refused.end(),
                       [](const std::string& address) { return address.ends_with("index.html?view=x"); });
  }));
  EXPECT_EQ(shell->window_labels(), std::vector<std::string>{"main"});
  // An empty query shows that the refused link was not loaded into the main window instead.
  EXPECT_EQ(*run_js(*main, "return location.search;"), Json(""));
}

TEST_F(ShellPages, MovesReachOnlyTheMovedWindowsPage) {
  auto overlay = open_app_window(*shell, "overlay", "index.html?view=overlay");
  auto main = open_app_window(*shell, "main", "index.html");
  ASSERT_TRUE(overlay && main);
  // Both pages run the same listener, so a difference in what they hear can only come from where
  // the event was sent.
  const std::string listen =
      "window.moves = []; await window.__LUMENVAULT__.listen('lumenvault://window-moved', p => moves.push(p));";
  ASSERT_TRUE(run_js(*overlay, listen));
  ASSERT_TRUE(run_js(*main, listen));
  ASSERT_TRUE(overlay->set_position({120, 140}));
  // One move may be reported in several steps, so only the latest position counts. Before the
  // first event at(-1) is undefined, which the fallback turns into null.
  EXPECT_TRUE(page_reaches(*overlay, "return moves.at(-1) || null;", Json{{"x", 120}, {"y", 140}}));
  // Read after the overlay's page has its event, so this zero is not taken before the move was
  // reported at all.
  EXPECT_EQ(*run_js(*main, "return moves.length;"), Json(0));

  // After unlisten the page hears nothing more.
  ASSERT_TRUE(run_js(*overlay, "const off = await window.__LUMENVAULT__.listen('other', () => {}); await off(); "
                               "moves.length = 0; return true;"));
  // Sending to an open window succeeds even though its page has no handler left for the event.
  ASSERT_TRUE(shell->emit_to("overlay", "other", Json(1)));
}

// A page that starts listening after the value was sent still gets it, once per listen; an event
// nothing was remembered for replays nothing.
TEST_F(ShellPages, ANewListenerGetsTheLastRememberedValue) {
  // Remembered values belong to the process and not to one shell, so they are cleared before the
  // test as well as after it. A failed ASSERT returns early and would skip the clearing at the
  // end.
  forget_remembered_events();
  remember_event("remembered", Json{{"running", false}});
  // Replaces the value above. The page must hear only {"running": true}, so a replay of the whole
  // history would give two entries and fail the comparison.
  remember_event("remembered", Json{{"running", true}});
  auto main = open_app_window(*shell, "main", "index.html");
  ASSERT_TRUE(main);
  ASSERT_TRUE(run_js(*main, "window.heard = []; "
                            "await window.__LUMENVAULT__.listen('remembered', p => heard.push(p)); "
                            "await window.__LUMENVAULT__.listen('plain', p => heard.push(p)); return true;"));
  // Both listeners push into the same array, so a replay for 'plain' would show up here as an
  // extra entry.
  EXPECT_TRUE(page_reaches(*main, "return heard;", Json::array({Json{{"running", true}}})));

  // A reload forgets the page's handlers; its new listener is answered again.
  ASSERT_TRUE(main->navigate("index.html?again"));
  // The query differs from the first address, so this wait cannot be satisfied by the page that
  // was there before.
  ASSERT_TRUE(wait_loaded(*main, "lumenvault://localhost/index.html?again"));
  ASSERT_TRUE(run_js(*main, "window.heard = []; "
                            "await window.__LUMENVAULT__.listen('remembered', p => heard.push(p)); return true;"));
  EXPECT_TRUE(page_reaches(*main, "return heard;", Json::array({Json{{"running", true}}})));
  forget_remembered_events();
}

TEST_F(ShellPages, CloseRequestsReachTheHandlerWhichMayPreventThem) {
  std::vector<std::pair<RunEventKind, std::string>> seen;
  // The handler reads this by reference, so the test can switch from keeping the window to letting
  // it go without setting a new handler.
  bool keep_meta = true;
  gtk::set_run_event_handler(*shell, [&](Shell&, RunEvent& event) {
    seen.emplace_back(event.kind, event.window_label);
    if (event.kind == RunEventKind::window_close_requested && event.window_label == "meta" && keep_meta) {
      event.prevent_default();
    }
  });
  auto meta = open_app_window(*shell, "meta", "index.html?view=meta");
  ASSERT_TRUE(meta);

  // Success here means that the request was made, not that the window closed: the handler prevents
  // it and the result is still ok.
  ASSERT_TRUE(meta->close());
  // The handler answers the request before close returns.
  ASSERT_FALSE(seen.empty());
  EXPECT_TRUE(meta->is_open());
  // The handler was in place before the window was opened, so being first also shows that opening
  // raised no run event.
  EXPECT_EQ(seen.front(), std::make_pair(RunEventKind::window_close_requested, std::string("meta")));

  keep_meta = false;
  seen.clear();
  // The page's own close goes the same way.
  webkit_web_view_evaluate_javascript(gtk::web_view_of(*meta), "window.__LUMENVAULT__.invoke('plugin:window|close')", -1,
                                      nullptr, nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(wait_until([&] { return !meta->is_open(); }));
  EXPECT_FALSE(shell->get_window("meta"));
  // Exactly two events, in this order: the request the handler could still stop, then the
  // destruction. The second request was not prevented because keep_meta is now false.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], std::make_pair(RunEventKind::window_close_requested, std::string("meta")));
  EXPECT_EQ(seen[1], std::make_pair(RunEventKind::window_destroyed, std::string("meta")));
  // The test's shared handle outlives the window itself, so a call on it must answer with an error
  // instead of touching widgets that are gone.
  EXPECT_EQ(meta->show().error(), "window `meta` is closed");
}

TEST_F(ShellPages, OverlayWindowsAreTransparentUndecoratedAndKeptAbove) {
  WindowOptions options;
  options.label = "overlay-skill";
  options.url = "index.html?view=overlay";
  options.width = 260;
  options.height = 90;
  options.x = 40;
  options.y = 50;
  options.transparent = true;
  options.decorations = false;
  options.always_on_top = true;
  options.skip_taskbar = true;
  options.focus = false;
  auto made = shell->create_window(options);
  ASSERT_TRUE(made) << made.error();
  auto& overlay = **made;
  ASSERT_TRUE(wait_loaded(overlay));

  GtkWindow* window = gtk::gtk_window_of(overlay);
  // Starts out opaque, so an alpha of zero can only have been written by the web view.
  GdkRGBA background{1, 1, 1, 1};
  webkit_web_view_get_background_color(gtk::web_view_of(overlay), &background);
  EXPECT_EQ(background.alpha, 0.0);
  // Null when the screen offers no visual with an alpha channel; the visual is then not compared,
  // and the zero alpha above remains the check for transparency.
  GdkVisual* rgba = gdk_screen_get_rgba_visual(gtk_widget_get_screen(GTK_WIDGET(window)));
  if (rgba != nullptr) {
    EXPECT_EQ(gtk_widget_get_visual(GTK_WIDGET(window)), rgba);
  }
  EXPECT_FALSE(gtk_window_get_decorated(window));
  EXPECT_TRUE(gtk_window_get_skip_taskbar_hint(window));
  EXPECT_FALSE(gtk_window_get_focus_on_map(window));
  // The window system places the window in its own time, so the position is polled until it
  // matches the 40, 50 asked for.
  EXPECT_TRUE(wait_until([&] {
    auto at = overlay.outer_position();
    return at && at->x == 40 && at->y == 50;
  }));
  EXPECT_EQ(*run_js(overlay, "return document.documentElement.className;"), Json("overlay-mode"));
}

TEST_F(ShellPages, IgnoringCursorEventsEmptiesTheInputShape) {
  auto overlay = open_app_window(*shell, "overlay", "index.html?view=overlay");
  ASSERT_TRUE(overlay);
  GtkWindow* window = gtk::gtk_window_of(*overlay);
  // Counts the rectangles in which the window takes pointer input. With none, clicks go through to
  // whatever lies beneath.
  auto input_rectangles = [&] { return input_shape_rectangles(window); };
  EXPECT_GT(input_rectangles(), 0);
  ASSERT_TRUE(overlay->set_ignore_cursor_events(true));
  // Read without polling, so the new shape must be in place when set_ignore_cursor_events returns.
  EXPECT_EQ(input_rectangles(), 0);
  ASSERT_TRUE(overlay->set_ignore_cursor_events(false));
  // Switching back must restore an area that takes input; a shape left empty would keep the
  // overlay deaf to the pointer.
  EXPECT_GT(input_rectangles(), 0);
}

}  // namespace
}  // namespace lv::shell::testing
