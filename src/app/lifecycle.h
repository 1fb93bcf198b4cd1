#pragma once
// The three callbacks that decide how a run begins and ends: the setup step, the hand-over of a
// second launch and the end of the process when the main window closes.
#include <array>

#include "app/single_instance.h"
#include "shell/shell.h"

namespace lv::app {

// Windows a previous run may have left behind, hidden and closed by the setup step.
inline constexpr std::array<const char*, 6> LEFTOVER_WINDOWS = {
    "loading", "overlay", "overlay-skill", "overlay-tab", "overlay-ward", "overlay-map",
};
// Windows closed when the main window closes, in this order.
inline constexpr std::array<const char*, 8> SHUTDOWN_WINDOWS = {
    "overlay", "overlay-skill", "overlay-tab", "overlay-ward", "overlay-map", "loading", "draft", "meta",
};

Status setup_app(shell::Shell& shell);
// Main thread. Un-minimizes, shows and focuses `main`; the launch's arguments are not used.
void focus_main_window(shell::Shell& shell, const SecondLaunch& launch);
void on_main_window_event(shell::Shell& shell, shell::RunEvent& event);

}  // namespace lv::app
