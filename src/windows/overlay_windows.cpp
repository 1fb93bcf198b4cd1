/*
 * Creates, shows, hides and closes the overlay windows. Each command resolves its label, looks the
 * window up and passes a short closure to window_op, which runs it on the main thread. Outside
 * preview, open_overlay leaves the window hidden and set_overlay_shown reveals it once the live
 * probe reports a running match. The switches are read again in each call, so a change takes
 * effect on the next command.
 */
#include "windows/overlay_windows.h"

#include "windows/click_through_style.h"
#include "windows/live_probe.h"

namespace lv::windows {

// A missing clock and a clock at exactly 0 both count as not running.
bool overlay_match_running(const live::LiveOverlayState& live) {
  return live.in_game && live.game_time && *live.game_time > 0;
}

shell::WindowOptions overlay_window_options(const OverlayWindowEntry& entry, ClickThroughMode mode, bool preview) {
  shell::WindowOptions options;
  options.label = std::string(entry.label);
  options.url = overlay_page_url(entry, mode, preview);
  options.title = "";
  options.width = entry.width;
  options.height = entry.height;
  options.x = entry.x;
  options.y = entry.y;
  options.resizable = false;
  // The window starts hidden so that open_overlay can settle its visibility, stacking and style
  // afterwards.
  options.visible = false;
  options.transparent = true;
  options.decorations = false;
  options.always_on_top = true;
  options.focus = false;
  options.skip_taskbar = true;
  options.shadow = false;
  return options;
}

namespace {

Status hide_then_keep_on_top(shell::Window& overlay) {
  (void)overlay.hide();
  (void)overlay.set_always_on_top(true);
  return {};
}

// Keep on top, show, and style once shown; a failed show is answered.
Status show_on_top_styled(shell::Window& overlay) {
  (void)overlay.set_always_on_top(true);
  if (auto shown = overlay.show(); !shown) return shown;
  apply_overlay_window_style_now(overlay);
  return {};
}

// Styles and hides a visible window; answers whether the hide failed.
Status hide_if_visible_styled(shell::Window& overlay) {
  auto visible = overlay.is_visible();
  // A failed visibility query is treated like a hidden window: nothing is done and success is
  // returned.
  if (!visible || !*visible) return {};
  apply_overlay_window_style_now(overlay);
  return overlay.hide();
}

// Success carries no data, so it becomes JSON null; a failure keeps its error text.
Result<Json> answer(const Status& status) {
  if (!status) return fail(status.error());
  return Json(nullptr);
}

}  // namespace

asio::awaitable<Result<Json>> open_overlay(shell::Shell& shell, std::optional<std::string> label) {
  if (!hud_test_enabled()) co_return Json(nullptr);
  const OverlayWindowEntry& entry = overlay_window_entry(overlay_label_name(label));
  const bool preview = hud_preview_enabled();
  // An existing window is reused, so opening twice does not create a second one. Its page address
  // stays as it was at creation, even if the click-through mode has changed since.
  if (WindowPtr window = co_await find_window(shell, std::string(entry.label))) {
    if (preview) co_return answer(co_await window_op(shell, window, show_on_top_styled));
    co_return answer(co_await window_op(shell, window, hide_then_keep_on_top));
  }
  auto made = co_await create_window(shell, overlay_window_options(entry, hud_clickthrough_mode(), preview));
  if (!made) co_return std::move(made).take_error();
  WindowPtr window = std::move(made).value();
  // A new window is styled in both cases, also when it stays hidden. A failed show returns early
  // and leaves it unstyled.
  auto settle = [preview](shell::Window& overlay) -> Status {
    if (preview) {
      (void)overlay.set_always_on_top(true);
      if (auto shown = overlay.show(); !shown) return shown;
    } else {
      (void)hide_then_keep_on_top(overlay);
    }
    apply_overlay_window_style_now(overlay);
    return {};
  };
  co_return answer(co_await window_op(shell, std::move(window), std::move(settle)));
}

// The switches are not consulted, so an overlay can still be closed after they are turned off.
asio::awaitable<Result<Json>> close_overlay(shell::Shell& shell, std::optional<std::string> label) {
  WindowPtr window = co_await find_window(shell, std::string(overlay_label_name(label)));
  if (!window) co_return Json(nullptr);
  co_return answer(co_await window_op(shell, std::move(window), [](shell::Window& overlay) {
    (void)overlay.hide();
    return overlay.close();
  }));
}

asio::awaitable<Result<Json>> set_overlay_shown(shell::Shell& shell, bool shown, std::optional<std::string> label) {
  WindowPtr window = co_await find_window(shell, std::string(overlay_label_name(label)));
  if (!window) co_return Json(nullptr);
  // With the switches off, `shown` is ignored and a visible overlay is hidden. The caller gets
  // null even if that fails.
  if (!hud_test_enabled()) {
    (void)co_await window_op(shell, std::move(window), [](shell::Window& overlay) -> Status {
      if (auto visible = overlay.is_visible(); visible && *visible) (void)overlay.hide();
      return {};
    });
    co_return Json(nullptr);
  }
  // Preview also ignores `shown`: the overlay is made visible without probing for a match.
  if (hud_preview_enabled()) {
    co_return answer(co_await window_op(shell, std::move(window), [](shell::Window& overlay) -> Status {
      (void)overlay.set_always_on_top(true);
      if (auto visible = overlay.is_visible(); visible && *visible) {
        apply_overlay_window_style_now(overlay);
        return {};
      }
      if (auto made_visible = overlay.show(); !made_visible) return made_visible;
      apply_overlay_window_style_now(overlay);
      return {};
    }));
  }
  // An explicit hide reports its failure and returns before the live probe, which only a show
  // request needs.
  if (!shown) co_return answer(co_await window_op(shell, std::move(window), hide_if_visible_styled));
  const live::LiveOverlayState live = co_await probe_live_overlay();
  if (overlay_match_running(live)) {
    co_return answer(co_await window_op(shell, std::move(window), [](shell::Window& overlay) -> Status {
      // An overlay already on screen is left untouched, so repeated show requests do not restack
      // or restyle it.
      if (auto visible = overlay.is_visible(); visible && *visible) return {};
      return show_on_top_styled(overlay);
    }));
  }
  (void)co_await window_op(shell, std::move(window), hide_if_visible_styled);
  // A show request without a running match has hidden the overlay instead, and a failure of that
  // hide is dropped.
  co_return Json(nullptr);
}

}  // namespace lv::windows
