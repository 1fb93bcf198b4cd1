#pragma once
// A process named LeagueClientUx with the client's command-line options, for the process scan.
// Hold the CTest resource lock "lcu_client_process" while one runs.
#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lv::fakes {

class StandInClientProcess {
 public:
  // Copies the stand-in program to <folder>/<file_name> and runs it with `arguments`; argv[0] is
  // its path unless `argv0` says otherwise (Wine shows the Windows path there). Returns once
  // /proc shows it under its name; nothing on failure. With `run_as` it runs as that user (the
  // test must run as root) and the folder is opened to it.
  static std::unique_ptr<StandInClientProcess> start(const std::filesystem::path& folder,
                                                     const std::vector<std::string>& arguments,
                                                     const std::string& file_name = "LeagueClientUx",
                                                     const std::string& argv0 = "",
                                                     std::optional<uid_t> run_as = std::nullopt);
  ~StandInClientProcess();

  pid_t pid() const { return pid_; }
  const std::filesystem::path& executable() const { return executable_; }

 private:
  StandInClientProcess(pid_t pid, std::filesystem::path executable) : pid_(pid), executable_(std::move(executable)) {}
  pid_t pid_;
  std::filesystem::path executable_;
};

}  // namespace lv::fakes
