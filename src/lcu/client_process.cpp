#include "lcu/client_process.h"

#include <mutex>
#include <optional>

#include "lcu/clock.h"
#include "lcu/process_probe.h"
#include "platform/shared_process_search.h"
#include "util/reused.h"

namespace lv::lcu {
namespace {

// The client takes seconds from its start to its first answer, so a search is reused for a moment:
// the polls that ask every second search every few seconds.
constexpr std::int64_t ANSWER_REUSE_SECONDS = 3;

struct ClientProcessCheck {
  std::mutex mutex;
  std::function<bool()> check;
  Reused<bool> running{monotonic_now};
  platform::ProcessSearchId search = -1;
};

ClientProcessCheck& client_process_check();

// The answer of a listing the game check made: kept as if this check had searched then. Skipped
// while this check is busy with a search of its own.
void note_answer(bool found) {
  ClientProcessCheck& state = client_process_check();
  std::unique_lock lock(state.mutex, std::try_to_lock);
  if (!lock.owns_lock() || state.check) return;
  state.running.keep(found);
}

ClientProcessCheck& client_process_check() {
  static ClientProcessCheck* instance = [] {
    auto* made = new ClientProcessCheck();
    made->search = platform::add_process_search({is_client_process, monotonic_now, note_answer});
    return made;
  }();
  return *instance;
}

}  // namespace

bool client_process_running() {
  ClientProcessCheck& state = client_process_check();
  std::unique_lock lock(state.mutex);
  if (state.check) {
    const std::function<bool()> check = state.check;
    lock.unlock();
    return check();
  }
  if (const auto reused = state.running.fresh(ReuseWindow::under(ANSWER_REUSE_SECONDS))) return *reused;
  const bool running = platform::search_processes(state.search, monotonic_now());
  state.running.keep(running);
  return running;
}

namespace testing {

void set_client_process_check(std::function<bool()> check) {
  reset_client_process_check();
  std::lock_guard lock(client_process_check().mutex);
  client_process_check().check = std::move(check);
}

void reset_client_process_check() {
  std::lock_guard lock(client_process_check().mutex);
  client_process_check().running.forget();
  platform::forget_settled_processes(client_process_check().search);
}

}  // namespace testing

}  // namespace lv::lcu
