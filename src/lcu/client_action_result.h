#pragma once
// The answer of every action in the client: whether the client accepted it and the English
// sentence to show, in success and failure alike.
#include <string>
#include <utility>

#include "commands/json.h"

namespace lv::lcu {

struct ClientActionResult {
  bool ok = false;
  std::string message;

  static ClientActionResult failure(std::string message) { return {false, std::move(message)}; }
  static ClientActionResult success(std::string message) { return {true, std::move(message)}; }

  Json to_json() const {
    Json out = Json::object();
    out["ok"] = ok;
    out["message"] = message;
    return out;
  }
};

inline constexpr const char* CLIENT_NOT_RUNNING = "League client is not running.";

}  // namespace lv::lcu
