// The companion windows in the real shell under Xvfb: opened, the draft window's two commands,
// creation failures and placement without a monitor. What needs a window manager (minimising, the
// close box) is in companion_windows_wm_test.cpp.
#include <gtest/gtest.h>

#include "app/command_registration.h"
#include "fakes/tls/loopback_tls_server.h"
#include "shell/gtk/testing.h"
#include "window_test_support.h"

namespace lv::windows {
namespace {

using shell::testing::run_js;
using shell::testing::wait_loaded;
using shell::testing::wait_until;
using test::invoke;
using namespace std::chrono_literals;

// A shell whose window creation always fails, as one that cannot make another web view would.
class RefusingShell : public shell::Shell {
 public:
  // The wrapped shell is held by reference and not owned, so it must outlive this one.
  explicit RefusingShell(shell::Shell& inner) : inner_(inner) {}
  const config::ApplicationContext& context() const override { return inner_.context(); }
  std::shared_ptr<shell::Window> get_window(std::string_view label) override { return inner_.get_window(label); }
  std::vector<std::string> window_labels() override { return inner_.window_labels(); }
  // The real shell is never asked, so nothing of the window can be left behind in it. The text
  // here is what the commands put after their own prefix.
  Result<std::shared_ptr<shell::Window>> create_window(const shell::WindowOptions&) override {
    return fail("no more web views");
  }
  Status add_plugin(shell::Plugin plugin) override { return inner_.add_plugin(std::move(plugin)); }
  // Work still reaches the real main thread, so a command gets as far as create_window before it
  // fails.
  Status run_on_main_thread(std::function<void()> work) override { return inner_.run_on_main_thread(std::move(work)); }
  bool on_main_thread() const override { return inner_.on_main_thread(); }
  Status emit_to(std::string_view label, std::string_view event, const Json& payload) override {
    return inner_.emit_to(label, event, payload);
  }
  void exit(int code) override { inner_.exit(code); }
  void restart() override { inner_.restart(); }
  int run(shell::RunEventHandler handler) override { return inner_.run(std::move(handler)); }

 private:
  shell::Shell& inner_;
};

// A shell whose main loop has ended: it takes no more work.
class EndedLoopShell final : public RefusingShell {
 public:
  using RefusingShell::RefusingShell;
  // Refuses one step earlier than the base class: the work is dropped without being run, so a
  // command that waited for it to finish would wait for nothing.
  Status run_on_main_thread(std::function<void()>) override { return fail("the shell is shutting down"); }
};

// A window on a display that names no monitor; every other call goes to the real window.
class MonitorlessWindow final : public shell::Window {
 public:
  explicit MonitorlessWindow(std::shared_ptr<shell::Window> inner) : inner_(std::move(inner)) {}
  // Counts attempts, successful or not, since each of the four setters below adds to it before it
  // forwards the call.
  int moves_and_sizes = 0;

  const std::string& label() const override { return inner_->label(); }
  bool is_open() const override { return inner_->is_open(); }
  Status show() override { return inner_->show(); }
  Status hide() override { return inner_->hide(); }
  Status close() override { return inner_->close(); }
  Status unminimize() override { return inner_->unminimize(); }
  Status set_focus() override { return inner_->set_focus(); }
  Status set_position(shell::LogicalPosition position) override {
    ++moves_and_sizes;
    return inner_->set_position(position);
  }
  Status set_size(shell::LogicalSize size) override {
    ++moves_and_sizes;
    return inner_->set_size(size);
  }
  Status set_physical_position(shell::PhysicalPosition position) override {
    ++moves_and_sizes;
    return inner_->set_physical_position(position);
  }
  Status set_physical_size(shell::PhysicalSize size) override {
    ++moves_and_sizes;
    return inner_->set_physical_size(size);
  }
  // A successful result holding an empty optional: the question was answered, and the answer is
  // that there is no monitor. An error would test another path.
  Result<std::optional<shell::Monitor>> current_monitor() override { return std::optional<shell::Monitor>{}; }
  Result<std::optional<shell::Monitor>> primary_monitor() override { return std::optional<shell::Monitor>{}; }
  Result<std::uint64_t> native_handle() override { return inner_->native_handle(); }
  Result<shell::LogicalPosition> outer_position() override { return inner_->outer_position(); }
  Result<shell::LogicalSize> inner_size() override { return inner_->inner_size(); }
  Status set_always_on_top(bool on) override { return inner_->set_always_on_top(on); }
  Status set_ignore_cursor_events(bool ignore) override { return inner_->set_ignore_cursor_events(ignore); }
  Status start_dragging() override { return inner_->start_dragging(); }
  Result<double> scale_factor() override { return inner_->scale_factor(); }
  Status set_title(std::string_view title) override { return inner_->set_title(title); }
  Result<bool> is_visible() override { return inner_->is_visible(); }
  Result<std::string> url() override { return inner_->url(); }
  Status navigate(std::string_view url) override { return inner_->navigate(url); }
  Status emit(std::string_view event, const Json& payload) override { return inner_->emit(event, payload); }
  void read_page(std::string_view expression, std::function<void(Result<Json>)> done) override {
    inner_->read_page(expression, std::move(done));
  }

 private:
  std::shared_ptr<shell::Window> inner_;
};

// Hands out the monitorless stand-in for one label.
class MonitorlessShell final : public RefusingShell {
 public:
  // The base class still refuses to create windows, so the window to be replaced has to be opened
  // through the real shell first.
  MonitorlessShell(shell::Shell& inner, std::shared_ptr<MonitorlessWindow> window)
      : RefusingShell(inner), window_(std::move(window)) {}
  std::shared_ptr<shell::Window> get_window(std::string_view label) override {
    if (label == window_->label()) return window_;
    return RefusingShell::get_window(label);
  }

 private:
  std::shared_ptr<MonitorlessWindow> window_;
};

class CompanionWindows : public ::testing::Test {
 protected:
  // Runs once, before the first test of the suite; the shells are built anew for each test, the
  // registered commands are not.
  static void SetUpTestSuite() { ASSERT_TRUE(app::register_all_commands()); }
  // The profile is switched before the shell is built, so that the shell starts on the empty
  // folder and not on what an earlier test left.
  void SetUp() override {
    shell::testing::use_fresh_profile(temp.path());
    app_shell = shell::testing::build_test_shell();
  }
  // A failed ASSERT leaves a test before its own unsetenv, so the variables are cleared here as
  // well and cannot leak into the next test. The shell goes first, while its profile folder still
  // exists.
  void TearDown() override {
    app_shell.reset();
    ::unsetenv("LUMENVAULT_HUD_TEST");
    ::unsetenv("LUMENVAULT_PUBLISHER_SITE_HOST");
  }

  // Uses EXPECT because gtest's ASSERT macros need a function that returns void. After a failure
  // it may therefore return null, and callers have to check the window before using it.
  std::shared_ptr<shell::Window> opened(const std::string& command, const std::string& label) {
    auto answer = invoke(*app_shell, command);
    EXPECT_TRUE(answer) << answer.error();
    if (answer) {
      EXPECT_EQ(*answer, Json(nullptr));
    }
    auto window = app_shell->get_window(label);
    EXPECT_TRUE(window) << label;
    if (window) {
      EXPECT_TRUE(wait_loaded(*window));
    }
    return window;
  }

  shell::testing::TempFolder temp;
  std::unique_ptr<shell::Shell> app_shell;
};

TEST_F(CompanionWindows, EachOpensItsViewWithItsTitle) {
  // The label doubles as the view name in the address, so open_relic_window leads to
  // "view=relics". Only the draft title has a long dash; the others have a hyphen.
  const std::vector<std::tuple<std::string, std::string, std::string>> rows = {
      {"open_meta_window", "meta", "Lumenvault - Meta"},
      {"open_draft_window", "draft", "Lumenvault \u2014 Draft"},
      {"open_relic_window", "relics", "Lumenvault - Relics"},
      {"open_skins_window", "skins", "Lumenvault - Skins"},
  };
  for (const auto& [command, label, title] : rows) {
    auto window = opened(command, label);
    ASSERT_TRUE(window);
    EXPECT_EQ(*window->url(), "lumenvault://localhost/index.html?view=" + label);
    // EXPECT_EQ compares text here because title is a std::string; the role below is compared as
    // two C strings and needs EXPECT_STREQ.
    EXPECT_EQ(gtk_window_get_title(shell::gtk::gtk_window_of(*window)), title);
    EXPECT_STREQ(gtk_window_get_role(shell::gtk::gtk_window_of(*window)), label.c_str());
    EXPECT_TRUE(*window->is_visible());
  }
}

TEST_F(CompanionWindows, DraftWindowOpenWhileHiddenAndClosedByItsCommand) {
  EXPECT_EQ(*invoke(*app_shell, "is_draft_window_open"), Json(false));
  // Closing a draft window that was never opened is answered like a successful close, not with an
  // error.
  EXPECT_EQ(*invoke(*app_shell, "close_draft_window"), Json(nullptr));
  auto draft = opened("open_draft_window", "draft");
  ASSERT_TRUE(draft);
  // Hiding leaves the window in existence, so the command must still call it open: open here does
  // not mean visible.
  ASSERT_TRUE(draft->hide());
  EXPECT_EQ(*invoke(*app_shell, "is_draft_window_open"), Json(true));
  EXPECT_EQ(*invoke(*app_shell, "close_draft_window"), Json(nullptr));
  EXPECT_EQ(*invoke(*app_shell, "is_draft_window_open"), Json(false));
  // The test's own pointer outlives the close, so the object can still be asked and has to report
  // that its window is gone.
  EXPECT_FALSE(draft->is_open());
}

TEST_F(CompanionWindows, ACreationFailureIsAnsweredWithTheWindowsPrefix) {
  RefusingShell refusing(*app_shell);
  // The prefix follows the command's wording, not the label: "relic window" here, although that
  // window's label is "relics".
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"open_meta_window", "meta window create failed: no more web views"},
      {"open_draft_window", "draft window create failed: no more web views"},
      {"open_relic_window", "relic window create failed: no more web views"},
      {"open_skins_window", "skins window create failed: no more web views"},
  };
  for (const auto& [command, text] : rows) {
    auto answer = invoke(refusing, command);
    ASSERT_FALSE(answer) << command;
    EXPECT_EQ(answer.error(), text);
  }
  // Asks the real shell, behind the refusing one, that no failed command left a window.
  EXPECT_TRUE(app_shell->window_labels().empty());
}

// Once the main loop has ended the commands answer at once, with the loop's refusal where they fail.
TEST_F(CompanionWindows, AfterTheMainLoopEndedCommandsAnswerWithoutWaiting) {
  EndedLoopShell ended(*app_shell);
  auto opened = invoke(ended, "open_relic_window", Json::object(), 5000ms);
  ASSERT_FALSE(opened);
  // The reason is the loop's refusal and not "no more web views", which shows that the command
  // gave up on handing over its work and never came to create_window.
  EXPECT_EQ(opened.error(), "relic window create failed: the shell is shutting down");
  // These two have no failure to report: with the loop gone the draft window counts as closed, and
  // closing it counts as done.
  EXPECT_EQ(*invoke(ended, "is_draft_window_open", Json::object(), 5000ms), Json(false));
  EXPECT_EQ(*invoke(ended, "close_draft_window", Json::object(), 5000ms), Json(nullptr));
  EXPECT_TRUE(app_shell->window_labels().empty());
}

// Without a game window the overlay is placed on its monitor; with no monitor either it stays put.
TEST_F(CompanionWindows, PlacementWithoutGameOrMonitorAnswersNoMonitor) {
  ::setenv("LUMENVAULT_HUD_TEST", "1", 1);
  ASSERT_EQ(*invoke(*app_shell, "open_overlay", Json{{"label", "overlay-map"}}), Json(nullptr));
  // Wraps the overlay just opened in the real shell, so all but the monitor answers come from a
  // real window.
  auto overlay = std::make_shared<MonitorlessWindow>(app_shell->get_window("overlay-map"));
  MonitorlessShell monitorless(*app_shell, overlay);
  auto answer = invoke(monitorless, "position_overlay", Json{{"corner", "minimap-right"}, {"label", "overlay-map"}});
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error(), "No monitor");
  // The command has to find out about the monitor before it touches the window; a move followed by
  // the error would show here as 1 or more.
  EXPECT_EQ(overlay->moves_and_sizes, 0);

  // On the real monitor (1920 x 1080 at scale 1) the map lies in its bottom-right corner.
  EXPECT_EQ(*invoke(*app_shell, "position_overlay",
                    Json{{"corner", "minimap-right"}, {"label", "overlay-map"}, {"width", 200}, {"height", 200}}),
            Json(nullptr));
  // The corner is the monitor's size less the map's: 1920 - 200 = 1720 and 1080 - 200 = 880. The
  // position is polled because X carries out a move some time after the request, and a failed
  // reading counts as not there yet.
  EXPECT_TRUE(wait_until([&] {
    auto position = app_shell->get_window("overlay-map")->outer_position();
    return position && position->x == 1720 && position->y == 880;
  }));
  ::unsetenv("LUMENVAULT_HUD_TEST");
}

// The publisher's site stands in as a loopback https server with the fakes' own certificate.
TEST_F(CompanionWindows, PatchNotesReuseOneWindowWhosePageReachesNoCommand) {
  auto site = fakes::LoopbackTlsServer::start([](const fakes::SeenRequest& request) {
    auto reply = fakes::ScriptedReply::answer(200, "<!doctype html><title>notes</title><p>" + request.target + "</p>");
    reply.content_type = "text/html";
    return reply;
  });
  ASSERT_TRUE(site);
  // The port is known only once the server has started, so the allowed host is put together here
  // and set before the first patch notes command.
  const std::string host = "127.0.0.1:" + std::to_string(site->port());
  ::setenv("LUMENVAULT_PUBLISHER_SITE_HOST", host.c_str(), 1);
  auto main = shell::testing::open_app_window(*app_shell, "main", "index.html");
  ASSERT_TRUE(main);
  // The certificate policy belongs to the web context's data manager and not to a single view, so
  // the main window is opened first to reach it, before any notes page is loaded.
  WebKitWebContext* web = webkit_web_view_get_context(shell::gtk::web_view_of(*main));
  webkit_website_data_manager_set_tls_errors_policy(webkit_web_context_get_website_data_manager(web),
                                                    WEBKIT_TLS_ERRORS_POLICY_IGNORE);
  const std::string prefix = "https://" + host + "/";

  // The host is the allowed one and only the scheme differs, so it is plain http that gets this
  // address blocked.
  auto blocked = invoke(*app_shell, "open_patch_notes_window", Json{{"url", "http://" + host + "/notes"}});
  ASSERT_FALSE(blocked);
  EXPECT_EQ(blocked.error(), "blocked: only 0.0.1:" + std::to_string(site->port()) + " patch notes are allowed");

  // A null title is accepted and gives the default one, checked below.
  EXPECT_EQ(*invoke(*app_shell, "open_patch_notes_window", Json{{"url", prefix + "notes/1"}, {"title", nullptr}}),
            Json(nullptr));
  auto notes = app_shell->get_window("patch-notes");
  ASSERT_TRUE(notes);
  ASSERT_TRUE(wait_loaded(*notes, prefix + "notes/1"));
  EXPECT_STREQ(gtk_window_get_title(shell::gtk::gtk_window_of(*notes)), "Lumenvault \u2014 Patch Notes");
  // The outside page gets no bridge, and a message it posts itself reaches no command.
  EXPECT_EQ(*run_js(*notes, "return typeof window.__LUMENVAULT__;"), Json("undefined"));
  // Each branch returns text instead of throwing, so run_js succeeds even when the post is
  // refused. An outcome starting with "answered" means the command was reached, and the check
  // below fails on it.
  auto refused = run_js(*notes,
                        "const handler = window.webkit && window.webkit.messageHandlers.lumenvault;"
                        "if (!handler) return 'no handler';"
                        "try { return 'answered ' + JSON.stringify(await handler.postMessage("
                        "{cmd: 'is_draft_window_open', args: {}})); }"
                        "catch (e) { return 'refused ' + e; }");
  ASSERT_TRUE(refused) << refused.error();
  const std::string outcome = refused->get<std::string>();
  EXPECT_TRUE(outcome == "no handler" || outcome.find("not allowed by ACL") != std::string::npos) << outcome;
  // Nor does it open windows.
  ASSERT_TRUE(run_js(*notes, "window.open('" + prefix + "popup'); return true;"));

  // The title is taken as given, with the blanks at both ends.
  EXPECT_EQ(*invoke(*app_shell, "open_patch_notes_window", Json{{"url", prefix + "notes/2"}, {"title", " Patch 2 "}}),
            Json(nullptr));
  // Compares the pointers: the second call must load its page into the same window object, not
  // close it and open another.
  EXPECT_EQ(app_shell->get_window("patch-notes"), notes);
  // The address is given because this window already has a loaded page, notes/1, which must not
  // pass for the new one.
  EXPECT_TRUE(wait_loaded(*notes, prefix + "notes/2"));
  EXPECT_STREQ(gtk_window_get_title(shell::gtk::gtk_window_of(*notes)), " Patch 2 ");
  std::vector<std::string> labels = app_shell->window_labels();
  // A window opened by the page's script, or by the second command, would show up as a third
  // label.
  EXPECT_EQ(labels, (std::vector<std::string>{"main", "patch-notes"}));
  ::unsetenv("LUMENVAULT_PUBLISHER_SITE_HOST");
}

}  // namespace
}  // namespace lv::windows
