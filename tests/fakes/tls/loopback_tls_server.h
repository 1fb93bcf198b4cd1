#pragma once
// A small HTTPS/1.1 server on 127.0.0.1 for fake peers (the League client, the game's live
// endpoint). It presents a self-signed certificate made when it starts, answers each request with
// whatever the handler scripts, and can also hang, answer slowly or drop the connection so that
// time-outs and broken peers can be tested for real.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace lv::fakes {

struct TlsCertificate {
  std::string certificate_pem;
  std::string private_key_pem;
};

// A fresh P-256 key and a certificate for CN=127.0.0.1 (with IP SAN), valid for a day.
// Empty texts when OpenSSL fails.
TlsCertificate make_self_signed_certificate();

struct SeenRequest {
  std::string method;
  std::string target;  // path and query, as sent
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;

  std::string header(const std::string& lower_case_name) const {
    auto found = headers.find(lower_case_name);
    return found == headers.end() ? std::string() : found->second;
  }
};

struct ScriptedReply {
  enum class Kind {
    respond,  // send the status and body (after `delay`)
    hang,     // read the request, never answer until the server stops
    drop,     // read the request, close the connection without a word
  };
  Kind kind = Kind::respond;
  int status = 200;
  std::string body;
  std::string content_type = "application/json";
  std::vector<std::pair<std::string, std::string>> headers;  // sent as they are (Location, ...)
  std::chrono::milliseconds delay{0};

  static ScriptedReply answer(int status, std::string body, std::chrono::milliseconds delay = {}) {
    ScriptedReply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.delay = delay;
    return reply;
  }
  static ScriptedReply hanging() {
    ScriptedReply reply;
    reply.kind = Kind::hang;
    return reply;
  }
  static ScriptedReply dropped() {
    ScriptedReply reply;
    reply.kind = Kind::drop;
    return reply;
  }
};

using RequestHandler = std::function<ScriptedReply(const SeenRequest&)>;

class LoopbackTlsServer {
 public:
  // Port 0 picks a free port. Nothing when the port cannot be bound or TLS cannot be set up.
  static std::unique_ptr<LoopbackTlsServer> start(RequestHandler handler, std::uint16_t port = 0);
  // The same server speaking plain HTTP, for peers a web view must reach without trusting a
  // certificate of ours (the static-data CDN's stand-in).
  static std::unique_ptr<LoopbackTlsServer> start_plain(RequestHandler handler, std::uint16_t port = 0);
  ~LoopbackTlsServer();
  LoopbackTlsServer(const LoopbackTlsServer&) = delete;
  LoopbackTlsServer& operator=(const LoopbackTlsServer&) = delete;

  std::uint16_t port() const;
  // The certificate it presents, PEM; empty for a plain server. A client that trusts it as its
  // CA file verifies the server for real.
  const std::string& certificate_pem() const;
  // TCP connections accepted so far: tells a client that reuses connections from one that
  // does not.
  std::size_t connections_accepted() const;
  // Closes the listener and every open connection, releasing hung requests. Idempotent.
  void stop();

  struct State;

 private:
  explicit LoopbackTlsServer(std::unique_ptr<State> state);
  static std::unique_ptr<LoopbackTlsServer> start_with(RequestHandler handler, std::uint16_t port, bool tls);
  static bool set_up_tls(State& state);
  static std::unique_ptr<LoopbackTlsServer> listen_on(std::unique_ptr<State> state, std::uint16_t port);
  std::unique_ptr<State> state_;
};

}  // namespace lv::fakes
