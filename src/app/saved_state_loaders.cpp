/*
 * Lists the functions that load saved state, here the HUD layout.
 */
#include "app/saved_state_loaders.h"

#include "hud/state/layout_file.h"

namespace lv::app {

std::vector<std::function<void()>> saved_state_loaders() {
  return {
      hud::load_layout_file,
  };
}

}  // namespace lv::app
