#pragma once
// The plain companion windows (meta, draft, relics, skins): created from their row of the table,
// or brought back when they exist, and the two draft-window commands.
#include <array>
#include <asio/awaitable.hpp>
#include <string_view>

#include "commands/json.h"
#include "windows/window_ops.h"

namespace lv::windows {

struct CompanionWindowEntry {
  std::string_view label;
  std::string_view page;
  std::string_view title;
  double width;
  double height;
  double min_width;
  double min_height;
  bool always_on_top;
  bool centered;
  std::string_view create_failed;  // the prefix of the command's create-failed text
};

inline constexpr std::array<CompanionWindowEntry, 4> COMPANION_WINDOWS = {{
    {"meta", "index.html?view=meta", "Lumenvault - Meta", 1180, 780, 860, 620, false, true,
     "meta window create failed: "},
    {"draft", "index.html?view=draft", "Lumenvault \u2014 Draft", 1480, 900, 780, 540, false, true,
     "draft window create failed: "},
    {"relics", "index.html?view=relics", "Lumenvault - Relics", 460, 720, 380, 480, true, false,
     "relic window create failed: "},
    {"skins", "index.html?view=skins", "Lumenvault - Skins", 1080, 760, 620, 460, false, false,
     "skins window create failed: "},
}};

const CompanionWindowEntry& companion_window_entry(std::string_view label);
shell::WindowOptions companion_window_options(const CompanionWindowEntry& entry);

// Null when the window exists afterwards, else the row's create-failed text.
asio::awaitable<Result<Json>> open_companion_window(shell::Shell& shell, const CompanionWindowEntry& entry);
asio::awaitable<Result<Json>> close_draft_window(shell::Shell& shell);
asio::awaitable<Result<Json>> is_draft_window_open(shell::Shell& shell);

}  // namespace lv::windows
