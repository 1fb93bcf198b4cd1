// Where asynchronous bodies run: on the runtime's I/O threads, or from their first step on the
// blocking pool when registered so; either way the arguments are read first and every request
// gets exactly one answer.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

#include "commands/registry.h"
#include "runtime/runtime.h"
#include "support/dispatch_call.h"

namespace lv::commands {
namespace {

using testing_support::dispatch_and_wait;

// Which of the runtime's thread groups the calling thread belongs to.
Json thread_group() {
  if (runtime::blocking_pool().get_executor().running_in_this_thread()) return "blocking pool";
  if (runtime::io().get_executor().running_in_this_thread()) return "runtime";
  return "other";
}

class AsyncStart : public ::testing::Test {
 protected:
  // A body that answers where it ran, or throws for a negative id.
  static Status register_probe(std::string_view name, StartOn start_on) {
    return add_async(
        name, args(arg<kind::I64>("championId")),
        [](Caller, std::int64_t id) -> asio::awaitable<Result<Json>> {
          if (id < 0) throw std::runtime_error("negative id");
          co_return Json::array({id, thread_group()});
        },
        start_on);
  }
};

TEST_F(AsyncStart, BodiesRunWhereTheyWereRegisteredToStart) {
  ASSERT_TRUE(register_probe("ban_champion", StartOn::blocking_pool));
  ASSERT_TRUE(register_probe("hover_ban", StartOn::runtime));
  const struct {
    const char* command;
    Json payload;
    Result<Json> expected;
  } cases[] = {
      {"ban_champion", Json{{"championId", 7}}, Json::array({7, "blocking pool"})},
      {"hover_ban", Json{{"championId", 8}}, Json::array({8, "runtime"})},
      {"ban_champion", Json{{"championId", "seven"}},
       fail("invalid args `championId` for command `ban_champion`: invalid type: string \"seven\", expected i64")},
      {"ban_champion", Json{{"championId", -1}}, fail("internal error: negative id")},
      {"hover_ban", Json{{"championId", -1}}, fail("internal error: negative id")},
  };
  for (const auto& c : cases) {
    const auto answer = dispatch_and_wait(c.command, c.payload);
    ASSERT_EQ(answer.ok(), c.expected.ok()) << c.command << " " << c.payload.dump();
    if (answer.ok())
      EXPECT_EQ(*answer, *c.expected) << c.command;
    else
      EXPECT_EQ(answer.error(), c.expected.error()) << c.command << " " << c.payload.dump();
  }
}

TEST_F(AsyncStart, ManyRequestsOnThePoolAreEachAnsweredOnce) {
  ASSERT_TRUE(register_probe("ban_champion", StartOn::blocking_pool));
  constexpr int COUNT = 64;
  std::atomic<int> answered{0};
  std::atomic<long> sum{0};
  std::promise<void> all;
  for (int i = 0; i < COUNT; ++i) {
    CommandRequest request{"ban_champion", Json{{"championId", i}}, {"main", nullptr}, [&](Result<Json> result) {
                             if (result) sum += (*result)[0].get<long>();
                             if (++answered == COUNT) all.set_value();
                           }};
    ASSERT_TRUE(dispatch_command(request));
  }
  all.get_future().get();
  EXPECT_EQ(answered.load(), COUNT);
  EXPECT_EQ(sum.load(), COUNT * (COUNT - 1) / 2);
}

}  // namespace
}  // namespace lv::commands
