/*
 * Sends presence commands through the dispatcher and checks what reaches a fake Discord. A command
 * answers null without waiting for Discord; a background worker does the sending, so the tests
 * call settle before they look at the fake's final state. They cover repeats, clearing, hang-ups,
 * bad or missing replies and a Discord that is not there. The common rule is that, with a Discord
 * that answers, the visible activity matches the last command once the worker is idle.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <random>
#include <regex>

#include "commands/dispatcher.h"
#include "config/settings.h"
#include "discord/presence_commands.h"
#include "discord_test_support.h"
#include "fakes/discord/fake_discord.h"
#include "support/dispatch_call.h"

namespace lv::discord {
namespace {

using lv::Json;
using fakes::FakeDiscord;
using std::chrono::milliseconds;
using std::chrono::seconds;

// Waits for the command's answer only, not for the worker that may still be sending.
Result<Json> call(const std::string& name, Json payload) {
  return testing_support::dispatch_and_wait(name, std::move(payload));
}

// All five keys are present in the payload; an icon, image or start left out is sent as JSON null,
// not as a missing key.
Json update(const std::string& state, const std::string& details, Json small_icon = nullptr, Json large_image = nullptr,
            Json start = nullptr) {
  return Json{{"state", state}, {"details", details}, {"smallIcon", small_icon}, {"largeImage", large_image}, {"startUnix", start}};
}

// Linux lists each thread of the process as one entry in this folder.
std::size_t thread_count() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++count;
  return count;
}

class DiscordPresence : public testing::DiscordFolders {
 protected:
  void SetUp() override {
    DiscordFolders::SetUp();
    ASSERT_TRUE(register_commands());
  }
  // Called by the tests and not by SetUp, because some need no Discord at all and one starts a
  // second fake on the same path after the first has gone.
  void start_fake() {
    fake_ = FakeDiscord::start(socket_path("xdg", 0));
    ASSERT_NE(fake_, nullptr);
  }
  void send_update(const Json& payload) {
    auto answer = call("update_discord_presence", payload);
    ASSERT_TRUE(answer.ok()) << answer.error();
    EXPECT_TRUE(answer->is_null());
  }
  void send_clear() {
    auto answer = call("clear_discord_presence", Json::object());
    ASSERT_TRUE(answer.ok()) << answer.error();
    EXPECT_TRUE(answer->is_null());
  }
  // The limit is well above the 3 seconds the fixture sets as IPC timeout, so a stalled reply can
  // run out first.
  void settle() { ASSERT_TRUE(wait_for_presence_idle(seconds(20))); }
  std::vector<fakes::RecordedFrame> frames_with_opcode(std::uint32_t opcode) const {
    std::vector<fakes::RecordedFrame> out;
    for (auto& frame : fake_->frames()) {
      if (frame.opcode == opcode) out.push_back(frame);
    }
    return out;
  }
  std::unique_ptr<FakeDiscord> fake_;
};

TEST_F(DiscordPresence, UpdateHandshakesAndSetsTheActivity) {
  start_fake();
  send_update(update("Summoner's Rift", "Ahri", "lv_ingame", "https://cdn.example/Ahri.png", 1700000000));
  settle();
  const auto frames = fake_->frames();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].opcode, 0u);
  // The application id comes from the settings, so this text is put together at run time instead
  // of being one fixed string.
  EXPECT_EQ(frames[0].text, std::string(R"({"client_id":")") + config::settings::discord_application_id() + R"(","v":1})");
  EXPECT_EQ(frames[1].opcode, 1u);
  const auto visible = fake_->visible_activity();
  EXPECT_EQ(visible["state"], "Summoner's Rift");
  EXPECT_EQ(visible["details"], "Ahri");
  EXPECT_EQ(visible["assets"]["large_image"], "https://cdn.example/Ahri.png");
  EXPECT_EQ(visible["assets"]["small_text"], "Summoner's Rift");
  EXPECT_EQ(visible["timestamps"]["start"], 1700000000);
}

// second_sent says whether the second update must cause a request of its own or be skipped as a
// repeat.
struct RepeatCase {
  const char* name;
  Json first;
  Json second;
  bool second_sent;
};
void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.name; }

class DiscordPresenceRepeat : public DiscordPresence, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(DiscordPresenceRepeat, SendsOnlyWhatChanged) {
  start_fake();
  send_update(GetParam().first);
  settle();
  send_update(GetParam().second);
  settle();
  // Opcode 1 leaves out the handshake, so only activity requests are counted: one if the second
  // update was skipped, two if it was sent. The connection is kept in both cases.
  EXPECT_EQ(frames_with_opcode(1).size(), GetParam().second_sent ? 2u : 1u);
  EXPECT_EQ(fake_->connections_accepted(), 1);
}

// State, details, large image and start decide whether an update is new. The small icon does not:
// changing or dropping it alone sends nothing. Dropping a start of 10 or a large image counts as a
// change, just like giving a different one.
INSTANTIATE_TEST_SUITE_P(
    Cases, DiscordPresenceRepeat,
    ::testing::Values(
        RepeatCase{"equal", update("In Game", "Ahri", "lv_ingame", "img", 10), update("In Game", "Ahri", "lv_ingame", "img", 10), false},
        RepeatCase{"only_small_icon_differs", update("In Game", "Ahri", "lv_ingame", "img", 10),
                   update("In Game", "Ahri", "lv_champselect", "img", 10), false},
        RepeatCase{"small_icon_dropped", update("In Game", "Ahri", "lv_ingame"), update("In Game", "Ahri"), false},
        RepeatCase{"start_differs", update("In Game", "Ahri", nullptr, "img", 10), update("In Game", "Ahri", nullptr, "img", 11), true},
        RepeatCase{"start_dropped", update("In Game", "Ahri", nullptr, "img", 10), update("In Game", "Ahri", nullptr, "img"), true},
        RepeatCase{"large_image_differs", update("In Game", "Ahri", nullptr, "a"), update("In Game", "Ahri", nullptr, "b"), true},
        RepeatCase{"large_image_dropped", update("In Game", "Ahri", nullptr, "a"), update("In Game", "Ahri"), true},
        RepeatCase{"state_differs", update("In Game", "Ahri"), update("ARAM", "Ahri"), true},
        RepeatCase{"details_differs", update("In Game", "Ahri"), update("In Game", "Lux"), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DiscordPresence, ClearEndsTheConnectionAndTheNextUpdateReconnects) {
  start_fake();
  send_update(update("In Command Center", "Patch 14.3"));
  settle();
  send_clear();
  settle();
  EXPECT_TRUE(fake_->visible_activity().is_null());
  send_update(update("In Command Center", "Patch 14.3"));
  settle();

  // The five frames are handshake, activity and clear on connection 1, then handshake and activity
  // on connection 2. The last update equals the first and is sent all the same, so a clear must
  // also forget what was sent before.
  const auto frames = fake_->frames();
  ASSERT_EQ(frames.size(), 5u);
  EXPECT_EQ(frames[2].connection, 1);
  const auto clear = Json::parse(frames[2].text);
  EXPECT_TRUE(clear["args"]["activity"].is_null());
  EXPECT_TRUE(std::regex_match(clear["nonce"].get<std::string>(), std::regex("lv-clear-[0-9]+")));
  EXPECT_EQ(frames[3].connection, 2);
  EXPECT_EQ(frames[3].opcode, 0u);
  EXPECT_EQ(frames[4].connection, 2);
  EXPECT_EQ(fake_->visible_activity()["details"], "Patch 14.3");
}

TEST_F(DiscordPresence, ClearWithoutConnectionSendsNothing) {
  start_fake();
  send_clear();
  settle();
  // The fake is listening, so zero connections means that a clear does not open one just to have
  // something to clear.
  EXPECT_EQ(fake_->connections_accepted(), 0);
}

TEST_F(DiscordPresence, ReconnectsOnceWhenDiscordHungUp) {
  start_fake();
  send_update(update("In Command Center", "Patch 14.3"));
  settle();
  fake_->close_connections();
  // Waits until the fake has noticed the hang-up, so the next update surely meets a dead
  // connection and not one about to close.
  ASSERT_TRUE(fake_->wait_until([](const FakeDiscord& f) { return f.visible_activity().is_null(); }, seconds(10)));
  send_update(update("Champion Select \xC2\xB7 ARAM", "Ahri \xC2\xB7 mid", "lv_champselect"));
  settle();
  EXPECT_EQ(fake_->connections_accepted(), 2);
  const auto handshakes = frames_with_opcode(0);
  ASSERT_EQ(handshakes.size(), 2u);
  EXPECT_EQ(handshakes[1].connection, 2);
  EXPECT_EQ(fake_->visible_activity()["details"], "Ahri \xC2\xB7 mid");
}

TEST_F(DiscordPresence, DiscordGoneDropsTheRequestAndTheNextOneConnectsAgain) {
  start_fake();
  send_update(update("In Game", "Ahri"));
  settle();
  fake_.reset();
  // No one is listening now. This update is lost, but the command still answers null.
  send_update(update("In Game", "Lux"));
  settle();
  start_fake();
  // The same payload as the one just lost. It must not be skipped as a repeat, so a dropped
  // request may not be remembered as sent.
  send_update(update("In Game", "Lux"));
  settle();
  EXPECT_EQ(fake_->connections_accepted(), 1);
  EXPECT_EQ(fake_->visible_activity()["details"], "Lux");
}

TEST_F(DiscordPresence, OversizedReplyDropsTheConnection) {
  start_fake();
  fake_->oversize_next_activity_reply(65537);
  send_update(update("In Game", "Ahri"));
  settle();
  // Equal to the update before, yet it goes out on a second connection: after the unreadable reply
  // the first one is dropped, and what was sent on it no longer counts for skipping repeats.
  send_update(update("In Game", "Ahri"));
  settle();
  EXPECT_EQ(fake_->connections_accepted(), 2);
  EXPECT_EQ(fake_->visible_activity()["details"], "Ahri");
}

TEST_F(DiscordPresence, WithoutDiscordAnswersNullAndLeavesNoThread) {
  // The dispatcher's command thread lives as long as the process: a refused request starts it
  // before the count, and no presence worker.
  EXPECT_FALSE(call("update_discord_presence", Json::object()).ok());
  const std::size_t threads_before = thread_count();
  send_update(update("In Game", "Ahri"));
  send_clear();
  send_update(update("In Game", "Lux"));
  settle();
  EXPECT_EQ(live_presence_workers(), 0);
  // A worker that is no longer counted as live may still be on its way out of the kernel's thread
  // list, so the number is polled for up to 10 seconds.
  const auto deadline = std::chrono::steady_clock::now() + seconds(10);
  while (thread_count() > threads_before && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(milliseconds(5));
  }
  EXPECT_EQ(thread_count(), threads_before);
}

TEST_F(DiscordPresence, StalledDiscordHoldsNoCommandAndIsLeftBehind) {
  start_fake();
  fake_->stall_next_activity_reply();
  send_update(update("In Game", "Ahri"));
  // Without this wait the later commands could arrive before the worker has sent anything, and the
  // stall would not be tested.
  ASSERT_TRUE(fake_->wait_until([](const FakeDiscord& f) { return f.activity_requests().size() == 1; }, seconds(10)));

  // The worker now waits on a reply that never comes; commands still answer at once.
  send_update(update("In Game", "Lux"));
  send_clear();
  send_update(update("In Game", "Zed"));
  // None of the three later commands has reached the fake, and they have not started a second
  // worker either.
  EXPECT_EQ(fake_->activity_requests().size(), 1u);
  EXPECT_EQ(live_presence_workers(), 1);

  // When the IPC timeout ends the wait, the stalled connection is given up and the last command
  // takes effect on a new one.
  settle();
  EXPECT_EQ(fake_->connections_accepted(), 2);
  EXPECT_EQ(fake_->visible_activity()["details"], "Zed");
}

TEST_F(DiscordPresence, RapidUpdatesAndClearsEndInTheLastCommandsState) {
  start_fake();
  // A fixed seed gives the same sequence of commands on each run, so a failing round can be
  // repeated. Only the timing between commands and worker varies.
  std::mt19937 random(12345);
  for (int round = 0; round < 20; ++round) {
    Json last = nullptr;
    // Between 2 and 7 commands a round, sent without waiting for the worker in between.
    const int commands = 2 + static_cast<int>(random() % 6);
    for (int i = 0; i < commands; ++i) {
      if (random() % 2 == 0) {
        send_clear();
        last = nullptr;
      } else {
        // Each text is unique, so an update left over from an earlier step cannot pass for the
        // last one.
        const std::string details = "round " + std::to_string(round) + " step " + std::to_string(i);
        send_update(update("In Game", details));
        last = details;
      }
    }
    settle();
    const Json visible = fake_->visible_activity();
    // last is null when the round ended with a clear, and then nothing may be visible.
    if (last.is_null()) EXPECT_TRUE(visible.is_null()) << "round " << round << ": " << visible.dump();
    else EXPECT_EQ(visible.value("details", ""), last) << "round " << round;
  }
}

TEST_F(DiscordPresence, ClearAfterUpdateIsNeverUndoneByTheUpdate) {
  start_fake();
  for (int round = 0; round < 20; ++round) {
    send_update(update("In Game", "Ahri " + std::to_string(round)));
    // Follows without a settle, so the worker may be at any stage of the update when the clear
    // arrives. Twenty rounds give different timings a chance.
    send_clear();
    settle();
    EXPECT_TRUE(fake_->visible_activity().is_null()) << round;
  }
}

TEST_F(DiscordPresence, SelfTestModeRefusesAndOpensNoSocket) {
  start_fake();
  // The fake is already listening, so the zero connections at the end come from the refusal and
  // not from a missing socket. The variable is read again for each command, since it is set after
  // the commands were registered.
  env::set("LUMENVAULT_RELEASE_SMOKE", "1");
  for (const auto& [name, payload] : {std::pair<std::string, Json>{"update_discord_presence", update("In Game", "Ahri")},
                                      std::pair<std::string, Json>{"clear_discord_presence", Json::object()}}) {
    auto answer = call(name, payload);
    ASSERT_FALSE(answer.ok()) << name;
    EXPECT_EQ(answer.error(), "blocked: release smoke is read-only");
    EXPECT_EQ(live_presence_workers(), 0);
  }
  env::unset("LUMENVAULT_RELEASE_SMOKE");
  settle();
  EXPECT_EQ(fake_->connections_accepted(), 0);
}

TEST_F(DiscordPresence, ArgumentsAreReadByTheirKeys) {
  auto answer = call("update_discord_presence", Json{{"state", "In Game"}, {"startUnix", -1}});
  ASSERT_FALSE(answer.ok());
  // rfind with position 0 matches only at the start of the message, so this fixes the key and
  // command named there but leaves the rest of the wording open.
  EXPECT_EQ(answer.error().rfind("invalid args `details` for command `update_discord_presence`", 0), 0u) << answer.error();
  // The arguments are checked before any worker is started.
  EXPECT_EQ(live_presence_workers(), 0);
}

}  // namespace
}  // namespace lv::discord
