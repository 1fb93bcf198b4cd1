#pragma once
// The heartbeat of the native HUD: a task on the async runtime that, once per tick, reads the
// game's HUD settings and the live snapshot (and the present mode once the match clock has reached
// 3 s), builds the frame and posts it to the main thread without waiting for it to be drawn; of
// a run of hidden frames only the first goes over while nothing on the main thread counts them.
// While the HUD switch is off it asks nothing and takes the panels down once.
#include <asio/awaitable.hpp>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "hud/model/hud_frame.h"
#include "hud/model/hud_model_state.h"
#include "lcu/hud_settings.h"
#include "live/snapshot.h"
#include "platform/main_thread.h"
#include "runtime/beat.h"
#include "runtime/runtime.h"

namespace lv::hud {

inline constexpr std::chrono::milliseconds HUD_FEED_START_DELAY{500};
inline constexpr std::chrono::milliseconds HUD_FEED_MATCH_PAUSE{100};
inline constexpr std::chrono::milliseconds HUD_FEED_IDLE_PAUSE{1000};

// Everything the feed asks of the rest of the program; the defaults are the real ones.
struct HudFeedInputs {
  std::function<bool()> enabled;
  std::function<asio::awaitable<lcu::GameHudSettings>()> settings;
  std::function<asio::awaitable<live::LiveGameSnapshot>()> snapshot;
  // How long the snapshot's answer that no game runs cannot change: out of a match the feed waits
  // at least that long, as no tick before then could show the game.
  std::function<std::chrono::steady_clock::duration()> no_game_holds_for = [] {
    return std::chrono::steady_clock::duration::zero();
  };
  std::function<asio::awaitable<std::optional<std::string>>()> present_mode;
  std::function<void(HudFrame&, const live::LiveGameSnapshot&, const lcu::GameHudSettings&, HudModelState&,
                     const std::optional<std::string>&)>
      build;
  // Answers whether the main loop took the work, with the loop's error when it did not.
  std::function<Status(platform::MainThreadWork)> post;
  // The work a frame becomes on the main thread, and the hide of a switched-off HUD.
  std::function<void(HudFrame)> apply;
  std::function<void()> hide;
  // Whether the main thread times and counts every frame it draws.
  std::function<bool()> frames_are_timed = [] { return false; };
  // The beat of the process checks, whose passes answer the game check too: while no game process
  // runs, the feed ticks right after each of them instead of on a timer of its own. While nothing
  // rings it (or without one) the feed keeps its own timer.
  runtime::Beat* check_beat = nullptr;
  // How the feed waits out a pause on its own timer.
  std::function<asio::awaitable<void>(std::chrono::milliseconds)> sleep = [](std::chrono::milliseconds pause) {
    return runtime::sleep_for(pause);
  };
};

HudFeedInputs real_hud_feed_inputs();

// The feed's own state and one tick of it; the state is touched by the task only.
class HudFeed {
 public:
  explicit HudFeed(HudFeedInputs inputs);

  // One tick; answers the pause before the next one.
  asio::awaitable<std::chrono::milliseconds> tick();

  const HudModelState& model_state() const { return state_; }
  HudModelState& model_state() { return state_; }
  bool panels_shown() const { return panels_shown_; }
  // Whether the last tick's pause is the game check's held answer that no game runs, which the
  // check's next pass renews or ends.
  bool waits_for_game_check() const { return waits_for_game_check_; }

 private:
  HudFeedInputs inputs_;
  lcu::GameHudSettings settings_;
  HudModelState state_;
  bool panels_shown_ = false;
  // Whether the last work handed to the main thread was a hidden frame.
  bool hidden_frame_posted_ = false;
  bool waits_for_game_check_ = false;
};

// The task body: waits 500 ms, then ticks for ever, each pause counted from the end of a tick, or
// while no game runs, until the next pass of the process checks when their beat is rung.
asio::awaitable<void> native_hud_feed(HudFeedInputs inputs);
// Starts the feed once on the process's async runtime.
void start_native_hud_feed();

}  // namespace lv::hud
