#include "util/env.h"

#include <cstdlib>

namespace lv::env {

std::optional<std::string> get(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

static std::string_view trim_ascii(std::string_view text) {
  const auto is_blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

bool flag_on(const char* name) {
  const auto value = get(name);
  return value && trim_ascii(*value) == "1";
}

bool flag_exactly_one(const char* name) {
  const auto value = get(name);
  return value && *value == "1";
}

void set(const char* name, const std::string& value) { ::setenv(name, value.c_str(), 1); }
void unset(const char* name) { ::unsetenv(name); }

}  // namespace lv::env
