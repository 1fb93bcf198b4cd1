#pragma once
// Whether the League client runs at all: a search of the process table for a client process of
// the player's own user. Lockfiles and the client's port are asked only while one runs, so an idle
// desktop sends nothing, and a lockfile a closed client left behind is never followed to its port.
#include <functional>

namespace lv::lcu {

// The search reads only processes it has not seen settled, and its answer, found or not, is
// reused for 3 whole seconds of the client link's clock. False when the search cannot start.
bool client_process_running();

namespace testing {
// Replaces the search; an empty function restores it. Either way the reused answer is forgotten.
void set_client_process_check(std::function<bool()> check);
// Forgets the reused answer and the processes seen settled.
void reset_client_process_check();
}  // namespace testing

}  // namespace lv::lcu
