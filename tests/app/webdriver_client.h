#pragma once
// A W3C WebDriver client for the real shell: WebKitGTK's driver starts the program with --automation
// on the test's own X display, and the test speaks WebDriver to it over HTTP.
#include <curl/curl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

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

}  // namespace lv::testing_support
