#pragma once
// A throw-away environment for one client-link test: a fresh temporary folder holding the Wine
// prefix (where lockfiles are looked for) and the per-user data folder, with the self-test
// switch off. Restores the variables it changed when it goes.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace lv::fakes {

class ClientEnvironment {
 public:
  ClientEnvironment();
  ~ClientEnvironment();
  ClientEnvironment(const ClientEnvironment&) = delete;
  ClientEnvironment& operator=(const ClientEnvironment&) = delete;

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path wine_prefix() const { return root_ / "wine"; }
  // LOCALAPPDATA/Lumenvault, where lcu-debug.log is written.
  std::filesystem::path data_folder() const { return root_ / "appdata" / "Lumenvault"; }
  std::string read_data_file(const std::string& name) const;

  void set(const char* name, const std::string& value);
  void unset(const char* name);

 private:
  void remember(const char* name);
  std::filesystem::path root_;
  std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace lv::fakes
