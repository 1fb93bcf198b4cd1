// The real main window driven from outside through WebKitGTK's WebDriver service: the driver
// starts the program with the arguments the session asks for (--automation) on the test's own X
// display, and this test speaks W3C WebDriver to it over HTTP, as end-to-end checks do.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/child_process.h"
#include "app/isolated_home.h"
#include "app/private_display.h"
#include "app/titled_windows.h"
#include "app/webdriver_client.h"
#include "fakes/game/stand_in_game.h"
#include "fakes/live/fake_live_endpoint.h"
#include "fakes/tls/loopback_tls_server.h"
#include "smoke/scratch.h"

namespace lv::app {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Json = nlohmann::json;
using testing_support::eventually;
using testing_support::isolated_app_environment;
using testing_support::PrivateDisplay;
using testing_support::ScratchFolder;
using testing_support::WebDriverSession;

constexpr const char* DRIVER = testing_support::WEBDRIVER_PROGRAM;
constexpr const char* ELEMENT_KEY = testing_support::WEBDRIVER_ELEMENT_KEY;
constexpr const char* CONTROL_KEY = "\xEE\x80\x89";  // U+E009, WebDriver's Control key
constexpr const char* PANEL_TITLES[] = {"Lumenvault HUD", "Lumenvault Skill", "Lumenvault Trinket", "Lumenvault Tab",
                                        "Lumenvault Map", "Lumenvault Buff",  "Lumenvault Relics"};

class WebDriver : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(DRIVER)) << DRIVER << " is missing: scripts/setup installs webkit2gtk-driver";
    ASSERT_FALSE(display_.name().empty()) << "Xvfb did not start: " << display_.failures();
  }

  // Session commands on the session this test opened.
  std::optional<Json> session_call(const std::string& method, const std::string& path, const Json& body = nullptr) {
    return session_.call(method, path, body);
  }
  std::vector<std::string> find_all(const std::string& css) {
    std::vector<std::string> ids;
    const auto found = session_call("POST", "/elements", {{"using", "css selector"}, {"value", css}});
    if (found && found->is_array()) {
      for (const auto& element : *found) ids.push_back(element.value(ELEMENT_KEY, ""));
    }
    return ids;
  }
  std::string attribute(const std::string& element, const std::string& name) {
    const auto value = session_call("GET", "/element/" + element + "/attribute/" + name);
    return value && value->is_string() ? value->get<std::string>() : std::string();
  }
  std::string current_page() {
    const auto active = find_all("button.lv-rail-item[aria-current=page]");
    return active.size() == 1 ? attribute(active.front(), "data-page") : std::string();
  }

  // Starts the driver and, through it, the program.
  void open_session() {
    ASSERT_TRUE(fs::exists(testing_support::lumenvault_program())) << testing_support::lumenvault_program();
    ASSERT_TRUE(session_.open(isolated_app_environment(home_.path(), display_.name()))) << session_.diagnostics();
  }
  void close_session() { session_.close(); }
  bool click(const std::string& element) {
    return session_call("POST", "/element/" + element + "/click", Json::object()).has_value();
  }
  std::string text(const std::string& element) {
    const auto value = session_call("GET", "/element/" + element + "/text");
    return value && value->is_string() ? value->get<std::string>() : std::string();
  }

  ScratchFolder home_;
  PrivateDisplay display_;
  WebDriverSession session_;
};

TEST_F(WebDriver, DrivesTheMainWindowThroughTheRailAndThePalette) {
  open_session();
  if (HasFatalFailure()) return;

  // The page builds its rail once its modules have loaded.
  std::vector<std::string> rail;
  ASSERT_TRUE(eventually(
      [&] {
        rail = find_all("button.lv-rail-item");
        return rail.size() >= 3 && !current_page().empty();
      },
      60s))
      << session_.last_error();

  const std::string first_page = current_page();
  int opened = 0;
  for (const auto& item : rail) {
    const std::string page = attribute(item, "data-page");
    if (page.empty() || page == first_page) continue;
    ASSERT_TRUE(session_call("POST", "/element/" + item + "/click", Json::object())) << session_.last_error();
    EXPECT_TRUE(eventually([&] { return current_page() == page; }, 60s)) << page << ": " << session_.last_error();
    if (++opened == 2) break;
  }
  EXPECT_EQ(opened, 2);

  EXPECT_TRUE(find_all("[role=dialog].lv-command-panel").empty());
  const Json keys = {{"actions",
                      {{{"type", "key"},
                        {"id", "keyboard"},
                        {"actions",
                         {{{"type", "keyDown"}, {"value", CONTROL_KEY}},
                          {{"type", "keyDown"}, {"value", "k"}},
                          {{"type", "keyUp"}, {"value", "k"}},
                          {{"type", "keyUp"}, {"value", CONTROL_KEY}}}}}}}};
  ASSERT_TRUE(session_call("POST", "/actions", keys)) << session_.last_error();
  EXPECT_TRUE(eventually([&] { return find_all("[role=dialog].lv-command-panel").size() == 1; }, 60s))
      << session_.last_error();

  close_session();
}

// The HUD page's calibration while the game's process runs outside a match (its endpoint answers
// "no match"): the button forces the HUD on, which maps the bench panel over the desktop; done
// saves the layout and leaves every panel unmapped, also for the feed's later ticks, counted by
// the questions the endpoint receives.
TEST_F(WebDriver, CalibrationShowsTheHudAndDoneHidesEveryPanel) {
  testing_support::TitledWindows windows(display_.name());
  ASSERT_TRUE(windows.usable());
  auto game = fakes::FakeLiveEndpoint::start(2999);
  ASSERT_NE(game, nullptr) << "port 2999 is taken";
  game->answer_status(404);
  fakes::StandInGameOptions not_in_a_match;
  not_in_a_match.display = display_.name();
  not_in_a_match.argv0 = fakes::GAME_AS_WINE_SHOWS_IT;
  const auto game_process = fakes::StandInGame::start(not_in_a_match);
  ASSERT_TRUE(game_process) << "the stand-in game did not start";
  open_session();
  if (HasFatalFailure()) return;

  std::vector<std::string> item;
  ASSERT_TRUE(eventually([&] { return (item = find_all("button.lv-rail-item[data-page=overlay]")).size() == 1; }, 60s))
      << session_.last_error();
  ASSERT_TRUE(click(item.front())) << session_.last_error();
  std::vector<std::string> button;
  const auto calibrate_button = [&] {
    button = find_all(".lv-hud-hero button.lv-hud-calibrate");
    return button.size() == 1 && attribute(button.front(), "disabled").empty();
  };
  ASSERT_TRUE(eventually(calibrate_button, 30s)) << session_.last_error();
  EXPECT_NE(text(button.front()).find("Show HUD and adjust"), std::string::npos) << text(button.front());
  for (const char* title : PANEL_TITLES) EXPECT_FALSE(windows.windows()[title].mapped) << title;

  ASSERT_TRUE(click(button.front())) << session_.last_error();
  EXPECT_TRUE(eventually([&] { return windows.windows()["Lumenvault HUD"].mapped; }, 30s));
  ASSERT_TRUE(eventually(
      [&] { return calibrate_button() && text(button.front()).find("Done — save layout") != std::string::npos; }, 30s))
      << session_.last_error();

  ASSERT_TRUE(click(button.front())) << session_.last_error();
  const auto panels_unmapped = [&] {
    auto seen = windows.windows();
    for (const char* title : PANEL_TITLES)
      if (seen[title].mapped) return false;
    return true;
  };
  EXPECT_TRUE(eventually(panels_unmapped, 30s));
  EXPECT_TRUE(eventually(
      [&] { return calibrate_button() && text(button.front()).find("Show HUD") != std::string::npos; }, 30s));
  // Two more questions: the tick that asked the first of them has built and posted its frame, and
  // the page's next answer comes from a main loop that has applied it.
  const std::size_t asked = game->requests();
  ASSERT_TRUE(eventually([&] { return game->requests() >= asked + 2; }, 120s));
  ASSERT_TRUE(calibrate_button()) << session_.last_error();
  EXPECT_TRUE(panels_unmapped());
  close_session();
}

// The patch notes show the publisher's site (a loopback https server stands in for it). A link
// there that leads to the maker's site, clicked by the player, goes to the desktop's link handler
// (a stand-in on PATH that records it) once, and the window stays on its page.
TEST_F(WebDriver, APlayersClickInThePatchNotesOpensTheLinkOnce) {
  const std::string guide = "https://lumenvault.app/guides/draft";
  auto site = fakes::LoopbackTlsServer::start([&guide](const fakes::SeenRequest&) {
    auto reply = fakes::ScriptedReply::answer(
        200, "<!doctype html><title>notes</title><a id='guide' style='font-size:40px' href='" + guide + "'>guide</a>");
    reply.content_type = "text/html";
    return reply;
  });
  ASSERT_TRUE(site);
  const fs::path handler_folder = home_.path() / "handler";
  const fs::path record = home_.path() / "opened.txt";
  fs::create_directories(handler_folder);
  {
    std::ofstream script(handler_folder / "xdg-open");
    script << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> " << record.string() << "\n";
  }
  fs::permissions(handler_folder / "xdg-open", fs::perms::owner_all);
  const std::string host = "127.0.0.1:" + std::to_string(site->port());
  const auto environment = testing_support::isolated_app_environment(
      home_.path(), display_.name(),
      {{"LUMENVAULT_PUBLISHER_SITE_HOST", host},
       {"PATH", handler_folder.string() + ":" + std::string(std::getenv("PATH") ? std::getenv("PATH") : "")}});
  ASSERT_TRUE(session_.open(environment, testing_support::lumenvault_program(), {{"acceptInsecureCerts", true}}))
      << session_.diagnostics();

  const std::string notes = "https://" + host + "/notes/1";
  std::string opened;
  ASSERT_TRUE(eventually(
      [&] {
        return (opened = session_.invoke("open_patch_notes_window", {{"url", notes}})) == "null";
      },
      60s))
      << opened;
  const auto main_handle = session_call("GET", "/window");
  ASSERT_TRUE(main_handle) << session_.last_error();
  std::string notes_handle;
  ASSERT_TRUE(eventually(
      [&] {
        const auto handles = session_call("GET", "/window/handles");
        if (!handles || !handles->is_array()) return false;
        for (const auto& handle : *handles) {
          if (handle != *main_handle) notes_handle = handle.get<std::string>();
        }
        return !notes_handle.empty();
      },
      30s))
      << session_.last_error();
  ASSERT_TRUE(session_call("POST", "/window", {{"handle", notes_handle}})) << session_.last_error();
  std::vector<std::string> link;
  ASSERT_TRUE(eventually([&] { return (link = find_all("#guide")).size() == 1; }, 30s)) << session_.last_error();

  ASSERT_TRUE(click(link.front())) << session_.last_error();
  std::string lines;
  EXPECT_TRUE(eventually(
      [&] {
        std::ifstream in(record);
        lines.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return !lines.empty();
      },
      30s));
  EXPECT_EQ(lines, guide + "\n");
  const auto address = session_call("GET", "/url");
  ASSERT_TRUE(address) << session_.last_error();
  EXPECT_EQ(*address, notes);
  close_session();
}

}  // namespace
}  // namespace lv::app
