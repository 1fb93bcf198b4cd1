/*
 * Serves scripted HTTP/1.1 replies on loopback, with one thread accepting connections and one more
 * for each connection. A connection thread does the TLS handshake if there is a context, then
 * loops: read a request, call the handler, act on the reply. The handler therefore runs on several
 * threads at once and must do its own locking. All threads share one State, which outlives them
 * because stop() joins them before it is destroyed. Stopping sets a flag, ends the accept thread,
 * then wakes connection threads from blocked reads and timed waits.
 */
#include "fakes/tls/loopback_tls_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <random>
#include <set>
#include <thread>
#include <vector>

namespace lv::fakes {
namespace {

// Makes an OpenSSL free function a unique_ptr deleter, so early returns release what was created
// so far.
template <class T, void (*Free)(T*)>
struct Freer {
  void operator()(T* p) const { Free(p); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Freer<EVP_PKEY, EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Freer<X509, X509_free>>;
using BioPtr = std::unique_ptr<BIO, Freer<BIO, BIO_free_all>>;
using ContextPtr = std::unique_ptr<SSL_CTX, Freer<SSL_CTX, SSL_CTX_free>>;
using SslPtr = std::unique_ptr<SSL, Freer<SSL, SSL_free>>;

std::string bio_text(BIO* bio) {
  char* data = nullptr;
  // The pointer refers to the BIO's own memory, so the text is copied before the BIO is freed.
  const long size = BIO_get_mem_data(bio, &data);
  return size > 0 ? std::string(data, static_cast<std::size_t>(size)) : std::string();
}

const char* reason_phrase(int status) {
  switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
  }
}

// One accepted connection: through TLS, or plain when the server speaks plain HTTP.
struct Channel {
  // Null selects the plain path. The channel owns neither the SSL object nor the socket; serve()
  // releases both.
  SSL* ssl = nullptr;
  int socket = -1;

  // Both paths return a positive count for data and zero or less for an end or error, so callers
  // need only test n <= 0.
  long read(char* into, std::size_t size) const {
    if (ssl) return SSL_read(ssl, into, static_cast<int>(size));
    return ::recv(socket, into, size, 0);
  }
  long write(const char* from, std::size_t size) const {
    if (ssl) return SSL_write(ssl, from, static_cast<int>(size));
    // The flag stops SIGPIPE on the plain path. SSL_write has no such flag and relies on the
    // signal being ignored in start_with.
    return ::send(socket, from, size, MSG_NOSIGNAL);
  }
};

// A write may take only part of the bytes: if 4 of 10 are accepted, the next call starts at offset
// 4 with 6 left.
bool write_all(const Channel& channel, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const long n = channel.write(bytes.data() + sent, bytes.size() - sent);
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

TlsCertificate make_self_signed_certificate() {
  KeyPtr key(EVP_EC_gen("P-256"));
  CertPtr cert(X509_new());
  if (!key || !cert) return {};
  // X.509 versions count from zero, so 2 means version 3, which extensions require.
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), static_cast<long>(std::random_device{}() & 0x7fffffff));
  // Starts an hour in the past, so a slightly slow client clock does not see the certificate as
  // not yet valid.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 86400);
  X509_set_pubkey(cert.get(), key.get());
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Issuer equal to subject makes it self-issued. The name is copied, so the CN must be in place
  // first.
  X509_set_issuer_name(cert.get(), name);
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, cert.get(), cert.get(), nullptr, nullptr, 0);
  // Clients that check an IP address look for it here, not in the CN. X509_add_ext stores a copy,
  // so this one is freed.
  if (X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1")) {
    X509_add_ext(cert.get(), san, -1);
    X509_EXTENSION_free(san);
  }
  // The signature covers the fields set above, so it comes after them.
  if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0) return {};

  BioPtr cert_bio(BIO_new(BIO_s_mem()));
  BioPtr key_bio(BIO_new(BIO_s_mem()));
  if (!cert_bio || !key_bio) return {};
  PEM_write_bio_X509(cert_bio.get(), cert.get());
  PEM_write_bio_PrivateKey(key_bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  return {bio_text(cert_bio.get()), bio_text(key_bio.get())};
}

struct LoopbackTlsServer::State {
  RequestHandler handler;
  ContextPtr context;
  std::string certificate_pem;
  int listener = -1;
  std::uint16_t port = 0;
  std::atomic<bool> stopping{false};
  std::atomic<std::size_t> accepted{0};
  std::thread accept_thread;

  // Guards open_sockets and connection_threads, and is the mutex that waits on `released` use.
  std::mutex mutex;
  std::condition_variable released;
  std::set<int> open_sockets;
  std::vector<std::thread> connection_threads;

  void accept_loop() {
    while (!stopping) {
      pollfd poller{listener, POLLIN, 0};
      // The 50 ms limit lets the loop notice `stopping` even when nobody connects; a bare accept
      // would block.
      if (::poll(&poller, 1, 50) <= 0) continue;
      const int socket = ::accept(listener, nullptr, nullptr);
      if (socket < 0) continue;
      ++accepted;
      std::lock_guard<std::mutex> lock(mutex);
      // The flag may have been set since the loop tested it; such a connection is closed unserved.
      if (stopping) {
        ::close(socket);
        break;
      }
      // Registered before its thread starts, so stop() can interrupt even a handshake that is
      // waiting for the client.
      open_sockets.insert(socket);
      connection_threads.emplace_back([this, socket] { serve(socket); });
    }
  }

  // Waits up to `duration`, or until the server stops; true when it stopped.
  bool wait_or_stop(std::chrono::milliseconds duration) {
    std::unique_lock<std::mutex> lock(mutex);
    return released.wait_for(lock, duration, [this] { return stopping.load(); });
  }

  void serve(int socket) {
    SslPtr ssl(context ? SSL_new(context.get()) : nullptr);
    const bool ready = !context || (ssl && SSL_set_fd(ssl.get(), socket) == 1 && SSL_accept(ssl.get()) == 1);
    if (ready) {
      const Channel channel{ssl.get(), socket};
      // Outlives each request: bytes read past the end of one are the start of the next on the
      // same connection.
      std::string buffer;
      while (!stopping) {
        SeenRequest request;
        if (!read_request(channel, buffer, request)) break;
        const ScriptedReply reply = handler(request);
        if (reply.kind == ScriptedReply::Kind::drop) break;
        if (reply.kind == ScriptedReply::Kind::hang) {
          wait_or_stop(std::chrono::hours(1));
          break;
        }
        // A stop during the delay ends the connection without sending the reply.
        if (reply.delay.count() > 0 && wait_or_stop(reply.delay)) break;
        if (!write_all(channel, format_reply(reply))) break;
        if (request.header("connection") == "close") break;
      }
    }
    {
      std::lock_guard<std::mutex> lock(mutex);
      // Removed before the close, because the system may reuse the number and stop() would then
      // shut down an unrelated socket.
      open_sockets.erase(socket);
    }
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
  }

  static std::string format_reply(const ScriptedReply& reply) {
    // These statuses carry no body, so a 204 ends after its headers even if the script gave it
    // one.
    const bool bodyless = reply.status == 204 || reply.status == 304 || reply.status < 200;
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + reason_phrase(reply.status) + "\r\n";
    for (const auto& [name, value] : reply.headers) out += name + ": " + value + "\r\n";
    if (!bodyless) {
      if (!reply.content_type.empty()) out += "Content-Type: " + reply.content_type + "\r\n";
      // The connection stays open, so the client needs the length to know where the body ends.
      out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    }
    out += "\r\n";
    if (!bodyless) out += reply.body;
    return out;
  }

  static bool read_more(const Channel& channel, std::string& buffer) {
    char chunk[16384];
    const long n = channel.read(chunk, sizeof chunk);
    if (n <= 0) return false;
    buffer.append(chunk, static_cast<std::size_t>(n));
    return true;
  }

  // Fills `request` from the buffer, reading more as needed. False when the connection ends early,
  // the headers grow too long or the request line lacks two spaces.
  static bool read_request(const Channel& channel, std::string& buffer, SeenRequest& request) {
    std::size_t header_end;
    while ((header_end = buffer.find("\r\n\r\n")) == std::string::npos) {
      // The 1 MiB limit is tested before each read, so the buffer can pass it by at most one
      // chunk.
      if (buffer.size() > 1 << 20 || !read_more(channel, buffer)) return false;
    }
    const std::string head = buffer.substr(0, header_end);
    buffer.erase(0, header_end + 4);

    std::size_t line_end = head.find("\r\n");
    const std::string request_line = head.substr(0, line_end);
    const std::size_t first_space = request_line.find(' ');
    const std::size_t second_space = request_line.find(' ', first_space + 1);
    if (first_space == std::string::npos || second_space == std::string::npos) return false;
    request.method = request_line.substr(0, first_space);
    // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the target has 6 - 3 - 1 = 2 characters.
    request.target = request_line.substr(first_space + 1, second_space - first_space - 1);

    while (line_end != std::string::npos) {
      const std::size_t start = line_end + 2;
      line_end = head.find("\r\n", start);
      const std::string line = head.substr(start, line_end == std::string::npos ? std::string::npos : line_end - start);
      const std::size_t colon = line.find(':');
      if (colon == std::string::npos) continue;
      std::string name = line.substr(0, colon);
      std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
      std::string value = line.substr(colon + 1);
      value.erase(0, value.find_first_not_of(" \t"));
      // A repeated header keeps its last value.
      request.headers[name] = value;
    }

    // Without a Content-Length header the body is taken as empty.
    std::size_t length = 0;
    if (auto found = request.headers.find("content-length"); found != request.headers.end()) {
      length = static_cast<std::size_t>(std::stoull(found->second));
    }
    while (buffer.size() < length) {
      if (!read_more(channel, buffer)) return false;
    }
    request.body = buffer.substr(0, length);
    buffer.erase(0, length);
    return true;
  }
};

LoopbackTlsServer::LoopbackTlsServer(std::unique_ptr<State> state) : state_(std::move(state)) {}

std::unique_ptr<LoopbackTlsServer> LoopbackTlsServer::start(RequestHandler handler, std::uint16_t port) {
  return start_with(std::move(handler), port, true);
}

std::unique_ptr<LoopbackTlsServer> LoopbackTlsServer::start_plain(RequestHandler handler, std::uint16_t port) {
  return start_with(std::move(handler), port, false);
}

std::unique_ptr<LoopbackTlsServer> LoopbackTlsServer::start_with(RequestHandler handler, std::uint16_t port,
                                                                 bool tls) {
  // A client that hangs up mid-answer must not kill the test process.
  std::signal(SIGPIPE, SIG_IGN);
  auto state = std::make_unique<State>();
  state->handler = std::move(handler);
  if (tls && !set_up_tls(*state)) return nullptr;
  return listen_on(std::move(state), port);
}

bool LoopbackTlsServer::set_up_tls(State& state) {
  const TlsCertificate certificate = make_self_signed_certificate();
  if (certificate.certificate_pem.empty()) return false;
  state.certificate_pem = certificate.certificate_pem;
  state.context.reset(SSL_CTX_new(TLS_server_method()));
  if (!state.context) return false;
  BioPtr cert_bio(BIO_new_mem_buf(certificate.certificate_pem.data(), static_cast<int>(certificate.certificate_pem.size())));
  BioPtr key_bio(BIO_new_mem_buf(certificate.private_key_pem.data(), static_cast<int>(certificate.private_key_pem.size())));
  CertPtr cert(PEM_read_bio_X509(cert_bio.get(), nullptr, nullptr, nullptr));
  KeyPtr key(PEM_read_bio_PrivateKey(key_bio.get(), nullptr, nullptr, nullptr));
  // The context takes its own references, so the local certificate and key can be freed on return.
  return cert && key && SSL_CTX_use_certificate(state.context.get(), cert.get()) == 1 &&
         SSL_CTX_use_PrivateKey(state.context.get(), key.get()) == 1;
}

std::unique_ptr<LoopbackTlsServer> LoopbackTlsServer::listen_on(std::unique_ptr<State> state, std::uint16_t port) {
  state->listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (state->listener < 0) return nullptr;
  // Lets a fixed port be bound again while connections from an earlier server linger in TIME_WAIT.
  const int on = 1;
  ::setsockopt(state->listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(state->listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(state->listener, 64) != 0) {
    ::close(state->listener);
    return nullptr;
  }
  // With port 0 the system chooses the number, so it is read back from the socket.
  socklen_t length = sizeof address;
  ::getsockname(state->listener, reinterpret_cast<sockaddr*>(&address), &length);
  state->port = ntohs(address.sin_port);

  // The State stays at the same heap address when its unique_ptr moves, so the thread's pointer
  // remains valid.
  State* raw = state.get();
  state->accept_thread = std::thread([raw] { raw->accept_loop(); });
  return std::unique_ptr<LoopbackTlsServer>(new LoopbackTlsServer(std::move(state)));
}

LoopbackTlsServer::~LoopbackTlsServer() { stop(); }

std::uint16_t LoopbackTlsServer::port() const { return state_->port; }

const std::string& LoopbackTlsServer::certificate_pem() const { return state_->certificate_pem; }

std::size_t LoopbackTlsServer::connections_accepted() const { return state_->accepted; }

void LoopbackTlsServer::stop() {
  // exchange returns the previous value, so only the first call does the teardown.
  if (state_->stopping.exchange(true)) return;
  // Joined first: afterwards no connection can be added, and nothing is polling the listener when
  // it closes.
  if (state_->accept_thread.joinable()) state_->accept_thread.join();
  ::close(state_->listener);
  std::vector<std::thread> threads;
  {
    std::lock_guard<std::mutex> lock(state_->mutex);
    // Only shuts down, which wakes blocked reads; each serve() closes its own socket.
    for (const int socket : state_->open_sockets) ::shutdown(socket, SHUT_RDWR);
    // Taken out so the joins run without the mutex, which every serve() needs in order to finish.
    threads.swap(state_->connection_threads);
  }
  // The flag was set before the mutex was taken, so a waiter has either seen it or is asleep and
  // gets this wake-up.
  state_->released.notify_all();
  for (auto& thread : threads) thread.join();
}

}  // namespace lv::fakes
