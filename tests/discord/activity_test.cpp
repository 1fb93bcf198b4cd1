/*
 * Checks the text of Discord presence messages and how one activity travels over a single
 * connection. The text tests compare the built JSON with exact strings, so key order and spacing
 * count. The DiscordSetActivity tests start a fake peer in the fixture's socket folder, connect
 * and shake hands in SetUp, then call send_set_activity themselves and read back what the fake
 * recorded. Some outcomes, such as a rejected custom image, are kept outside the connection, and
 * the base fixture resets presence state before and after each test.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <regex>
#include <thread>

#include "discord_test_support.h"
#include "fakes/discord/fake_discord.h"

namespace lv::discord {
namespace {

using fakes::FakeDiscord;
using std::chrono::milliseconds;
using std::chrono::system_clock;

TEST(DiscordMessages, HandshakeNamesTheApplicationThenTheVersion) {
  EXPECT_EQ(build_handshake_text("1234567890123456789"), R"({"client_id":"1234567890123456789","v":1})");
}

// request is what a caller asked for. envelope holds the values already settled before the text is
// built: large image, large text, start in seconds, pid and nonce, in that order.
struct ActivityCase {
  const char* name;
  ActivityRequest request;
  ActivityEnvelope envelope;
  std::string expected;
};
// GoogleTest finds this by argument-dependent lookup and shows the name when a case fails. Without
// it the struct would be printed as raw bytes.
void PrintTo(const ActivityCase& c, std::ostream* os) { *os << c.name; }

class DiscordActivityText : public ::testing::TestWithParam<ActivityCase> {};

TEST_P(DiscordActivityText, IsCompactWithKeysInByteOrder) {
  EXPECT_EQ(build_activity_text(GetParam().request, GetParam().envelope), GetParam().expected);
}

// The first case has no small icon, so neither small_image nor small_text appears; in the other
// two the small text repeats the state. The last case needs ordinary literals instead of raw ones,
// because \xC2\xB7 must turn into bytes: the middle dot goes out as plain UTF-8, while the quote
// in the details becomes a backslash and a quote.
INSTANTIATE_TEST_SUITE_P(
    Cases, DiscordActivityText,
    ::testing::Values(
        ActivityCase{"two_asset_keys_without_small_icon",
                     {"In Command Center", "Patch 14.3", std::nullopt, std::nullopt, std::nullopt},
                     {"lumenvault_logo", "Lumenvault", 1700000000, 4242, "lv-1700000000123"},
                     R"({"args":{"activity":{"assets":{"large_image":"lumenvault_logo","large_text":"Lumenvault"},)"
                     R"("details":"Patch 14.3","state":"In Command Center","timestamps":{"start":1700000000}},)"
                     R"("pid":4242},"cmd":"SET_ACTIVITY","nonce":"lv-1700000000123"})"},
        ActivityCase{"four_asset_keys_with_small_icon",
                     {"Summoner's Rift", "Ahri", "lv_ingame", "https://cdn.example/Ahri.png", 1699990000},
                     {"https://cdn.example/Ahri.png", "Ahri", 1699990000, 7, "lv-5"},
                     R"({"args":{"activity":{"assets":{"large_image":"https://cdn.example/Ahri.png","large_text":"Ahri",)"
                     R"("small_image":"lv_ingame","small_text":"Summoner's Rift"},"details":"Ahri",)"
                     R"("state":"Summoner's Rift","timestamps":{"start":1699990000}},"pid":7},"cmd":"SET_ACTIVITY",)"
                     R"("nonce":"lv-5"})"},
        ActivityCase{"escapes_quotes_and_keeps_utf8",
                     {"Champion Select \xC2\xB7 ARAM", "Kai\"Sa \xC2\xB7 bot", "lv_champselect", std::nullopt, std::nullopt},
                     {"lumenvault_logo", "Lumenvault", 0, 1, "lv-0"},
                     "{\"args\":{\"activity\":{\"assets\":{\"large_image\":\"lumenvault_logo\",\"large_text\":"
                     "\"Lumenvault\",\"small_image\":\"lv_champselect\",\"small_text\":\"Champion Select \xC2\xB7 ARAM\"},"
                     "\"details\":\"Kai\\\"Sa \xC2\xB7 bot\",\"state\":\"Champion Select \xC2\xB7 ARAM\","
                     "\"timestamps\":{\"start\":0}},\"pid\":1},\"cmd\":\"SET_ACTIVITY\",\"nonce\":\"lv-0\"}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DiscordMessages, ClearSendsANullActivity) {
  // The activity key must stay in the message with null as its value; leaving it out would be a
  // different text and fail here.
  EXPECT_EQ(build_clear_text(4242, "lv-clear-17"),
            R"({"args":{"activity":null,"pid":4242},"cmd":"SET_ACTIVITY","nonce":"lv-clear-17"})");
}

class DiscordNonce : public testing::DiscordFolders {};

TEST_F(DiscordNonce, IsThePrefixAndTheClockInMilliseconds) {
  set_presence_clock_for_tests([] { return system_clock::time_point(milliseconds(1700000000123)); });
  EXPECT_EQ(make_activity_nonce(), "lv-1700000000123");
  EXPECT_EQ(make_clear_nonce(), "lv-clear-1700000000123");
  // A clock before 1970 is clamped instead of printed with a minus sign: -5000 ms gives the number
  // 0.
  set_presence_clock_for_tests([] { return system_clock::time_point(milliseconds(-5000)); });
  EXPECT_EQ(make_activity_nonce(), "lv-0");
  EXPECT_EQ(make_clear_nonce(), "lv-clear-0");
  // nullptr brings back the real clock, so from here only the shape of the nonce can be checked.
  set_presence_clock_for_tests(nullptr);
  EXPECT_TRUE(std::regex_match(make_activity_nonce(), std::regex("lv-[0-9]+")));
  EXPECT_TRUE(std::regex_match(make_clear_nonce(), std::regex("lv-clear-[0-9]+")));
}

// Talks to the fake directly, below the worker.
class DiscordSetActivity : public testing::DiscordFolders {
 protected:
  // The order matters: the base class makes the folders and sets the environment, the fake must be
  // listening before the search for a socket, and the handshake has to be the first frame.
  void SetUp() override {
    DiscordFolders::SetUp();
    fake_ = FakeDiscord::start(socket_path("xdg", 0));
    ASSERT_NE(fake_, nullptr);
    auto connection = connect_discord_ipc();
    ASSERT_TRUE(connection.has_value());
    connection_.emplace(std::move(*connection));
    ASSERT_TRUE(send_discord_handshake(*connection_, "1234567890123456789"));
  }
  // Takes the activity object out of each recorded request, in the order in which the fake lists
  // them. A retry inside one send_set_activity call therefore shows up as an extra element.
  std::vector<nlohmann::json> activities() const {
    std::vector<nlohmann::json> out;
    for (const auto& request : fake_->activity_requests()) out.push_back(request["args"]["activity"]);
    return out;
  }
  std::unique_ptr<FakeDiscord> fake_;
  // Declared after fake_, so it is destroyed first and our end closes while the fake still exists.
  std::optional<IpcConnection> connection_;
};

TEST_F(DiscordSetActivity, WithoutLargeImageShowsTheDefaultLogo) {
  ASSERT_TRUE(send_set_activity(*connection_, {"In Command Center", "Patch 14.3", std::nullopt, std::nullopt, 100}));
  const auto sent = activities();
  ASSERT_EQ(sent.size(), 1u);
  // Comparing the whole object also shows that no small_image or small_text key was sent.
  EXPECT_EQ(sent[0]["assets"], (nlohmann::json{{"large_image", "lumenvault_logo"}, {"large_text", "Lumenvault"}}));
  EXPECT_EQ(fake_->frames().front().text, R"({"client_id":"1234567890123456789","v":1})");
  EXPECT_EQ(fake_->frames().front().opcode, 0u);
  EXPECT_EQ(fake_->activity_requests()[0]["args"]["pid"], ::getpid());
}

TEST_F(DiscordSetActivity, RefusedCustomImageFallsBackToTheLogoOncePerProcess) {
  fake_->refuse_custom_images(true);
  ASSERT_TRUE(send_set_activity(*connection_, {"Summoner's Rift", "Ahri", "lv_ingame", "https://cdn.example/Ahri.png", 5}));
  auto sent = activities();
  // One call made two requests: the custom image, which the fake refused, and then the same
  // activity with the logo. Only the large image and its text are swapped; the small icon is kept.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]["assets"]["large_image"], "https://cdn.example/Ahri.png");
  EXPECT_EQ(sent[0]["assets"]["large_text"], "Ahri");
  EXPECT_EQ(sent[1]["assets"]["large_image"], "lumenvault_logo");
  EXPECT_EQ(sent[1]["assets"]["large_text"], "Lumenvault");
  EXPECT_EQ(sent[1]["assets"]["small_image"], "lv_ingame");
  EXPECT_TRUE(custom_large_image_rejected());
  EXPECT_EQ(fake_->visible_activity(), sent[1]);

  // The fake would now take custom images again, but the refusal is remembered. This call goes
  // straight to the logo with a single request, which makes 3 in total and not 4.
  fake_->refuse_custom_images(false);
  ASSERT_TRUE(send_set_activity(*connection_, {"Summoner's Rift", "Lux", "lv_ingame", "https://cdn.example/Lux.png", 5}));
  sent = activities();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[2]["assets"]["large_image"], "lumenvault_logo");
}

TEST_F(DiscordSetActivity, TooShortLargeTextIsNotTakenForARefusedImage) {
  ASSERT_TRUE(send_set_activity(*connection_, {"In Game", "X", std::nullopt, "https://cdn.example/X.png", 5}));
  // The details double as the large text, here the single character X. One request means there was
  // no second try with the logo, although the call still reports success.
  EXPECT_EQ(activities().size(), 1u);
  EXPECT_FALSE(custom_large_image_rejected());

  // Had the first reply been remembered as a refused image, this request would carry the logo
  // instead of its own picture.
  ASSERT_TRUE(send_set_activity(*connection_, {"In Game", "Xayah", std::nullopt, "https://cdn.example/Xayah.png", 5}));
  const auto sent = activities();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1]["assets"]["large_image"], "https://cdn.example/Xayah.png");
  EXPECT_EQ(fake_->visible_activity(), sent[1]);
}

TEST_F(DiscordSetActivity, StartTimeWithoutOneGivenStaysTheFirstPresencesTime) {
  // Milliseconds are cut down to whole seconds: 1700000000999 gives a start of 1700000000. An hour
  // later the second activity still carries that start, while its nonce follows the moved clock. A
  // start given by the caller, 1700000500, wins over the kept one.
  std::atomic<std::int64_t> now_ms{1700000000999};
  set_presence_clock_for_tests([&] { return system_clock::time_point(milliseconds(now_ms.load())); });
  ASSERT_TRUE(send_set_activity(*connection_, {"In Command Center", "Patch 14.3", std::nullopt, std::nullopt, std::nullopt}));
  now_ms += 3600 * 1000;
  ASSERT_TRUE(send_set_activity(*connection_, {"In Command Center", "Patch 14.4", std::nullopt, std::nullopt, std::nullopt}));
  ASSERT_TRUE(send_set_activity(*connection_, {"In Game", "Ahri", std::nullopt, std::nullopt, 1700000500}));
  const auto sent = activities();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0]["timestamps"]["start"], 1700000000);
  EXPECT_EQ(sent[1]["timestamps"]["start"], 1700000000);
  EXPECT_EQ(sent[2]["timestamps"]["start"], 1700000500);
  EXPECT_EQ(fake_->activity_requests()[1]["nonce"], "lv-1700003600999");
  // The clock lambda refers to the local now_ms, so it has to be removed before that variable goes
  // out of scope.
  set_presence_clock_for_tests(nullptr);
}

// A peer that answers every frame with an ERROR, to show which replies are looked at.
TEST_F(DiscordSetActivity, ErrorToTheDefaultLogoIsNotExamined) {
  int fds[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
  IpcConnection ours(fds[0]);
  std::thread peer([fd = fds[1]] {
    IpcConnection theirs(fd);
    while (auto frame = read_ipc_frame(theirs)) {
      (void)write_ipc_frame(theirs, 1, R"({"cmd":"SET_ACTIVITY","data":{"code":4000,"message":"no"},"evt":"ERROR","nonce":"x"})");
    }
  });
  // The peer answers this with an ERROR too, and the handshake still counts as sent.
  EXPECT_TRUE(send_discord_handshake(ours, "1"));
  EXPECT_TRUE(send_set_activity(ours, {"In Game", "Ahri", std::nullopt, std::nullopt, 1}));
  EXPECT_FALSE(custom_large_image_rejected());
  ::shutdown(ours.fd(), SHUT_RDWR);
  // The shutdown makes the peer's read fail, which ends its loop. Our descriptor is still open at
  // this point, so without the shutdown the join would wait forever.
  peer.join();
}

TEST_F(DiscordSetActivity, UnreadableReplyCountsAsSentButEndsTheConnection) {
  // One byte more than read_ipc_frame accepts. The request itself was already written, hence the
  // true result, but the refused reply leaves its payload in the stream, so no later frame could
  // be read from the right place.
  fake_->oversize_next_activity_reply(65537);
  EXPECT_TRUE(send_set_activity(*connection_, {"In Game", "Ahri", std::nullopt, std::nullopt, 1}));
  EXPECT_FALSE(connection_->usable());
}

}  // namespace
}  // namespace lv::discord
