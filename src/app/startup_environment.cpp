/*
 * Applies start-up choices by editing this process's own environment. gpu_switch_on decides for
 * apply_gpu_switch, while clear_inspector_variables works apart from both. The edits reach only
 * code that reads the environment afterwards.
 */
#include "app/startup_environment.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "util/atomic_file.h"
#include "util/env.h"
#include "util/utf8.h"

extern char** environ;

namespace lv::app {

bool gpu_switch_on(const std::optional<std::string>& value) {
  if (!value || !utf8::is_valid(*value)) return false;
  if (*value == "1") return true;
  // The length test keeps the loop inside the value: " true" has 5 bytes and stays off, while
  // "TRUE" is lowered byte by byte and turns on.
  if (value->size() != 4) return false;
  static constexpr std::string_view word = "true";
  for (std::size_t i = 0; i < 4; ++i) {
    char c = (*value)[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != word[i]) return false;
  }
  return true;
}

Status apply_gpu_switch() {
  if (!gpu_switch_on(env::get("LUMENVAULT_DISABLE_GPU"))) return {};
  if (::setenv("WEBVIEW2_ADDITIONAL_BROWSER_ARGUMENTS", DISABLE_GPU_ARGUMENTS, 1) != 0) {
    return fail("failed to set environment variable WEBVIEW2_ADDITIONAL_BROWSER_ARGUMENTS: " + system_error_text(errno));
  }
  return {};
}

void clear_inspector_variables(bool automation) {
  if (automation) return;
  constexpr std::string_view prefix = "WEBKIT_INSPECTOR";
  // Names are collected first, because unsetenv changes the array that environ walks.
  std::vector<std::string> names;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view text(*entry);
    if (text.starts_with(prefix)) names.emplace_back(text.substr(0, text.find('=')));
  }
  for (const auto& name : names) ::unsetenv(name.c_str());
}

}  // namespace lv::app
