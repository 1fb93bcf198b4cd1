/*
 * Reads and changes the process environment, and matches values against accepted words. The
 * matching goes through one path: copy the value, trim it, then compare it with each word; the
 * strict flag check skips the trimming.
 */
#include "util/env.h"

#include <algorithm>
#include <cstdlib>

namespace lv::env {

// A variable set to nothing gives an empty string, not nullopt. The copy matters because a later
// setenv or unsetenv may invalidate getenv's pointer.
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

static bool same_letters(std::string_view a, std::string_view b, LetterCase letter_case) {
  if (letter_case == LetterCase::exact) return a == b;
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// Only the value is trimmed, not the words: " 1\n" matches "1", while "01" does not.
bool value_is_one_of(const char* name, std::initializer_list<std::string_view> words, LetterCase letter_case) {
  const auto value = get(name);
  if (!value) return false;
  const std::string_view trimmed = trim_ascii(*value);
  return std::any_of(words.begin(), words.end(),
                     [&](std::string_view word) { return same_letters(trimmed, word, letter_case); });
}

bool flag_on(const char* name) { return value_is_one_of(name, {"1"}); }

// Unlike flag_on, "1 " counts as off here.
bool flag_exactly_one(const char* name) {
  const auto value = get(name);
  return value && *value == "1";
}

// The final 1 makes setenv replace an existing value.
void set(const char* name, const std::string& value) { ::setenv(name, value.c_str(), 1); }
void unset(const char* name) { ::unsetenv(name); }

}  // namespace lv::env
