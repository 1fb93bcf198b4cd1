#pragma once
// Which link navigations the player made. WebKit tells a navigation's page script apart from a
// user gesture, but a gesture reaches scripts that run soon after it and frames inside the page,
// and it does not say which frame navigates. So a script in a world of its own, which the page's
// scripts cannot reach, reports each click the input system made on a link of the top document;
// an outside window hands an address to the desktop only for such a click.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace lv::shell {

// The script world and its message channel; only the reporting script lives in that world.
inline constexpr const char* PLAYER_CLICK_WORLD = "lumenvault-player-clicks";
inline constexpr const char* PLAYER_CLICK_CHANNEL = "playerClick";

// Injected into the top frame at document start: posts the address of every link the player
// clicks (a trusted click event), never one a script clicked.
std::string player_click_script();

// The last link the player clicked in a window, taken by the navigation it started.
class PlayerClickRecord {
 public:
  void note(std::string address) { address_ = std::move(address); }
  // True once for a navigation to the address last clicked; any navigation clears the record.
  bool take(std::string_view target) {
    const bool clicked = address_ && *address_ == target;
    address_.reset();
    return clicked;
  }

 private:
  std::optional<std::string> address_;
};

}  // namespace lv::shell
