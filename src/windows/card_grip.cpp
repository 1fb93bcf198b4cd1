/*
 * Asks the overlay page for its grip's box and passes the answer to the platform as the window's
 * pointer region. The answer arrives in a callback, where grip_region checks it; a null, an error
 * or a malformed box becomes an empty region.
 */
#include "windows/card_grip.h"

#include <cmath>

#include "windows/overlay_switches.h"

namespace lv::windows {

// Whole pixels that cover the grip, scaled from CSS pixels to the window's own.
const char* const CARD_GRIP_BOX = R"((() => {
  const grip = document.querySelector(".lv-ov-grip");
  if (!grip) return null;
  const box = grip.getBoundingClientRect();
  const scale = window.devicePixelRatio || 1;
  const left = Math.floor(box.left * scale);
  const top = Math.floor(box.top * scale);
  return [left, top, Math.ceil(box.right * scale) - left, Math.ceil(box.bottom * scale) - top];
})())";

namespace {

std::optional<std::int32_t> pixel(const Json& value) {
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  // Tested before the cast, because converting a double outside the integer's range is undefined.
  // A fraction that passes is cut toward zero.
  if (!std::isfinite(number) || std::abs(number) > 32767) return std::nullopt;
  return static_cast<std::int32_t>(number);
}

}  // namespace

std::vector<platform::WindowRect> grip_region(const Result<Json>& answer) {
  if (!answer || !answer->is_array() || answer->size() != 4) return {};
  const auto x = pixel((*answer)[0]);
  const auto y = pixel((*answer)[1]);
  const auto width = pixel((*answer)[2]);
  const auto height = pixel((*answer)[3]);
  // An element that is not displayed measures 0 x 0, which gives no region.
  if (!x || !y || !width || !height || *width <= 0 || *height <= 0) return {};
  return {platform::WindowRect{*x, *y, *width, *height}};
}

void follow_card_grip(shell::Window& window, platform::NativeWindow handle) {
  if (window.label() != OVERLAY_WINDOW_LABELS[0]) return;
  // The lambda captures the native handle, not the window reference, so it does not rely on that
  // reference when the answer comes. The style system is looked up then and may be null.
  window.read_page(CARD_GRIP_BOX, [handle](Result<Json> answer) {
    if (platform::WindowStyleSystem* styles = platform::window_style_system())
      styles->set_pointer_region(handle, grip_region(answer));
  });
}

}  // namespace lv::windows
