#include "game_window/game_window.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "util/ascii.h"
#include "util/utf8.h"

namespace lv::game_window {
namespace {

using platform::DesktopQuery;
using platform::NativeWindow;

std::size_t utf16_units(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t at = 0; at < text.size();) {
    char32_t code_point = 0;
    at += utf8::next_code_point(text, at, code_point);
    units += code_point >= 0x10000 ? 2 : 1;
  }
  return units;
}

// The class and title are asked for only when they can matter: without an image path.
bool is_game_candidate(DesktopQuery& desktop, NativeWindow window) {
  const auto image = window_process_image(desktop, window);
  if (image) return is_game_exe_name(*image);
  return is_game_process_window(std::nullopt, desktop.window_class(window), desktop.window_title(window));
}

struct ChosenWindow {
  NativeWindow window = 0;
  bool foreground = false;
};

// The cheap paths first: the foreground window's owner and top-level, then one title lookup, and
// only then the whole list of windows. `read` gets the foreground windows looked at.
std::optional<ChosenWindow> choose_game_window(DesktopQuery& desktop, std::vector<NativeWindow>& read) {
  if (const auto foreground = desktop.foreground_window()) {
    const NativeWindow root = desktop.root_window(*foreground).value_or(*foreground);
    const NativeWindow owner = desktop.root_owner(*foreground).value_or(root);
    read = {*foreground, root, owner};
    if (owner != 0 && is_game_candidate(desktop, owner)) return ChosenWindow{owner, true};
    if (root != 0 && root != owner && is_game_candidate(desktop, root)) return ChosenWindow{root, true};
  }
  if (const auto titled = desktop.find_window_by_title(GAME_WINDOW_TITLE); titled && is_game_candidate(desktop, *titled))
    return ChosenWindow{*titled, false};
  if (const auto listed = find_game_window_by_enumeration(desktop)) return ChosenWindow{*listed, false};
  return std::nullopt;
}

bool large_enough(const platform::ScreenRect& area) {
  return area.width >= SMALLEST_CLIENT_WIDTH && area.height >= SMALLEST_CLIENT_HEIGHT;
}

// One probe's answer and the windows it rests on.
struct Probe {
  std::optional<GameWindowRect> rect;
  std::vector<NativeWindow> read;
};

Probe probe(DesktopQuery& desktop);

// The last found answer and the desktop's change stamp it was read at. Touched only inside
// with_desktop, whose lock serialises the callers: it has no lock of its own.
struct KeptAnswer {
  std::optional<GameWindowRect> rect;
  std::optional<std::uint64_t> stamp;
};

KeptAnswer& kept_answer() {
  static KeptAnswer kept;
  return kept;
}

std::optional<GameWindowRect> find_through_kept_answer(DesktopQuery& desktop) {
  KeptAnswer& kept = kept_answer();
  const std::optional<std::uint64_t> stamp = desktop.changes();
  if (!stamp) return probe(desktop).rect;
  if (kept.stamp == stamp) return kept.rect;
  Probe found = probe(desktop);
  // The windows are watched before the answer that is kept is read: a change after the watch
  // began is reported, one before it is in what is read.
  if (desktop.watch(found.read)) found = probe(desktop);
  // No game window is no answer to keep: a game may start anywhere, unwatched.
  kept.rect = found.rect;
  kept.stamp = found.rect ? stamp : std::nullopt;
  return found.rect;
}

}  // namespace

bool is_game_exe_name(std::string_view path) {
  const std::size_t separator = path.find_last_of("\\/");
  const std::string_view name = separator == std::string_view::npos ? path : path.substr(separator + 1);
  return ascii::equals_ignoring_case(name, GAME_EXECUTABLE_NAME);
}

bool is_game_process_window(const std::optional<std::string>& image_path, std::string_view class_name,
                            std::string_view title) {
  if (image_path) return is_game_exe_name(*image_path);
  return ascii::equals_ignoring_case(class_name, GAME_WINDOW_CLASS) && ascii::equals_ignoring_case(title, GAME_WINDOW_TITLE);
}

std::optional<std::string> window_process_image(DesktopQuery& desktop, NativeWindow window, std::size_t limit_units) {
  auto image = desktop.window_process_image(window);
  // A path that fills the whole buffer leaves no room for its terminator: the query fails.
  if (!image || image->empty() || utf16_units(*image) >= limit_units) return std::nullopt;
  return image;
}

std::optional<NativeWindow> find_game_window_by_enumeration(DesktopQuery& desktop) {
  for (const NativeWindow window : desktop.top_level_windows()) {
    if (!desktop.is_visible(window) || desktop.is_minimised(window)) continue;
    const auto area = desktop.client_rect_on_screen(window);
    if (!area || !large_enough(*area)) continue;
    const auto image = window_process_image(desktop, window);
    if (image && is_game_exe_name(*image)) return window;
  }
  return std::nullopt;
}

namespace {

Probe probe(DesktopQuery& desktop) {
  Probe found;
  const auto chosen = choose_game_window(desktop, found.read);
  if (!chosen) return found;
  found.read.push_back(chosen->window);
  const platform::WindowPlacement placed = desktop.placement(chosen->window);
  if (!placed.visible || placed.minimised) return found;
  const auto& area = placed.client;
  if (!area || !large_enough(*area)) return found;
  const double dpi = std::max<double>(placed.dpi, platform::DEFAULT_DPI);
  found.rect = GameWindowRect{static_cast<double>(area->left),
                              static_cast<double>(area->top),
                              static_cast<double>(area->width),
                              static_cast<double>(area->height),
                              dpi / platform::DEFAULT_DPI,
                              chosen->foreground};
  return found;
}

}  // namespace

std::optional<GameWindowRect> find_game_window_rect(DesktopQuery& desktop) { return probe(desktop).rect; }

std::optional<GameWindowRect> find_game_window_rect() {
  std::optional<GameWindowRect> found;
  platform::with_desktop([&](DesktopQuery& desktop) { found = find_through_kept_answer(desktop); });
  return found;
}

Json game_window_rect_json(const std::optional<GameWindowRect>& rect) {
  if (!rect) return Json(nullptr);
  Json out = Json::object();
  out["x"] = rect->x;
  out["y"] = rect->y;
  out["width"] = rect->width;
  out["height"] = rect->height;
  out["scale"] = rect->scale;
  out["foreground"] = rect->foreground;
  return out;
}

namespace testing {

void forget_kept_answer() {
  platform::with_desktop([](DesktopQuery&) { kept_answer() = KeptAnswer{}; });
}

}  // namespace testing

}  // namespace lv::game_window
