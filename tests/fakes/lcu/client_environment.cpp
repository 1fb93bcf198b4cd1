/*
 * Builds a private folder tree, points environment variables at it, and undoes both on
 * destruction. Every variable change goes through set or unset, which first record the old value
 * in saved_; the destructor replays that map and then deletes the tree.
 */
#include "fakes/lcu/client_environment.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace lv::fakes {

ClientEnvironment::ClientEnvironment() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/lv-lcu-XXXXXX";
  // mkdtemp overwrites the XXXXXX in place, so pattern holds the real path afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  root_ = pattern;
  std::filesystem::create_directories(wine_prefix());
  std::filesystem::create_directories(root_ / "appdata");
  set("WINEPREFIX", wine_prefix().string());
  set("LOCALAPPDATA", (root_ / "appdata").string());
  unset("LUMENVAULT_RELEASE_SMOKE");
}

ClientEnvironment::~ClientEnvironment() {
  for (const auto& [name, value] : saved_) {
    if (value) ::setenv(name.c_str(), value->c_str(), 1);
    else ::unsetenv(name.c_str());
  }
  std::error_code error;
  std::filesystem::remove_all(root_, error);
}

void ClientEnvironment::remember(const char* name) {
  // Only the first change is recorded, so after two set calls the value from before both is
  // restored; nullopt marks a variable that was unset.
  if (saved_.count(name) != 0) return;
  const char* value = std::getenv(name);
  saved_[name] = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

void ClientEnvironment::set(const char* name, const std::string& value) {
  remember(name);
  ::setenv(name, value.c_str(), 1);
}

void ClientEnvironment::unset(const char* name) {
  remember(name);
  ::unsetenv(name);
}

std::string ClientEnvironment::read_data_file(const std::string& name) const {
  std::ifstream in(data_folder() / name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace lv::fakes
