// The app's pages confined in the real shell: only the top frame of an app page reaches commands,
// no navigation crosses between the app's origin and another in either direction, an outside
// window keeps its own site, and requests go only to the app's hosts.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <thread>

#include "commands/dispatcher.h"
#include "commands/registry.h"
#include "shell/gtk/testing.h"
#include "shell_test_support.h"

namespace lv::shell::testing {
namespace {

namespace kind = commands::kind;
using commands::arg;
using commands::args;
using commands::Caller;

// A frame's script: it posts to the bridge channel itself and tells the top page what came back.
// Served once as a module too, so its hash is in every app page's policy and a frame that inherits
// that policy may run it: the bridge, not the policy alone, must refuse it.
constexpr const char* FRAME_SCRIPT =
    "var report = function (outcome) { parent.postMessage({ outcome: String(outcome) }, '*'); };"
    "try { window.webkit.messageHandlers.lumenvault.postMessage("
    "{ cmd: 'log_hud_metrics', args: { payload: 'frame' } }).then(report, report); }"
    " catch (error) { report(error); }";

std::string frame_page() { return std::string("<!doctype html><html><body><script>") + FRAME_SCRIPT + "</script></body></html>"; }

// The command the frames aim at; every run of its body is counted.
std::atomic<int> command_runs{0};

class PageConfinement : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(commands::add_sync("log_hud_metrics", args(arg<kind::Text>("payload")),
                                   [](const Caller&, std::string) -> Result<Json> {
                                     ++command_runs;
                                     return Json(nullptr);
                                   }));
  }

  void SetUp() override {
    use_fresh_profile(temp.path());
    command_runs = 0;
    server.Get("/frame.html", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(frame_page(), "text/html");
    });
    server.Get("/notes.html", [this](const httplib::Request&, httplib::Response& response) {
      response.set_content(
          "<!doctype html><html><body><a id='inside' href='/second.html'>more</a>"
          "<a id='outside' href='http://localhost:" + std::to_string(port) + "/elsewhere.html'>elsewhere</a></body></html>",
          "text/html");
    });
    server.Get("/second.html", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("<!doctype html><html><body>second</body></html>", "text/html");
    });
    // A page whose script clicks its own link to another site as soon as it runs.
    server.Get("/clicks.html", [this](const httplib::Request&, httplib::Response& response) {
      response.set_content("<!doctype html><html><body><a id='away' href='" + elsewhere() +
                               "'>away</a><script>setTimeout(() => document.getElementById('away').click(), 0);"
                               "</script></body></html>",
                           "text/html");
    });
    server.Get("/framed.html", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("<!doctype html><html><body><iframe src='/clicks.html'></iframe></body></html>",
                           "text/html");
    });
    server.Get("/elsewhere.html", [this](const httplib::Request&, httplib::Response& response) {
      ++elsewhere_requests;
      response.set_content("<!doctype html><html><body>elsewhere</body></html>", "text/html");
    });
    // Posts to the channel again and again, also while the window is taken to another page.
    server.Get("/race.html", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(
          "<!doctype html><html><body><script>"
          "function post() { try { window.webkit.messageHandlers.lumenvault.postMessage("
          "{ cmd: 'log_hud_metrics', args: { payload: 'race' } }); } catch (e) {} }"
          "setInterval(post, 0); addEventListener('pagehide', post); addEventListener('beforeunload', post);"
          "</script></body></html>",
          "text/html");
    });
    server.Get("/ping", [](const httplib::Request&, httplib::Response& response) {
      response.set_header("Access-Control-Allow-Origin", "*");
      response.set_content("pong", "text/plain");
    });
    port = server.bind_to_any_port("0.0.0.0");
    ASSERT_GT(port, 0);
    thread = std::thread([this] { server.listen_after_bind(); });

    Builder builder;
    builder.command_handler([](commands::CommandRequest& request) { return commands::dispatch_command(request); })
        .open_outside_links_with([this](const std::string& url) { opened_outside.push_back(url); });
    auto built = std::move(builder).build(test_context({{"/assets/frame.js", FRAME_SCRIPT}}));
    ASSERT_TRUE(built) << built.error();
    shell = std::move(built).value();
  }
  void TearDown() override {
    shell.reset();
    server.stop();
    if (thread.joinable()) thread.join();
  }

  std::string base() const { return "http://127.0.0.1:" + std::to_string(port); }
  // Another site: the same server under another host name.
  std::string elsewhere() const { return "http://localhost:" + std::to_string(port) + "/elsewhere.html"; }

  std::shared_ptr<Window> open_outside_window(const std::string& label, const std::string& path) {
    WindowOptions options;
    options.label = label;
    options.url = base() + path;
    auto window = shell->create_window(options);
    if (!window) {
      ADD_FAILURE() << window.error();
      return nullptr;
    }
    EXPECT_TRUE(wait_loaded(**window, base() + path));
    return *window;
  }

  // Waits until the navigation policy has refused `address` in the window.
  bool refused(Window& window, const std::string& address) {
    return wait_until([&] {
      const auto list = gtk::refused_navigations(window);
      return std::find(list.begin(), list.end(), address) != list.end();
    });
  }

  TempFolder temp;
  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::vector<std::string> opened_outside;
  std::atomic<int> elsewhere_requests{0};
  std::unique_ptr<Shell> shell;
};

struct FrameCase {
  const char* name;
  const char* make_frame;  // script that sets `frame` up; `html` is the frame script's page
};
void PrintTo(const FrameCase& c, std::ostream* out) { *out << c.name; }

class FramesOfAnAppPage : public PageConfinement, public ::testing::WithParamInterface<FrameCase> {};

// A frame inside an app page reaches no command, however it got there. Each case waits for what
// settles the frame: its own report of the bridge's answer, a policy violation, or a refused
// navigation; only then is the command's run count read.
TEST_P(FramesOfAnAppPage, ReachNoCommand) {
  auto main = open_app_window(*shell, "main", "index.html");
  ASSERT_TRUE(main);
  const std::string setup =
      "window.frameLog = [];"
      "addEventListener('message', (e) => window.frameLog.push('answer ' + e.data.outcome));"
      "document.addEventListener('securitypolicyviolation', (e) => window.frameLog.push('policy ' + e.violatedDirective));"
      "const html = " + Json(frame_page()).dump() + ";"
      "const foreign = " + Json(base() + "/frame.html").dump() + ";"
      "const frame = document.createElement('iframe');" + GetParam().make_frame +
      "document.body.appendChild(frame); return true;";
  ASSERT_TRUE(run_js(*main, setup));
  std::vector<std::string> log;
  ASSERT_TRUE(wait_until([&] {
    auto logged = run_js(*main, "return window.frameLog;", 5000ms);
    if (logged && logged->is_array() && !logged->empty()) log = logged->get<std::vector<std::string>>();
    return !log.empty() || !gtk::refused_navigations(*main).empty();
  })) << "the frame never settled";
  for (const auto& entry : log) {
    if (entry.starts_with("answer ")) {
      EXPECT_NE(entry.find("\"ok\":false"), std::string::npos) << entry;
    }
  }
  EXPECT_EQ(command_runs.load(), 0) << ::testing::PrintToString(log);

  // The app page itself still reaches the command.
  ASSERT_TRUE(run_js(*main, "return await window.__LUMENVAULT__.invoke('log_hud_metrics', {payload: 'top'});"));
  EXPECT_EQ(command_runs.load(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FramesOfAnAppPage,
    ::testing::Values(FrameCase{"data", "frame.src = 'data:text/html,' + encodeURIComponent(html);"},
                      FrameCase{"srcdoc", "frame.srcdoc = html;"},
                      FrameCase{"blob", "frame.src = URL.createObjectURL(new Blob([html], {type: 'text/html'}));"},
                      FrameCase{"foreign", "frame.src = foreign;"}),
    [](const auto& info) { return std::string(info.param.name); });

// A page that posts while the program takes its window to the app's page: messages it sent
// before the switch and the bridge handles after it still come from the outside page.
TEST_F(PageConfinement, APagePostingWhileItIsReplacedReachesNoCommand) {
  auto window = open_outside_window("main", "/race.html");
  ASSERT_TRUE(window);
  ASSERT_TRUE((*window).navigate("index.html"));
  ASSERT_TRUE(wait_loaded(*window));
  ASSERT_TRUE(run_js(*window, "return await window.__LUMENVAULT__.invoke('log_hud_metrics', {payload: 'top'});"));
  EXPECT_EQ(command_runs.load(), 1);
}

TEST_F(PageConfinement, AnAppPageNeverLeavesTheAppsOrigin) {
  auto main = open_app_window(*shell, "main", "index.html");
  ASSERT_TRUE(main);
  const std::string outside = base() + "/second.html";
  ASSERT_TRUE(run_js(*main, "location.href = " + Json(outside).dump() + "; return true;"));
  ASSERT_TRUE(refused(*main, outside));
  EXPECT_EQ(*main->url(), "lumenvault://localhost/index.html");
  EXPECT_TRUE(opened_outside.empty());
}

TEST_F(PageConfinement, AnOutsidePageNeverReachesTheAppsOrigin) {
  auto notes = open_outside_window("patch-notes", "/notes.html");
  ASSERT_TRUE(notes);
  const std::string app_page = "lumenvault://localhost/index.html";
  ASSERT_TRUE(run_js(*notes, "location.href = " + Json(app_page).dump() + "; return true;"));
  ASSERT_TRUE(refused(*notes, app_page));
  EXPECT_EQ(*notes->url(), base() + "/notes.html");
}

// A script taking the page off its site, by a click of its own or by setting its address, is
// stopped when the answer comes and opens nothing in the browser; its own site's links load.
TEST_F(PageConfinement, AnOutsideWindowKeepsItsSite) {
  auto notes = open_outside_window("patch-notes", "/notes.html");
  ASSERT_TRUE(notes);

  ASSERT_TRUE(run_js(*notes, "document.getElementById('outside').click(); return true;"));
  ASSERT_TRUE(refused(*notes, elsewhere()));
  ASSERT_TRUE(run_js(*notes, "location.href = " + Json(elsewhere()).dump() + "; return true;"));
  ASSERT_TRUE(wait_until([&] { return gtk::refused_navigations(*notes).size() == 2; }));
  EXPECT_TRUE(opened_outside.empty());

  ASSERT_TRUE(run_js(*notes, "document.getElementById('inside').click(); return true;"));
  EXPECT_TRUE(wait_loaded(*notes, base() + "/second.html"));
}

struct ScriptedClickCase {
  const char* name;
  const char* page;  // the outside window's page
  bool top_frame;    // whether the clicking document is the window's top document
};
void PrintTo(const ScriptedClickCase& c, std::ostream* out) { *out << c.name; }

class ScriptedClickInAnOutsideWindow : public PageConfinement,
                                       public ::testing::WithParamInterface<ScriptedClickCase> {};

// Only a link the player clicked goes to the browser: a page's (or a frame's) own timer clicking
// a link opens nothing, however the navigation ends. The link's request settles the case: the
// navigation was judged before it was sent.
TEST_P(ScriptedClickInAnOutsideWindow, OpensNothing) {
  auto notes = open_outside_window("patch-notes", GetParam().page);
  ASSERT_TRUE(notes);
  ASSERT_TRUE(wait_until([&] { return elsewhere_requests.load() > 0; }));
  if (GetParam().top_frame) {
    EXPECT_TRUE(refused(*notes, elsewhere()));
  }
  EXPECT_TRUE(opened_outside.empty()) << ::testing::PrintToString(opened_outside);
  EXPECT_EQ(*notes->url(), base() + GetParam().page);
}

INSTANTIATE_TEST_SUITE_P(Frames, ScriptedClickInAnOutsideWindow,
                         ::testing::Values(ScriptedClickCase{"TopFrame", "/clicks.html", true},
                                           ScriptedClickCase{"Subframe", "/framed.html", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Requests go to the app's hosts and loopback, nowhere else: here another loopback address
// stands for an outside host.
TEST_F(PageConfinement, RequestsReachOnlyTheAppsHosts) {
  auto main = open_app_window(*shell, "main", "index.html");
  ASSERT_TRUE(main);
  const auto fetch = [&](const std::string& host) {
    return run_js(*main, "try { const r = await fetch('http://" + host + ":" + std::to_string(port) +
                             "/ping'); return await r.text(); } catch (e) { return 'refused'; }");
  };
  EXPECT_EQ(*fetch("127.0.0.1"), Json("pong"));
  EXPECT_EQ(*fetch("127.0.0.2"), Json("refused"));
}

}  // namespace
}  // namespace lv::shell::testing
