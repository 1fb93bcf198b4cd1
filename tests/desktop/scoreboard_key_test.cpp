#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "commands/registry.h"
#include "desktop/shell_commands.h"
#include "lcu/scoreboard_key.h"
#include "support/dispatch_call.h"
#include "support/eventually.h"
#include "util/env.h"

namespace lv::desktop {
namespace {

bool held() {
  auto answer = testing_support::dispatch_and_wait("is_scoreboard_key_held", Json::object(), {});
  EXPECT_TRUE(answer.ok());
  return answer.ok() && answer->get<bool>();
}

// The key watch hears a press some time after the server took it, on a connection of its own.
bool becomes_held(bool expected) {
  return testing_support::eventually([&] { return held() == expected; }, std::chrono::seconds(30));
}

int xdotool(const std::string& arguments) { return std::system(("xdotool " + arguments + " >/dev/null 2>&1").c_str()); }

// Presses real keys on the X server the tests run under.
TEST(ScoreboardKey, FollowsTheBoundKeyOnTheDisplay) {
  if (!env::get("DISPLAY")) GTEST_SKIP() << "needs an X display";
  ASSERT_TRUE(register_commands());
  env::unset("LUMENVAULT_RELEASE_SMOKE");
  struct Case {
    std::uint32_t virtual_key;
    const char* x_key;
  };
  for (const auto& [virtual_key, x_key] : {Case{9, "Tab"}, Case{0x51, "q"}, Case{0x10, "Shift_L"}, Case{0x71, "F2"}}) {
    SCOPED_TRACE(x_key);
    lcu::SCOREBOARD_KEY.store(virtual_key);
    EXPECT_TRUE(becomes_held(false));
    ASSERT_EQ(xdotool(std::string("keydown ") + x_key), 0);
    EXPECT_TRUE(becomes_held(true));
    env::set("LUMENVAULT_RELEASE_SMOKE", "1");
    EXPECT_FALSE(held());
    env::unset("LUMENVAULT_RELEASE_SMOKE");
    ASSERT_EQ(xdotool(std::string("keyup ") + x_key), 0);
    EXPECT_TRUE(becomes_held(false));
  }
  lcu::SCOREBOARD_KEY.store(lcu::DEFAULT_SCOREBOARD_KEY);
}

}  // namespace
}  // namespace lv::desktop
