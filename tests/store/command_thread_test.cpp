// Synchronous commands run on their own thread: a write stalled on the disk holds neither the main
// loop that delivers requests nor the order in which the later requests are answered.
#include <glib.h>
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "commands/dispatcher.h"
#include "store/faulty_file_ops.h"
#include "store/store_test_support.h"

namespace lv::store::testing {
namespace {

using namespace std::chrono_literals;

class CommandThreadTest : public StoreTest {
 public:
  // Sends a request from the main loop, as the shell does, and records its answer.
  void send(const std::string& label, const std::string& name, Json payload) {
    // The callback keeps the label, so answers_ shows both the arrival order and which request an
    // answer belongs to. dump() writes a JSON string with its quotes, so a read of fresh is
    // recorded as read="fresh", while a failed call records its bare error text.
    commands::CommandRequest request{name, std::move(payload), {"main", nullptr}, [this, label](Result<Json> result) {
                                       std::lock_guard<std::mutex> lock(mutex_);
                                       answers_.push_back(label + "=" + (result ? result->dump() : result.error()));
                                     }};
    ASSERT_TRUE(commands::dispatch_command(request)) << name;
  }

 protected:
  std::size_t answer_count() {
    std::lock_guard<std::mutex> lock(mutex_);
    return answers_.size();
  }
  // Runs the main loop until `done` holds or `limit` passes.
  static bool iterate_until(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    // done() is tested before the clock, so a condition that already holds succeeds even when the
    // limit has run out.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      // FALSE makes the iteration return at once when no source is ready; a blocking one could sit
      // past the deadline. The 1 ms sleep keeps the polling from spinning.
      g_main_context_iteration(nullptr, FALSE);
      g_usleep(1000);
    }
    return true;
  }

  std::mutex mutex_;
  std::vector<std::string> answers_;
};

TEST_F(CommandThreadTest, AStalledWriteHoldsNeitherTheMainLoopNorTheAnswerOrder) {
  FaultyFileOps faulty;
  faulty.plant({Op::write, 1, Action::stall});
  set_file_ops(&faulty);
  int ticks = 0;
  const guint timer = g_timeout_add(
      10,
      [](gpointer count) -> gboolean {
        ++*static_cast<int*>(count);
        return G_SOURCE_CONTINUE;
      },
      &ticks);
  // The four requests go out within one dispatch of the main loop. If send() waited for the disk,
  // the loop would stay inside this callback and the timer could not tick.
  g_idle_add(
      [](gpointer data) -> gboolean {
        auto* test = static_cast<CommandThreadTest*>(data);
        test->send("write", "ddragon_cache_write", Json{{"name", "a.json"}, {"text", "fresh"}});
        test->send("read", "ddragon_cache_read", Json{{"name", "a.json"}});
        test->send("marks", "marks_read", Json::object());
        test->send("stat", "ddragon_cache_stat", Json{{"name", "a.json"}});
        return G_SOURCE_REMOVE;
      },
      this);

  const bool ticked_while_stalled = iterate_until([&] { return faulty.stalled() && ticks >= 5; }, 3s);
  // Counted before release(), because afterwards an early answer could no longer be told from one
  // that waited its turn.
  const std::size_t answered_while_stalled = answer_count();
  faulty.release();
  // The wait comes before the file operations are reset, since the requests still work through the
  // local faulty object until they finish.
  EXPECT_TRUE(iterate_until([&] { return answer_count() == 4; }, 10s));
  g_source_remove(timer);
  set_file_ops(nullptr);

  EXPECT_TRUE(ticked_while_stalled) << "the main-loop timer stopped while the write stalled";
  EXPECT_EQ(answered_while_stalled, 0u) << "a later request overtook the stalled write";
  // Five is the length of fresh, so the stat also shows that it ran after the write.
  const std::string stat = "stat={\"exists\":true,\"bytes\":5,\"path\":\"" +
                           (data_folder() / "ddragon" / "a.json").string() + "\"}";
  EXPECT_EQ(answers_, (std::vector<std::string>{"write=null", "read=\"fresh\"", "marks=\"\"", stat}));
}

}  // namespace
}  // namespace lv::store::testing
