#pragma once
// LCU_HTTP_CLIENT: the one HTTPS client for the League client's local API and the game's live
// endpoint. Both serve self-signed certificates on the loopback address, so this client (and only
// this one) accepts any certificate; in exchange it never talks to anything but 127.0.0.1.
//
// One long-lived client thread drives every transfer, so connections stay open between requests
// and no caller's thread blocks: the functions below suspend the calling coroutine and resume it
// on its own executor when the answer (or its absence) is known.
#include <asio/awaitable.hpp>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "lcu/credentials.h"
#include "util/result.h"

namespace lv::lcu {

inline constexpr std::chrono::milliseconds LCU_CONNECT_TIMEOUT{800};
inline constexpr std::chrono::milliseconds LCU_REQUEST_TIMEOUT{2000};
// An answer body longer than this (the League client's or the live endpoint's) is no answer.
inline constexpr std::size_t LCU_ANSWER_MAX_BYTES = 16 * 1024 * 1024;

enum class HttpMethod { get, put, post, patch, del };

struct HttpRequest {
  HttpMethod method = HttpMethod::get;
  // Taken from a lockfile or a command line: accepted only as 1 to 5 ASCII digits, 1 to 65535,
  // so a crafted value can never move the request (and its password) to another host.
  std::string port;
  // Begins with "/", query included.
  std::string path;
  // Basic authentication as user "riot" when present; the live endpoint takes none.
  std::optional<std::string> password;
  // Sent as JSON text with Content-Type application/json; absent means no body at all.
  std::optional<std::string> json_body;
};

struct HttpResponse {
  long status = 0;
  std::string body;

  bool success() const { return status >= 200 && status <= 299; }
};

// An error means "no answer": refused connection, TLS failure, time-out, a body past
// LCU_ANSWER_MAX_BYTES, a port or path that is refused before sending, or a client that could not
// be built. Any HTTP status is an answer.
asio::awaitable<Result<HttpResponse>> lcu_http_send(HttpRequest request);

asio::awaitable<Result<HttpResponse>> lcu_http_get(std::string_view port, std::string_view path,
                                                   std::optional<std::string> password = std::nullopt);
asio::awaitable<Result<HttpResponse>> lcu_http_put(std::string_view port, std::string_view path,
                                                   std::optional<std::string> password,
                                                   std::optional<std::string> json_body);
asio::awaitable<Result<HttpResponse>> lcu_http_post(std::string_view port, std::string_view path,
                                                    std::optional<std::string> password,
                                                    std::optional<std::string> json_body);
asio::awaitable<Result<HttpResponse>> lcu_http_patch(std::string_view port, std::string_view path,
                                                     std::optional<std::string> password,
                                                     std::optional<std::string> json_body);
asio::awaitable<Result<HttpResponse>> lcu_http_delete(std::string_view port, std::string_view path,
                                                      std::optional<std::string> password,
                                                      std::optional<std::string> json_body = std::nullopt);

}  // namespace lv::lcu
