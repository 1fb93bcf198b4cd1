/*
 * Reads extra browser switches out of one environment variable. The text is first cut into words
 * with shell-like quoting, then each word is compared with the switches known here. The host rules
 * switch has its value cut again, at commas and then at blanks, to look for one exact rule. Words
 * that match nothing are passed over without an error.
 */
#include "shell/browser_arguments.h"

#include <sstream>

#include "util/env.h"

namespace lv::shell {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::vector<std::string> words_of(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream stream{std::string(text)};
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// A rule list is comma separated; each rule is "MAP <pattern> <replacement>" or another verb.
bool rules_refuse_every_name(std::string_view rules) {
  std::size_t start = 0;
  // The test is <= so that an empty last piece still gets its turn; it yields no words and matches
  // nothing.
  while (start <= rules.size()) {
    std::size_t end = rules.find(',', start);
    if (end == std::string_view::npos) end = rules.size();
    const auto words = words_of(rules.substr(start, end - start));
    if (words.size() == 3 && words[0] == "MAP" && words[1] == "*" && words[2] == "~NOTFOUND") return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

std::vector<std::string> split_command_line(std::string_view text) {
  std::vector<std::string> words;
  std::string current;
  // Kept apart from current being empty, so that '' still yields an empty word.
  bool in_word = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\'') {
      in_word = true;
      const std::size_t close = text.find('\'', i + 1);
      // An unclosed quote runs to the end of the text. Setting i to the closing quote lets the
      // loop's own step pass over it.
      const std::size_t end = close == std::string_view::npos ? text.size() : close;
      current.append(text.substr(i + 1, end - i - 1));
      i = end;
    } else if (c == '"') {
      in_word = true;
      for (++i; i < text.size() && text[i] != '"'; ++i) {
        // Before other characters the backslash is kept: "a\b" stays a\b, while "a\"b" becomes
        // a"b.
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\')) ++i;
        current.push_back(text[i]);
      }
    } else if (c == '\\') {
      in_word = true;
      if (i + 1 < text.size()) current.push_back(text[++i]);
    } else if (is_blank(c)) {
      if (in_word) words.push_back(std::move(current));
      current.clear();
      in_word = false;
    } else {
      in_word = true;
      current.push_back(c);
    }
  }
  if (in_word) words.push_back(std::move(current));
  return words;
}

BrowserArguments parse_browser_arguments(std::string_view text) {
  constexpr std::string_view rules_switch = "--host-resolver-rules=";
  BrowserArguments parsed;
  for (const auto& word : split_command_line(text)) {
    if (word == "--disable-gpu") {
      parsed.disable_gpu = true;
    } else if (word.starts_with(rules_switch)) {
      // Quotes glue the value into this one word, blanks included. If the switch is given twice,
      // the later one decides.
      parsed.refuse_host_names = rules_refuse_every_name(std::string_view(word).substr(rules_switch.size()));
    }
  }
  return parsed;
}

BrowserArguments browser_arguments_from_environment() {
  const auto value = env::get("WEBVIEW2_ADDITIONAL_BROWSER_ARGUMENTS");
  return value ? parse_browser_arguments(*value) : BrowserArguments{};
}

}  // namespace lv::shell
