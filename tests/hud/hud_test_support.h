#pragma once
// A private per-user data folder for every test process, so that logs and the layout file of
// parallel tests never meet.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "hud/render/render_log.h"

namespace lv::hud::testing {

class TempDataFolder {
 public:
  TempDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lv-hud-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    setenv("LOCALAPPDATA", root_.c_str(), 1);
    forget_last_render_code();
  }
  ~TempDataFolder() {
    std::error_code error;
    std::filesystem::remove_all(root_, error);
  }
  std::filesystem::path data_folder() const { return std::filesystem::path(root_) / "Lumenvault"; }
  std::filesystem::path file(const char* name) const { return data_folder() / name; }

  std::vector<std::string> lines(const char* name) const {
    std::ifstream in(file(name));
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }

  std::string text(const char* name) const {
    std::ifstream in(file(name));
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
  }

 private:
  std::string root_;
};

// Lines of hud-debug.log written by the renderer, without their time stamps.
inline std::vector<std::string> renderer_lines(const TempDataFolder& folder) {
  std::vector<std::string> out;
  for (const auto& line : folder.lines("hud-debug.log")) {
    const auto at = line.find(" renderer: ");
    if (at != std::string::npos) out.push_back(line.substr(at + 11));
  }
  return out;
}

}  // namespace lv::hud::testing
