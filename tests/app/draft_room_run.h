/*
 * Puts the app between a scripted client process and a WebDriver session. Tests steer the client
 * by replacing control.json and read what it was asked from client.log, both in the scratch folder
 * home_. start_client has to run first, because it fills environment_, with which the test then
 * opens driver_. After that the page helpers run scripts in the window, and requests() shows the
 * effect on the client's side.
 */
#pragma once
// The real program against the runnable fake client (a separate process that logs every request
// it answers), driven through WebDriver: what the draft-room tests share.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/child_process.h"
#include "app/isolated_home.h"
#include "app/private_display.h"
#include "app/webdriver_client.h"
#include "smoke/scratch.h"

namespace lv::app {

// One entry of the client's log. received and answered, in milliseconds, bound the time the
// request was open.
struct ClientRequest {
  std::string method;
  std::string target;
  std::string body;
  long long received = 0;
  long long answered = 0;
};

inline bool is(const ClientRequest& request, const char* method, const std::string& target) {
  return request.method == method && request.target == target;
}

inline std::string describe(const std::vector<ClientRequest>& requests) {
  std::string out;
  for (const auto& request : requests)
    out += std::to_string(request.received) + "-" + std::to_string(request.answered) + " " + request.method + " " +
           request.target + "\n";
  return out;
}

class DraftRoomRunBase : public ::testing::Test {
 protected:
  using Json = nlohmann::json;

  // Starts the fake client on the control document `first` and readies the app's environment.
  void start_client(const Json& first) {
    using namespace std::chrono_literals;
    // A failed ASSERT only returns from this helper; the test body is skipped if the call was made
    // from SetUp.
    ASSERT_TRUE(std::filesystem::exists(testing_support::WEBDRIVER_PROGRAM))
        << "scripts/setup installs webkit2gtk-driver";
    ASSERT_FALSE(display_.name().empty()) << "Xvfb did not start: " << display_.failures();
    write_control(first);
    client_ = std::make_unique<testing_support::Child>(
        LV_FAKE_CLIENT_RUNNER,
        std::vector<std::string>{"--wine-prefix", (home_.path() / "wine").string(), "--control",
                                 (home_.path() / "control.json").string(), "--log",
                                 (home_.path() / "client.log").string()},
        testing_support::environment_with({}));
    ASSERT_TRUE(testing_support::eventually(
        [&] { return client_->so_far().out.find("ready") != std::string::npos; }, 10s))
        << client_->so_far().err;
    environment_ = testing_support::isolated_app_environment(
        home_.path(), display_.name(),
        {{"WINEPREFIX", (home_.path() / "wine").string()}, {"LUMENVAULT_STATS_URL", std::nullopt}});
  }

  // Replaces the fake client's control file whole, so it never reads half of one.
  void write_control(const Json& document) {
    // The temporary stream closes at the end of this statement, so the text is fully written
    // before the rename.
    std::ofstream(home_.path() / "control.json.new") << document.dump();
    std::filesystem::rename(home_.path() / "control.json.new", home_.path() / "control.json");
  }

  // Parses the whole log anew on each call, so positions are comparable only within one returned
  // list.
  std::vector<ClientRequest> requests() const {
    std::vector<ClientRequest> out;
    std::ifstream log(home_.path() / "client.log");
    for (std::string line; std::getline(log, line);) {
      // With exceptions off, a line caught half written parses to a discarded value and is
      // skipped; a later call can read it whole.
      const Json entry = Json::parse(line, nullptr, false);
      if (!entry.is_object()) continue;
      out.push_back({entry.value("method", ""), entry.value("target", ""), entry.value("body", ""),
                     entry.value("receivedMs", 0LL), entry.value("answeredMs", 0LL)});
    }
    return out;
  }

  std::size_t count(const char* method, const std::string& target) const {
    const auto all = requests();
    return std::count_if(all.begin(), all.end(), [&](const auto& request) { return is(request, method, target); });
  }

  std::optional<Json> run_script(const std::string& script) { return driver_.run_script(script); }

  // The draft room's stage on the main window's draft page, or "" while it does not show.
  std::string stage() {
    const auto found = run_script(
        "const shell = document.querySelector('.lv-shell');"
        "const room = document.querySelector('[data-testid=draft-room]');"
        "return shell && shell.dataset.section === 'draft' && room ? room.dataset.stage : '';");
    return found && found->is_string() ? found->get<std::string>() : std::string();
  }

  // Clicks the first element matching `selector`; false when there is none.
  bool click(const std::string& selector) {
    // dump() turns the selector into a quoted, escaped JavaScript string, so quotes inside it
    // cannot end the literal. A disabled element also gives false, which lets a caller retry until
    // it is enabled.
    const auto clicked = run_script("const found = document.querySelector(" + Json(selector).dump() +
                                    "); if (!found || found.disabled) return false; found.click(); return true;");
    return clicked && clicked->is_boolean() && clicked->get<bool>();
  }

  int count_in_page(const std::string& selector) {
    const auto found = run_script("return document.querySelectorAll(" + Json(selector).dump() + ").length;");
    // -1 marks a failed script, apart from 0 for no match.
    return found && found->is_number_integer() ? found->get<int>() : -1;
  }

  std::string diagnostics() { return driver_.diagnostics() + "\n" + describe(requests()); }

  // Members are destroyed from the last up, so driver_ and client_ go before the display and the
  // folder they use.
  testing_support::ScratchFolder home_;
  testing_support::PrivateDisplay display_{"1920x1080x24"};
  std::vector<std::string> environment_;
  std::unique_ptr<testing_support::Child> client_;
  testing_support::WebDriverSession driver_;
};

}  // namespace lv::app
