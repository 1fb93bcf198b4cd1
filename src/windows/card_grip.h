#pragma once
// The overlay card is dragged by its grip (the page's `.lv-ov-grip`), so the grip takes the pointer
// while the rest of the click-through window lets clicks fall to the game.
#include <optional>

#include "commands/json.h"
#include "platform/window_styles.h"
#include "shell/shell.h"

namespace lv::windows {

// The page expression that answers the grip's box in window pixels, [x, y, width, height], or
// null while the card shows no grip.
extern const char* const CARD_GRIP_BOX;

// The pointer region for an answer of CARD_GRIP_BOX: its one rectangle, or none for anything else.
std::vector<platform::WindowRect> grip_region(const Result<Json>& answer);

// For the card's window: asks its page where the grip is and gives that rectangle the pointer once
// the page answers. Other windows are left alone. Main thread.
void follow_card_grip(shell::Window& window, platform::NativeWindow handle);

}  // namespace lv::windows
