#pragma once
// A virtual X server of the test's own, so no other suite's window can take the focus or show up
// in a screenshot meanwhile.
#include <signal.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "app/child_process.h"
#include "support/eventually.h"

namespace lv::testing_support {

class PrivateDisplay {
 public:
  // `screen` is Xvfb's WIDTHxHEIGHTxDEPTH; `extra` more server arguments.
  explicit PrivateDisplay(const std::string& screen = "1280x800x24", const std::vector<std::string>& extra = {}) {
    // Servers started at the same instant can race for one display number's lock, and the loser
    // ends without naming a display: a new server then picks the next free number.
    for (int attempt = 0; attempt < kAttempts && name_.empty(); ++attempt) {
      server_.reset();
      server_.emplace("/usr/bin/Xvfb", arguments(screen, extra), environment_with({}));
      eventually(
          [&] {
            const std::string& out = server_->so_far().out;
            if (out.find('\n') == std::string::npos) return !server_->running();
            name_ = ":" + out.substr(0, out.find('\n'));
            return true;
          },
          // Only a server that never starts reaches this; a busy machine can take a while to start it.
          std::chrono::seconds(60));
      if (name_.empty()) {
        // The server's usage text comes before its reason: the end is what explains.
        const std::string said = server_->wait(std::chrono::seconds(1)).err;
        failures_ += said.substr(said.size() > 300 ? said.size() - 300 : 0) + "\n";
      }
    }
  }
  // Ended with SIGTERM so the server removes its lock file and socket.
  ~PrivateDisplay() {
    if (server_->running()) ::kill(server_->pid(), SIGTERM);
    server_->wait(std::chrono::seconds(5));
  }
  // Empty when no server started; `failures()` then holds what the servers said.
  const std::string& name() const { return name_; }
  const std::string& failures() const { return failures_; }

 private:
  // -noreset: the server stays as it is when its last client leaves. A reset recreates a socket
  // file that another server of the same number (a test in namespaces of its own) removed, and
  // Xvfb then never reads the next client: a restarted program or tool hangs in XOpenDisplay.
  static std::vector<std::string> arguments(const std::string& screen, const std::vector<std::string>& extra) {
    std::vector<std::string> all{"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
    all.insert(all.end(), extra.begin(), extra.end());
    return all;
  }

  static constexpr int kAttempts = 3;
  std::optional<Child> server_;
  std::string name_;
  std::string failures_;
};

}  // namespace lv::testing_support
