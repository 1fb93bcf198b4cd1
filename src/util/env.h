#pragma once
// Environment access. Values are read anew on every call: the self-test switch and its friends
// must never be cached.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace lv::env {

std::optional<std::string> get(const char* name);
enum class LetterCase { exact, ignored };

// True when the value, trimmed of ASCII white space, is one of `words`; with LetterCase::ignored
// ASCII letters match in either case. An unset variable matches nothing.
bool value_is_one_of(const char* name, std::initializer_list<std::string_view> words,
                     LetterCase letter_case = LetterCase::exact);
// On when the trimmed value is exactly "1".
bool flag_on(const char* name);
// On only when the value is exactly "1", untrimmed.
bool flag_exactly_one(const char* name);
void set(const char* name, const std::string& value);
void unset(const char* name);

}  // namespace lv::env
