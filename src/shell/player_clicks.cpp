#include "shell/player_clicks.h"

namespace lv::shell {

// Listens on the window in the capture phase, so a page that stops the event's propagation still
// has the click reported; the default action (the navigation) comes after every listener.
std::string player_click_script() {
  return std::string(
             "addEventListener('click', (event) => {"
             "  if (!event.isTrusted || !(event.target instanceof Element)) return;"
             "  const link = event.target.closest('a[href], area[href]');"
             "  if (link && typeof link.href === 'string')"
             "    window.webkit.messageHandlers.") +
         PLAYER_CLICK_CHANNEL + ".postMessage(link.href);}, true);";
}

}  // namespace lv::shell
