#pragma once
// A loopback stand-in for the game's static-data CDN: the version list and small item and champion
// documents of one version, in the CDN's public shapes, open to every origin. Records each path.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "fakes/tls/loopback_tls_server.h"

namespace lv::fakes {

class FakeStaticDataCdn {
 public:
  static constexpr const char* NEWEST_VERSION = "16.17.1";

  // Nothing when no loopback port can be bound.
  static std::unique_ptr<FakeStaticDataCdn> start();

  // "http://127.0.0.1:<port>", the form the program's CDN setting takes.
  std::string base() const;
  std::vector<std::string> requested_paths() const;

 private:
  FakeStaticDataCdn() = default;
  ScriptedReply answer(const SeenRequest& request);

  mutable std::mutex mutex_;
  std::vector<std::string> paths_;
  std::unique_ptr<LoopbackTlsServer> server_;
};

}  // namespace lv::fakes
