#include "windows/companion_windows.h"

namespace lv::windows {

const CompanionWindowSpec& companion_window_spec(std::string_view label) {
  for (const auto& spec : COMPANION_WINDOWS) {
    if (spec.label == label) return spec;
  }
  return COMPANION_WINDOWS[0];
}

shell::WindowOptions companion_window_options(const CompanionWindowSpec& spec) {
  shell::WindowOptions options;
  options.label = std::string(spec.label);
  options.url = std::string(spec.page);
  options.title = std::string(spec.title);
  options.width = spec.width;
  options.height = spec.height;
  options.min_width = spec.min_width;
  options.min_height = spec.min_height;
  options.always_on_top = spec.always_on_top;
  options.centered = spec.centered;
  options.resizable = true;
  options.visible = true;
  options.decorations = true;
  options.transparent = false;
  options.focus = true;
  options.skip_taskbar = false;
  return options;
}

asio::awaitable<Result<Json>> open_companion_window(shell::Shell& shell, const CompanionWindowSpec& spec) {
  WindowPtr window = co_await find_window(shell, std::string(spec.label));
  if (!window) {
    auto made = co_await create_window(shell, companion_window_options(spec));
    if (!made) co_return fail(std::string(spec.create_failed) + made.error());
    window = std::move(made).value();
  }
  co_await bring_to_front(shell, std::move(window));
  co_return Json(nullptr);
}

asio::awaitable<Result<Json>> close_draft_window(shell::Shell& shell) {
  WindowPtr window = co_await find_window(shell, "draft");
  if (!window) co_return Json(nullptr);
  auto closed = co_await window_op(shell, std::move(window), [](shell::Window& draft) { return draft.close(); });
  if (!closed) co_return fail("draft window close failed: " + closed.error());
  co_return Json(nullptr);
}

asio::awaitable<Result<Json>> is_draft_window_open(shell::Shell& shell) {
  co_return Json(co_await find_window(shell, "draft") != nullptr);
}

}  // namespace lv::windows
