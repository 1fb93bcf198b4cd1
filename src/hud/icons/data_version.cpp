#include "hud/icons/data_version.h"

#include <nlohmann/json.hpp>

#include <thread>

#include "hud/icons/icon_download.h"
#include "hud/icons/icon_sources.h"

namespace lv::hud {
namespace {

std::atomic<bool> fetch_running{false};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

void run_version_thread() {
  try {
    fetch_data_version();
  } catch (...) {
    // Out of memory on this thread: the version stays absent for the run.
  }
  fetch_running.store(false);
}

}  // namespace

std::optional<std::string> first_listed_version(std::string_view body) {
  const nlohmann::json list = nlohmann::json::parse(body, nullptr, false);
  if (!list.is_array() || list.empty() || !list.front().is_string()) return std::nullopt;
  std::string version = list.front().get<std::string>();
  if (!is_dotted_version(version)) return std::nullopt;
  return version;
}

Locked<std::optional<std::string>>& DATA_VERSION() {
  static Locked<std::optional<std::string>> version;
  return version;
}

// One to four digits, then one to three groups of a dot and one to six digits.
bool is_dotted_version(std::string_view text) {
  std::size_t at = 0;
  const auto digits = [&](std::size_t most) {
    const std::size_t start = at;
    while (at < text.size() && is_digit(text[at]) && at - start < most) ++at;
    return at > start && (at == text.size() || !is_digit(text[at]));
  };
  if (!digits(4)) return false;
  int groups = 0;
  while (at < text.size()) {
    if (text[at] != '.' || ++groups > 3) return false;
    ++at;
    if (!digits(6)) return false;
  }
  return groups >= 1;
}

std::optional<std::string> data_version() {
  if (auto stored = DATA_VERSION().lock(); stored && **stored) return **stored;
  if (!DATA_VERSION_REQUESTED.exchange(true)) {
    fetch_running.store(true);
    try {
      std::thread(run_version_thread).detach();
    } catch (...) {
      // No thread: the version stays absent for this run, and no second thread is tried.
      fetch_running.store(false);
    }
  }
  return std::nullopt;
}

void fetch_data_version() {
  const auto body = http_get_blocking(versions_list_url());
  if (!body) return;
  auto version = first_listed_version(std::string_view(reinterpret_cast<const char*>(body->data()), body->size()));
  if (!version) return;
  if (auto stored = DATA_VERSION().lock()) **stored = std::move(version);
}

bool data_version_fetch_running() { return fetch_running.load(); }

}  // namespace lv::hud
