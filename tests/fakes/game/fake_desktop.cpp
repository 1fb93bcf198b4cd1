/*
 * Answers desktop queries from a plain vector of window records, so a test decides exactly what is
 * seen. Most queries look the id up with find() and turn an unknown id into a neutral answer: an
 * empty string, false, nothing or the default DPI. Parent links lead to the top-level window, and
 * owner links lead on from there to the root owner.
 */
#include "fakes/game/fake_desktop.h"

#include <set>

namespace lv::fakes {

using platform::NativeWindow;

// Fields not set here keep their defaults, so the window is top-level, visible, not minimised and
// without an owner.
FakeWindow fake_game_window(NativeWindow id, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
  FakeWindow window;
  window.id = id;
  window.class_name = "RiotWindowClass";
  window.title = "League of Legends (TM) Client";
  window.image = "C:\\Riot Games\\League of Legends\\Game\\League of Legends.exe";
  window.client = platform::ScreenRect{x, y, width, height};
  return window;
}

// The first match wins when ids repeat. The pointer leads into the vector, so a later add() may
// invalidate it.
FakeWindow* FakeDesktop::find(NativeWindow id) {
  for (auto& window : windows_) {
    if (window.id == id) return &window;
  }
  return nullptr;
}

// Climbs the parent links: with 3 inside 2 inside 1, asking for 3 gives 1. An unknown id, a
// missing parent or a cycle gives nothing; `seen` is what ends a cycle.
std::optional<NativeWindow> FakeDesktop::root_window(NativeWindow id) {
  std::set<NativeWindow> seen;
  for (FakeWindow* window = find(id); window != nullptr && seen.insert(window->id).second;
       window = find(window->parent)) {
    if (window->parent == 0) return window->id;
  }
  return std::nullopt;
}

std::optional<NativeWindow> FakeDesktop::root_owner(NativeWindow id) {
  const auto root = root_window(id);
  if (!root) return std::nullopt;
  NativeWindow current = *root;
  std::set<NativeWindow> seen{current};
  while (FakeWindow* window = find(current)) {
    // A missing owner or a cycle ends the climb at the last window reached: if 1 and 2 own each
    // other, starting from 1 answers 2.
    if (window->owner == 0 || find(window->owner) == nullptr || !seen.insert(window->owner).second) break;
    current = window->owner;
  }
  return current;
}

std::vector<NativeWindow> FakeDesktop::top_level_windows() {
  // Counts the call for enumerations(); the title search below scans the same list without being
  // counted.
  ++enumerations_;
  std::vector<NativeWindow> out;
  for (const auto& window : windows_) {
    if (window.parent == 0) out.push_back(window.id);
  }
  return out;
}

std::optional<NativeWindow> FakeDesktop::find_window_by_title(std::string_view title) {
  for (const auto& window : windows_) {
    // The title must match exactly. Hidden and minimised windows match too, and among equal titles
    // the topmost wins, being first in the vector.
    if (window.parent == 0 && window.title == title) return window.id;
  }
  return std::nullopt;
}

std::string FakeDesktop::window_class(NativeWindow id) {
  const FakeWindow* window = find(id);
  return window != nullptr ? window->class_name : std::string();
}

std::string FakeDesktop::window_title(NativeWindow id) {
  const FakeWindow* window = find(id);
  return window != nullptr ? window->title : std::string();
}

std::optional<std::string> FakeDesktop::window_process_image(NativeWindow id) {
  const FakeWindow* window = find(id);
  return window != nullptr ? window->image : std::nullopt;
}

bool FakeDesktop::is_visible(NativeWindow id) {
  const FakeWindow* window = find(id);
  return window != nullptr && window->visible;
}

bool FakeDesktop::is_minimised(NativeWindow id) {
  const FakeWindow* window = find(id);
  return window != nullptr && window->minimised;
}

std::optional<platform::ScreenRect> FakeDesktop::client_rect_on_screen(NativeWindow id) {
  const FakeWindow* window = find(id);
  return window != nullptr ? window->client : std::nullopt;
}

std::uint32_t FakeDesktop::dpi(NativeWindow id) {
  const FakeWindow* window = find(id);
  return window != nullptr ? window->dpi : platform::DEFAULT_DPI;
}

}  // namespace lv::fakes
