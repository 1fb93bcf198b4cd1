#include "app/client_presence_task.h"

#include <exception>
#include <string>

#include "lcu/client_presence.h"
#include "runtime/runtime.h"
#include "shell/replayed_events.h"
#include "smoke/release_smoke_guard.h"

namespace lv::app {
namespace {

// Remembered and sent on the main thread, where new listeners are answered too, so a page hears
// either the value it was replayed or a newer one.
void tell_pages(shell::Shell& shell, const Json& payload) {
  (void)shell.run_on_main_thread([&shell, payload] {
    shell::remember_event(lcu::CLIENT_PRESENCE_EVENT, payload);
    for (const std::string& label : shell.window_labels()) (void)shell.emit_to(label, lcu::CLIENT_PRESENCE_EVENT, payload);
  });
}

asio::awaitable<void> follow_client_presence(shell::Shell& shell) {
  lcu::ClientPresenceWatch watch([&shell](const Json& payload) { tell_pages(shell, payload); });
  runtime::Beat& beat = lcu::process_check_beat();
  beat.set_ringing(true);
  for (;;) {
    // A pass that fails in an unforeseen way must not end the task: the HUD feed waits on its beat.
    try {
      watch.pass();
    } catch (const std::exception&) {
    }
    beat.ring();
    co_await runtime::sleep_for(lcu::CLIENT_PRESENCE_PERIOD);
  }
}

}  // namespace

void start_client_presence_task(shell::Shell& shell) {
  if (smoke::release_smoke_enabled()) return;
  runtime::spawn(follow_client_presence(shell));
}

}  // namespace lv::app
