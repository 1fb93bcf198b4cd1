#pragma once
// The GET to the game's live endpoint, awaited so that a caller who stops waiting is let go at
// once. The HTTP client's transfers cannot be withdrawn, so the transfer runs as a task of its
// own: an abandoned one finishes within the client's 2 s bound and its answer is dropped.
#include <asio/awaitable.hpp>
#include <string>

#include "lcu/http_client.h"
#include "util/result.h"

namespace lv::live {

// Throws asio's operation_aborted when the caller's cancellation slot fires while waiting.
asio::awaitable<Result<lcu::HttpResponse>> endpoint_get(std::string port, std::string path);

}  // namespace lv::live
