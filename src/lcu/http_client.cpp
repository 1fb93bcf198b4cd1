#include "lcu/http_client.h"

#include <curl/curl.h>
#include <pthread.h>
#include <signal.h>

#include <asio/associated_executor.hpp>
#include <asio/async_result.hpp>
#include <asio/post.hpp>
#include <asio/use_awaitable.hpp>
#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "diag/debug_log.h"
#include "lcu/testing.h"

namespace lv::lcu {
namespace {

constexpr const char* BUILD_FAILURE = "failed to build LCU http client";

struct EasyDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct ListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct MultiDeleter {
  void operator()(CURLM* handle) const { curl_multi_cleanup(handle); }
};

using Completion = std::function<void(Result<HttpResponse>)>;

// What one request needs until it ends. The curl handle keeps raw pointers to the header list and
// to the Transfer itself, so a Transfer stays at one heap address and only its unique_ptr moves
// between owners.
struct Transfer {
  std::unique_ptr<CURL, EasyDeleter> easy;
  std::unique_ptr<curl_slist, ListDeleter> headers;
  std::string response;
  std::size_t body_limit = LCU_ANSWER_MAX_BYTES;
  bool too_large = false;
  Completion done;
};

// A peer on loopback could stream without end inside the time-outs; past the limit the transfer
// stops and counts as no answer.
std::size_t collect_body(char* data, std::size_t size, std::size_t count, void* target) {
  auto* transfer = static_cast<Transfer*>(target);
  const std::size_t length = size * count;
  // The subtraction can't wrap, because response never grows past body_limit. With a limit of 10
  // and 8 bytes stored, a chunk of 2 still fits and a chunk of 3 stops the transfer.
  if (length > transfer->body_limit - transfer->response.size()) {
    // Returning less than length makes curl end the transfer with a write error; the flag keeps
    // the real cause for finish_done.
    transfer->too_large = true;
    return 0;
  }
  transfer->response.append(data, length);
  return length;
}

// Atomic because the testing functions may set these while requests are prepared on another
// thread. The limits are read once for each transfer, so a change reaches only transfers prepared
// later.
std::atomic<bool> fail_next_build{false};
std::atomic<std::size_t> answer_body_limit{LCU_ANSWER_MAX_BYTES};
std::atomic<long> connect_limit_ms{static_cast<long>(LCU_CONNECT_TIMEOUT.count())};
std::atomic<long> request_limit_ms{static_cast<long>(LCU_REQUEST_TIMEOUT.count())};

// The leading slash keeps the path from running into the port: port 80 with path "80/x" would
// otherwise read as :8080/x. Spaces and control characters, line breaks among them, are refused
// because the path becomes part of the request line.
bool path_is_sendable(std::string_view path) {
  if (path.empty() || path.front() != '/') return false;
  // Read as unsigned so that bytes from 0x80 up, as in UTF-8 text, don't compare as negative and
  // get refused.
  for (const unsigned char c : path) {
    if (c <= 0x20 || c == 0x7f) return false;
  }
  return true;
}

const char* method_name(HttpMethod method) {
  switch (method) {
    case HttpMethod::get: return "GET";
    case HttpMethod::put: return "PUT";
    case HttpMethod::post: return "POST";
    case HttpMethod::patch: return "PATCH";
    case HttpMethod::del: return "DELETE";
  }
  return "GET";
}

// Sets up one easy handle; every option here is part of the loopback-only contract.
Result<std::unique_ptr<Transfer>> prepare_transfer(const HttpRequest& request) {
  auto transfer = std::make_unique<Transfer>();
  transfer->easy.reset(curl_easy_init());
  CURL* easy = transfer->easy.get();
  if (easy == nullptr) return fail("could not create a request handle");

  // The port goes in as text, so it must have passed is_valid_lcu_port, which lcu_http_send checks
  // first. curl copies the URL, so this local string may go away after the call.
  const std::string url = "https://127.0.0.1:" + request.port + request.path;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
#if CURL_AT_LEAST_VERSION(7, 85, 0)
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
#else
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTPS));
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS, static_cast<long>(CURLPROTO_HTTPS));
#endif
  // A redirect comes back to the caller as its 3xx status and is not followed.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  // An empty proxy turns off the *_proxy environment variables for this handle.
  curl_easy_setopt(easy, CURLOPT_PROXY, "");
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, connect_limit_ms.load());
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, request_limit_ms.load());
  // The League client and the game present self-signed certificates on 127.0.0.1.
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 0L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 0L);
  // Keeps curl from using signals for time-outs, which would not suit a process with several
  // threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_VERBOSE, 0L);
  if (request.password) {
    curl_easy_setopt(easy, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
    curl_easy_setopt(easy, CURLOPT_USERNAME, "riot");
    curl_easy_setopt(easy, CURLOPT_PASSWORD, request.password->c_str());
  }

  // A header name with nothing after the colon removes the header curl would add by itself.
  // Without Expect, a larger body is sent at once instead of waiting for a 100 Continue.
  curl_slist* headers = curl_slist_append(nullptr, "Expect:");
  if (request.json_body) {
    headers = curl_slist_append(headers, "Content-Type: application/json");
  } else if (request.method != HttpMethod::get && request.method != HttpMethod::del) {
    // A body-less POST/PUT/PATCH would otherwise carry curl's form content type.
    headers = curl_slist_append(headers, "Content-Type:");
  }
  if (headers == nullptr) return fail("could not build request headers");
  // curl keeps the pointer and doesn't copy the list, so the Transfer owns it for as long as the
  // request runs.
  transfer->headers.reset(headers);
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);

  // This option changes only the method word; whether a body goes out is decided by the post field
  // options below.
  if (request.method != HttpMethod::get) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method_name(request.method));
  if (request.json_body || request.method == HttpMethod::post || request.method == HttpMethod::put ||
      request.method == HttpMethod::patch) {
    // POST, PUT and PATCH without JSON send an empty body of length 0. The size must be set before
    // COPYPOSTFIELDS, which copies that many bytes, so the local string isn't needed afterwards.
    const std::string body = request.json_body.value_or(std::string());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
  }

  transfer->body_limit = answer_body_limit.load();
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect_body);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  return transfer;
}

// The shared client: one curl multi handle (its connection cache is what keeps connections alive
// between requests) driven by one thread of its own.
class LcuHttpClient {
 public:
  static LcuHttpClient* create() {
    // The exchange clears the test flag as it reads it, so one request for failure spoils one
    // build.
    if (fail_next_build.exchange(false)) return nullptr;
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return nullptr;
    std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!multi) return nullptr;
    auto* client = new LcuHttpClient(std::move(multi));
    // Started only once the constructor is done, because run uses the multi handle and the queue
    // at once.
    client->thread_ = std::thread([client] { client->run(); });
    // The client lives as long as the process; its thread is never joined.
    client->thread_.detach();
    return client;
  }

  void submit(std::unique_ptr<Transfer> transfer) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      pending_.push_back(std::move(transfer));
    }
    // Waking is a multi call curl allows from another thread. Without it, a new request could sit
    // in the queue until the poll in run returns, up to 1000 ms later.
    curl_multi_wakeup(multi_.get());
  }

 private:
  explicit LcuHttpClient(std::unique_ptr<CURLM, MultiDeleter> multi) : multi_(std::move(multi)) {}

  void start_pending() {
    std::vector<std::unique_ptr<Transfer>> starting;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // The swap empties the queue in one step, so the lock isn't held while curl works or
      // callbacks run.
      starting.swap(pending_);
    }
    for (auto& transfer : starting) {
      CURL* easy = transfer->easy.get();
      if (curl_multi_add_handle(multi_.get(), easy) != CURLM_OK) {
        // A transfer that can't start must still be answered, or the coroutine awaiting it would
        // never resume.
        transfer->done(fail("could not start the request"));
        continue;
      }
      // Keyed by the handle, since that is what curl names when a transfer ends.
      active_.emplace(easy, std::move(transfer));
    }
  }

  void finish_done() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      // Handle and result are read before the removal below, which makes the message invalid.
      CURL* easy = message->easy_handle;
      const CURLcode code = message->data.result;
      curl_multi_remove_handle(multi_.get(), easy);
      auto found = active_.find(easy);
      if (found == active_.end()) continue;
      std::unique_ptr<Transfer> transfer = std::move(found->second);
      active_.erase(found);
      // Tested before code, which would otherwise report curl's write error in place of the size
      // limit.
      if (transfer->too_large) {
        transfer->done(fail("the answer is larger than " + std::to_string(transfer->body_limit) + " bytes"));
        continue;
      }
      if (code != CURLE_OK) {
        transfer->done(fail(curl_easy_strerror(code)));
        continue;
      }
      long status = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      // A 404 or a 500 is a successful Result too; the error side is for requests that got no
      // complete answer. Callers judge the status themselves.
      transfer->done(HttpResponse{status, std::move(transfer->response)});
    }
  }

  void run() {
    // With CURLOPT_NOSIGNAL curl leaves SIGPIPE alone, and OpenSSL writing to a socket the peer
    // closed would raise it; blocked on this thread, the write just fails with EPIPE.
    sigset_t pipe_signal;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_signal, nullptr);
    for (;;) {
      // New transfers are added before the perform call so that they start in this round, and
      // ended ones are collected right after it, so their callbacks don't wait for the poll.
      start_pending();
      int running = 0;
      curl_multi_perform(multi_.get(), &running);
      finish_done();
      // Returns early when curl's own timers are due or submit() wakes it.
      curl_multi_poll(multi_.get(), nullptr, 0, 1000, nullptr);
    }
  }

  std::unique_ptr<CURLM, MultiDeleter> multi_;
  std::mutex mutex_;
  std::vector<std::unique_ptr<Transfer>> pending_;
  // Touched by the client thread alone, so it needs no lock.
  std::unordered_map<CURL*, std::unique_ptr<Transfer>> active_;
  std::thread thread_;
};

LcuHttpClient* shared_client() {
  // Built on the first request and kept even when null: after a failed build, later requests fail
  // as well and the message is written just once.
  static LcuHttpClient* const LCU_HTTP_CLIENT = [] {
    LcuHttpClient* client = LcuHttpClient::create();
    if (client == nullptr) {
      diag::append_lcu_debug_log(BUILD_FAILURE);
      std::fprintf(stderr, "lumenvault: %s\n", BUILD_FAILURE);
    }
    return client;
  }();
  return LCU_HTTP_CLIENT;
}

}  // namespace

namespace testing {
void fail_next_http_client_build() { fail_next_build = true; }
// Zero brings back the default limit.
void set_answer_body_limit(std::size_t bytes) { answer_body_limit = bytes == 0 ? LCU_ANSWER_MAX_BYTES : bytes; }
// Each limit is judged by itself: zero or less brings back its default.
void set_time_limits(std::chrono::milliseconds connect, std::chrono::milliseconds request) {
  const auto or_default = [](std::chrono::milliseconds limit, std::chrono::milliseconds fallback) {
    return static_cast<long>((limit.count() > 0 ? limit : fallback).count());
  };
  connect_limit_ms = or_default(connect, LCU_CONNECT_TIMEOUT);
  request_limit_ms = or_default(request, LCU_REQUEST_TIMEOUT);
}
}  // namespace testing

// Refused input and setup failures come back as an error Result before anything is queued.
asio::awaitable<Result<HttpResponse>> lcu_http_send(HttpRequest request) {
  if (!is_valid_lcu_port(request.port)) co_return fail("refused port");
  if (!path_is_sendable(request.path)) co_return fail("refused path");
  LcuHttpClient* client = shared_client();
  if (client == nullptr) co_return fail(BUILD_FAILURE);
  auto prepared = prepare_transfer(request);
  if (!prepared) co_return std::move(prepared).take_error();
  std::unique_ptr<Transfer> transfer = std::move(prepared).value();

  // Turns the completion callback into something to await. The coroutine frame holds transfer
  // while the lambda runs, so capturing it by reference is enough until it is moved into submit.
  co_return co_await asio::async_initiate<decltype(asio::use_awaitable), void(Result<HttpResponse>)>(
      [client, &transfer](auto handler) {
        // Taken before the next statement moves the handler away.
        auto executor = asio::get_associated_executor(handler);
        // std::function needs a copyable target; the awaitable handler is move-only.
        auto shared = std::make_shared<decltype(handler)>(std::move(handler));
        // This runs on the client thread, so it only posts: the coroutine resumes on its own
        // executor and doesn't hold up other transfers.
        transfer->done = [shared, executor](Result<HttpResponse> result) {
          asio::post(executor, [shared, result = std::move(result)]() mutable { (*shared)(std::move(result)); });
        };
        // done must be set before this call, because the client thread may end the transfer right
        // away.
        client->submit(std::move(transfer));
      },
      asio::use_awaitable);
}

// Not a coroutine itself: both views are copied into the request during the call, so the caller's
// text need not outlive it, even if the awaitable is awaited later.
asio::awaitable<Result<HttpResponse>> lcu_http_get(std::string_view port, std::string_view path,
                                                   std::optional<std::string> password) {
  return lcu_http_send(HttpRequest{HttpMethod::get, std::string(port), std::string(path), std::move(password), {}});
}

asio::awaitable<Result<HttpResponse>> lcu_http_put(std::string_view port, std::string_view path,
                                                   std::optional<std::string> password,
                                                   std::optional<std::string> json_body) {
  return lcu_http_send(
      HttpRequest{HttpMethod::put, std::string(port), std::string(path), std::move(password), std::move(json_body)});
}

asio::awaitable<Result<HttpResponse>> lcu_http_post(std::string_view port, std::string_view path,
                                                    std::optional<std::string> password,
                                                    std::optional<std::string> json_body) {
  return lcu_http_send(
      HttpRequest{HttpMethod::post, std::string(port), std::string(path), std::move(password), std::move(json_body)});
}

asio::awaitable<Result<HttpResponse>> lcu_http_patch(std::string_view port, std::string_view path,
                                                     std::optional<std::string> password,
                                                     std::optional<std::string> json_body) {
  return lcu_http_send(
      HttpRequest{HttpMethod::patch, std::string(port), std::string(path), std::move(password), std::move(json_body)});
}

// The body is optional, and prepare_transfer sets the body options for a DELETE only when one is
// given.
asio::awaitable<Result<HttpResponse>> lcu_http_delete(std::string_view port, std::string_view path,
                                                      std::optional<std::string> password,
                                                      std::optional<std::string> json_body) {
  return lcu_http_send(
      HttpRequest{HttpMethod::del, std::string(port), std::string(path), std::move(password), std::move(json_body)});
}

}  // namespace lv::lcu
