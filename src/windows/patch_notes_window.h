#pragma once
// The publisher's patch notes in their own window, `patch-notes`: only addresses under the
// publisher's https prefix, reusing the window when it exists.
#include <asio/awaitable.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "commands/json.h"
#include "windows/window_ops.h"

namespace lv::windows {

inline constexpr std::string_view PATCH_NOTES_DEFAULT_TITLE = "Lumenvault \u2014 Patch Notes";

// The address begins with `prefix` byte for byte (nothing trimmed or normalised first).
bool patch_notes_url_allowed(std::string_view url, std::string_view prefix);
// "blocked: only <domain> patch notes are allowed".
std::string patch_notes_blocked_text(std::string_view domain);
// The title when it holds a character other than Unicode white space (kept as given), else the
// default title.
std::string patch_notes_title(const std::optional<std::string>& title);
// The absolute address as the parser writes it back, or "invalid patch notes url: " + its error.
Result<std::string> parse_patch_notes_url(const std::string& url);

asio::awaitable<Result<Json>> open_patch_notes_window(shell::Shell& shell, std::string url,
                                                      std::optional<std::string> title);

}  // namespace lv::windows
