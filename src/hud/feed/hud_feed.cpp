#include "hud/feed/hud_feed.h"

#include <algorithm>
#include <utility>

#include "hud/feed/present_mode.h"
#include "hud/icons/data_version.h"
#include "hud/model/hud_model.h"
#include "hud/model/hud_tick.h"
#include "hud/render/frame_application.h"
#include "hud/render/panel_windows.h"
#include "hud/render/render_log.h"
#include "hud/state/hud_state.h"
#include "lcu/client_presence.h"
#include "live/game_process.h"
#include "live/live_fetch.h"
#include "runtime/runtime.h"

namespace lv::hud {

HudFeedInputs real_hud_feed_inputs() {
  HudFeedInputs inputs;
  inputs.enabled = native_hud_enabled;
  inputs.settings = [] { return lcu::fetch_hud_settings(); };
  // Without the game's process nobody listens on its port: the feed keeps its pace and asks nothing.
  inputs.snapshot = [] { return live::fetch_while_game_runs(); };
  inputs.no_game_holds_for = live::game_process_miss_reused_for;
  inputs.present_mode = [] { return detect_present_mode_async(); };
  inputs.build = update_native_hud;
  inputs.post = platform::post_to_main;
  inputs.apply = apply_hud_frame;
  inputs.hide = hide_all_panels;
  inputs.frames_are_timed = hud_perf_enabled;
  inputs.check_beat = &lcu::process_check_beat();
  return inputs;
}

HudFeed::HudFeed(HudFeedInputs inputs) : inputs_(std::move(inputs)) {}

// GCC 12 false positive (its bug 109224): a coroutine frame's own operator new and delete look mismatched.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
asio::awaitable<std::chrono::milliseconds> HudFeed::tick() {
  waits_for_game_check_ = false;
  if (!inputs_.enabled()) {
    if (panels_shown_) {
      // A refused hide is not worth a line: the loop that would show the panels is gone too.
      (void)inputs_.post([hide = inputs_.hide] { hide(); });
      panels_shown_ = false;
      hidden_frame_posted_ = false;
      state_.cs_history.clear();
      state_.buff_entries.clear();
    }
    co_return HUD_FEED_IDLE_PAUSE;
  }
  settings_ = co_await inputs_.settings();
  const live::LiveGameSnapshot snapshot = co_await inputs_.snapshot();
  // Rounded up, so that the next tick comes after the game check's miss has run out, not just before.
  const std::chrono::milliseconds held =
      snapshot.overlay.in_game ? std::chrono::milliseconds::zero()
                               : std::chrono::ceil<std::chrono::milliseconds>(inputs_.no_game_holds_for());
  const std::chrono::milliseconds pause =
      snapshot.overlay.in_game ? HUD_FEED_MATCH_PAUSE : std::max(HUD_FEED_IDLE_PAUSE, held);
  waits_for_game_check_ = held > std::chrono::milliseconds::zero();
  std::optional<std::string> present_mode;
  if (is_valid_tick(snapshot)) present_mode = co_await inputs_.present_mode();

  HudFrame frame;
  inputs_.build(frame, snapshot, settings_, state_, present_mode);
  panels_shown_ = frame.visible;
  // A hidden frame right after a hidden one that reached the main thread would hide panels that
  // are hidden already and say so to a log that says a line once; left out, the main thread sleeps
  // at rest. Frames are counted there while the timing switch is on, so then every one goes over.
  const bool hidden = !frame.visible;
  if (hidden && hidden_frame_posted_ && !inputs_.frames_are_timed()) co_return pause;
  const Status posted =
      inputs_.post([apply = inputs_.apply, frame = std::move(frame)]() mutable { apply(std::move(frame)); });
  hidden_frame_posted_ = hidden && static_cast<bool>(posted);
  if (!posted) {
    append_hud_render_log("main-thread-dispatch-failed",
                          "masaüstü kabuğunun ana iş parçacığında HUD çağrısı başarısız · " + posted.error());
  }
  co_return pause;
}

asio::awaitable<void> native_hud_feed(HudFeedInputs inputs) {
  runtime::Beat* const beat = inputs.check_beat;
  const auto sleep = inputs.sleep;
  HudFeed feed(std::move(inputs));
  co_await sleep(HUD_FEED_START_DELAY);
  for (;;) {
    const std::chrono::milliseconds pause = co_await feed.tick();
    // The beat's next pass comes as the held answer runs out and renews it from its own listing:
    // ticking right after it costs no wake-up of its own and no search of its own.
    if (feed.waits_for_game_check() && beat != nullptr && beat->ringing()) co_await beat->next();
    else co_await sleep(pause);
  }
}
#pragma GCC diagnostic pop

void start_native_hud_feed() {
  // Frames carry the static-data version so that the panels can ask for their icons.
  set_data_version_reader([] { return data_version(); });
  runtime::spawn(native_hud_feed(real_hud_feed_inputs()));
}

}  // namespace lv::hud
