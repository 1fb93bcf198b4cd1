#pragma once
// A W3C WebDriver client for the real shell: WebKitGTK's driver starts the program with --automation
// on the test's own X display, and the test speaks WebDriver to it over HTTP.
#include <curl/curl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/child_process.h"
#include "app/private_display.h"

namespace lv::testing_support {

constexpr const char* WEBDRIVER_PROGRAM = "/usr/bin/WebKitWebDriver";
constexpr const char* WEBDRIVER_ELEMENT_KEY = "element-6066-11e4-a52e-4f735466cecf";

inline int free_loopback_port() {
  const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(probe);
  return ntohs(address.sin_port);
}

inline size_t collect_answer(char* data, size_t size, size_t count, void* sink) {
  static_cast<std::string*>(sink)->append(data, size * count);
  return size * count;
}

// One WebDriver command: the answer's "value", or nothing when the request failed (the error then
// lands in `last_error`).
class WebDriverClient {
 public:
  explicit WebDriverClient(int port) : base_("http://127.0.0.1:" + std::to_string(port)) {}

  std::optional<nlohmann::json> call(const std::string& method, const std::string& path,
                                     const nlohmann::json& body = nullptr) {
    CURL* curl = curl_easy_init();
    std::string answer;
    const std::string url = base_ + path;
    const std::string sent = body.is_null() ? std::string() : body.dump();
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 120L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (method != "GET") curl_easy_setopt(curl, CURLOPT_POSTFIELDS, sent.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect_answer);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer);
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    if (code != CURLE_OK) {
      last_error = method + " " + path + ": " + curl_easy_strerror(code);
      return std::nullopt;
    }
    nlohmann::json parsed = nlohmann::json::parse(answer, nullptr, false);
    if (status != 200 || parsed.is_discarded() || !parsed.contains("value")) {
      last_error = method + " " + path + ": HTTP " + std::to_string(status) + " " + answer;
      return std::nullopt;
    }
    return parsed["value"];
  }

  std::string last_error;

 private:
  std::string base_;
};

// The real program of this build: the tests live in <build>/tests/app, the program in <build>/src/app.
inline std::filesystem::path lumenvault_program() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path() / "src" / "app" /
         "lumenvault";
}

// One WebDriver session on the real program: the driver is started with `environment` and starts the
// program with --automation. Commands go to the main window; ending the session ends the program.
class WebDriverSession {
 public:
  // False when the driver did not come up or no session could be opened; diagnostics() says why.
  // `capabilities` join the session's required ones (acceptInsecureCerts, ...).
  bool open(const std::vector<std::string>& environment, const std::filesystem::path& program = lumenvault_program(),
            const nlohmann::json& capabilities = nlohmann::json::object()) {
    using namespace std::chrono_literals;
    const int port = free_loopback_port();
    driver_ = std::make_unique<Child>(WEBDRIVER_PROGRAM, std::vector<std::string>{"--port=" + std::to_string(port)},
                                      environment);
    client_ = std::make_unique<WebDriverClient>(port);
    const bool ready = eventually(
        [&] {
          const auto status = client_->call("GET", "/status");
          return status && status->value("ready", false);
        },
        20s);
    if (!ready) return false;
    nlohmann::json always_match = capabilities;
    always_match["webkitgtk:browserOptions"] = {{"binary", program.string()},
                                                {"args", nlohmann::json::array({"--automation"})}};
    const auto session = client_->call("POST", "/session", {{"capabilities", {{"alwaysMatch", always_match}}}});
    if (!session || !session->is_object()) return false;
    id_ = session->value("sessionId", "");
    return !id_.empty();
  }

  // The driver answers "no such window" for a window it could not close itself, so the answer is
  // not checked.
  void close() {
    if (client_ && !id_.empty()) client_->call("DELETE", "/session/" + id_);
    id_.clear();
  }
  ~WebDriverSession() { close(); }

  // A command on this session, `path` relative to it.
  std::optional<nlohmann::json> call(const std::string& method, const std::string& path,
                                     const nlohmann::json& body = nullptr) {
    if (!client_) return std::nullopt;
    return client_->call(method, "/session/" + id_ + path, body);
  }
  // Runs a script in the current window and answers what it returned.
  std::optional<nlohmann::json> run_script(const std::string& script,
                                           const nlohmann::json& arguments = nlohmann::json::array()) {
    return call("POST", "/execute/sync", {{"script", script}, {"args", arguments}});
  }
  std::optional<nlohmann::json> run_async(const std::string& script,
                                          const nlohmann::json& arguments = nlohmann::json::array()) {
    return call("POST", "/execute/async", {{"script", script}, {"args", arguments}});
  }

  // Calls a native command from the main window's page: the answer as JSON text, "failed: <error>"
  // when the command failed, or the driver's error.
  std::string invoke(const std::string& command, const nlohmann::json& arguments = nlohmann::json::object()) {
    const auto answer = run_async(
        "const done = arguments[arguments.length - 1];"
        "window.__LUMENVAULT__.invoke(arguments[0], arguments[1]).then((value) => done(JSON.stringify(value ?? null)),"
        " (error) => done('failed: ' + String((error && error.message) || error)));",
        nlohmann::json::array({command, arguments}));
    return answer && answer->is_string() ? answer->get<std::string>() : last_error();
  }

  std::string last_error() const { return client_ ? client_->last_error : std::string(); }
  // The last failed command and what the driver and the program printed so far.
  std::string diagnostics() { return last_error() + "\n" + (driver_ ? driver_->so_far().err : ""); }

 private:
  std::unique_ptr<Child> driver_;
  std::unique_ptr<WebDriverClient> client_;
  std::string id_;
};

}  // namespace lv::testing_support
