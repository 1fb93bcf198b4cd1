/*
 * Opens the companion windows from their table rows, and closes or looks up the draft window.
 * Opening searches by label first and creates a window only when none is found, then brings it to
 * the front either way, so a repeated call reuses the window. No window pointer is kept between
 * calls.
 */
#include "windows/companion_windows.h"

namespace lv::windows {

// An unknown label does not fail: it answers the first row, "meta".
const CompanionWindowEntry& companion_window_entry(std::string_view label) {
  for (const auto& entry : COMPANION_WINDOWS) {
    if (entry.label == label) return entry;
  }
  return COMPANION_WINDOWS[0];
}

shell::WindowOptions companion_window_options(const CompanionWindowEntry& entry) {
  shell::WindowOptions options;
  options.label = std::string(entry.label);
  options.url = std::string(entry.page);
  options.title = std::string(entry.title);
  options.width = entry.width;
  options.height = entry.height;
  options.min_width = entry.min_width;
  options.min_height = entry.min_height;
  options.always_on_top = entry.always_on_top;
  options.centered = entry.centered;
  options.resizable = true;
  options.visible = true;
  options.decorations = true;
  options.transparent = false;
  options.focus = true;
  options.skip_taskbar = false;
  return options;
}

// `entry` is a reference that is read again after the first suspension, so it must outlive the
// coroutine; rows of COMPANION_WINDOWS do.
asio::awaitable<Result<Json>> open_companion_window(shell::Shell& shell, const CompanionWindowEntry& entry) {
  WindowPtr window = co_await find_window(shell, std::string(entry.label));
  if (!window) {
    auto made = co_await create_window(shell, companion_window_options(entry));
    // The row's prefix already ends in a colon and a space, so the reason is appended directly.
    if (!made) co_return fail(std::string(entry.create_failed) + made.error());
    window = std::move(made).value();
  }
  co_await bring_to_front(shell, std::move(window));
  co_return Json(nullptr);
}

asio::awaitable<Result<Json>> close_draft_window(shell::Shell& shell) {
  WindowPtr window = co_await find_window(shell, "draft");
  // An absent window counts as closed, so closing twice succeeds.
  if (!window) co_return Json(nullptr);
  auto closed = co_await window_op(shell, std::move(window), [](shell::Window& draft) { return draft.close(); });
  if (!closed) co_return fail("draft window close failed: " + closed.error());
  co_return Json(nullptr);
}

asio::awaitable<Result<Json>> is_draft_window_open(shell::Shell& shell) {
  // Tells whether the window can be found, not whether it is visible.
  co_return Json(co_await find_window(shell, "draft") != nullptr);
}

}  // namespace lv::windows
