#pragma once
// Hooks for the client link's tests: a fake monotonic clock, a stand-in for the process query, a
// client that fails to build, its limits, and a way back to the start state of every cache.
#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>

#include "lcu/client_process.h"
#include "lcu/clock.h"
#include "lcu/process_probe.h"

namespace lv::lcu::testing {

// An empty function restores the real clock.
void set_monotonic_clock(std::function<MonotonicTime()> clock);
// An empty function restores the /proc scan.
void set_client_process_query(std::function<std::optional<ProcessQueryOutput>()> query);
// The user whose processes and lockfiles the probe trusts; nothing restores the program's own.
void set_own_user(std::optional<uid_t> user);
// The next first use of LCU_HTTP_CLIENT fails as if the client could not be built.
void fail_next_http_client_build();
// Answer bodies past `bytes` count as no answer, for requests made from now on; 0 restores
// LCU_ANSWER_MAX_BYTES.
void set_answer_body_limit(std::size_t bytes);
// Requests made from now on give up after these limits instead of LCU_CONNECT_TIMEOUT and
// LCU_REQUEST_TIMEOUT, so a test whose subject is not the time-out keeps its answer however late a
// busy machine lets the peer send it; zero restores each default.
void set_time_limits(std::chrono::milliseconds connect, std::chrono::milliseconds request);

void reset_client_process_probe();
void reset_verified_credentials();
void reset_hud_settings_cache();
void reset_champ_select_queue_cache();
// Poisons the champion-select queue cache for the rest of the process.
void poison_champ_select_queue_cache();
// All of the above caches, the client process check's reused answer, the probe's own user,
// SCOREBOARD_KEY back to 9 and the debug log's memory of its previous line.
void reset_caches();

}  // namespace lv::lcu::testing
