#pragma once
// Verified credentials and the plain authenticated read most client queries use.
#include <asio/awaitable.hpp>
#include <optional>
#include <string>

#include "commands/json.h"
#include "lcu/credentials.h"

namespace lv::lcu {

inline constexpr const char* GAMEFLOW_PHASE_PATH = "/lol-gameflow/v1/gameflow-phase";

// A pair verified at most 3 whole seconds ago is reused; otherwise the candidates are tried with
// the game-flow phase request and the first 2xx answer wins. Nothing in self-test mode, while no
// client process runs (no lockfile is read then), when no client is found or when none answers.
asio::awaitable<std::optional<LcuCredentials>> resolve_lcu_credentials();

// GET of `path` with fresh credentials; nothing for no client, no answer, a non-2xx status or a
// body that is not JSON.
asio::awaitable<std::optional<Json>> lcu_get_json(std::string path);

// One JSON value, optionally surrounded by JSON whitespace; nothing otherwise.
std::optional<Json> parse_json_body(const std::string& body);

}  // namespace lv::lcu
