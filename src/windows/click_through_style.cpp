/*
 * Makes a window let clicks through. The mode is read once per call: Official leaves the work to
 * the shell, while the others edit the native style words through the platform layer and then ask
 * the page for the card's grip.
 */
#include "windows/click_through_style.h"

#include "windows/card_grip.h"

namespace lv::windows {

using platform::WS_EX_LAYERED;
using platform::WS_EX_NOACTIVATE;
using platform::WS_EX_TRANSPARENT;

std::uint32_t overlay_extended_style(std::uint32_t current, ClickThroughMode mode) {
  // Bits outside the three are kept, and applying the same mode again gives the same word, which
  // lets the caller skip the write.
  std::uint32_t style = (current & ~(WS_EX_NOACTIVATE | WS_EX_LAYERED | WS_EX_TRANSPARENT)) | WS_EX_NOACTIVATE;
  style |= mode == ClickThroughMode::ColorKey ? WS_EX_LAYERED : WS_EX_TRANSPARENT;
  return style;
}

void apply_click_through_style(platform::WindowStyleSystem& styles, platform::NativeWindow window,
                               ClickThroughMode mode) {
  const std::uint32_t current = styles.extended_style(window);
  const std::uint32_t wanted = overlay_extended_style(current, mode);
  // Windows may hold on to old style data until SetWindowPos is called, so the refresh goes with
  // the write, and both are skipped when nothing changed.
  if (wanted != current) {
    styles.set_extended_style(window, wanted);
    styles.set_window_pos(window, platform::SWP_STYLE_REFRESH);
  }
  // Comes after the style write because a colour key needs the layered bit to be set.
  if (mode == ClickThroughMode::ColorKey)
    styles.set_layered_attributes(window, OVERLAY_COLOR_KEY, 0, platform::LWA_COLORKEY);
  // Child windows have style words of their own, so they get the transparent bit separately, with
  // their other bits kept.
  if (mode == ClickThroughMode::ColorKey || mode == ClickThroughMode::AllWindows) {
    for (const platform::NativeWindow child : styles.child_windows(window)) {
      const std::uint32_t child_style = styles.extended_style(child);
      if ((child_style & WS_EX_TRANSPARENT) == 0) styles.set_extended_style(child, child_style | WS_EX_TRANSPARENT);
    }
  }
  styles.enable_blur_behind(window);
}

void apply_overlay_window_style_now(shell::Window& window) {
  const ClickThroughMode mode = hud_clickthrough_mode();
  if (mode == ClickThroughMode::Official) {
    (void)window.set_ignore_cursor_events(true);
    return;
  }
  auto handle = window.native_handle();
  if (!handle) return;
  platform::WindowStyleSystem* styles = platform::window_style_system();
  if (styles == nullptr) return;
  apply_click_through_style(*styles, *handle, mode);
  follow_card_grip(window, *handle);
}

}  // namespace lv::windows
