#pragma once
// The environment switches read at start-up before the shell exists.
#include <optional>
#include <string>
#include <string_view>

#include "util/result.h"

namespace lv::app {

inline constexpr const char* DISABLE_GPU_ARGUMENTS = "--disable-gpu --disable-gpu-compositing";

// On for exactly "1" or "true" in any ASCII case; never trimmed.
bool gpu_switch_on(const std::optional<std::string>& value);

// Reads LUMENVAULT_DISABLE_GPU and, when on, replaces WEBVIEW2_ADDITIONAL_BROWSER_ARGUMENTS.
Status apply_gpu_switch();

// WebKit opens an inspector server on the address in WEBKIT_INSPECTOR_SERVER,
// WEBKIT_INSPECTOR_HTTP_SERVER and their kin, which every local user could reach and which lists
// the app's pages. Unless automation was asked for, every WEBKIT_INSPECTOR* variable is removed.
void clear_inspector_variables(bool automation);

}  // namespace lv::app
