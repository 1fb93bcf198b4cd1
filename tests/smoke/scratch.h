/*
 * Gives tests a private folder and lets them change environment variables without leaking into the
 * next test. Both classes do their undoing in the destructor, so a test that returns early still
 * cleans up.
 */
#pragma once
// A fresh folder per test, removed afterwards, and environment changes undone at the end.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lv::testing_support {

class ScratchFolder {
 public:
  ScratchFolder() {
    const char* base = std::getenv("TMPDIR");
    // mkdtemp rewrites the six X characters in place, so it needs this writable string, which then
    // holds the real folder name.
    std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/lv-test-XXXXXX";
    path_ = ::mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern) : std::filesystem::path();
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class EnvOverride {
 public:
  ~EnvOverride() {
    // Undone newest first, so a name set twice ends on its oldest saved value, the one from before
    // the first change.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second) ::setenv(it->first.c_str(), it->second->c_str(), 1);
      else ::unsetenv(it->first.c_str());
    }
  }
  void set(const std::string& name, const std::string& value) {
    remember(name);
    ::setenv(name.c_str(), value.c_str(), 1);
  }
  void unset(const std::string& name) {
    remember(name);
    ::unsetenv(name.c_str());
  }

 private:
  void remember(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace lv::testing_support
