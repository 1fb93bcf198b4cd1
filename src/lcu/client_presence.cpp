/*
 * Calls send_ only when the running answer differs from the last one sent; sent_ starts empty, so
 * the first pass sends either answer.
 */
#include "lcu/client_presence.h"

#include "lcu/client_process.h"

namespace lv::lcu {

runtime::Beat& process_check_beat() {
  static runtime::Beat* instance = new runtime::Beat();
  return *instance;
}

Json client_presence_payload(bool running) { return Json{{"running", running}}; }

void ClientPresenceWatch::pass() {
  const bool running = client_process_running();
  if (sent_ == running) return;
  sent_ = running;
  send_(client_presence_payload(running));
}

}  // namespace lv::lcu
