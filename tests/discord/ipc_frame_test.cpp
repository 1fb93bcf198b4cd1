/*
 * Checks how one Discord IPC frame is written and read: two little-endian 32-bit numbers, opcode
 * and payload length, followed by the payload. The frame tests join an IpcConnection to a raw
 * descriptor through a socket pair, so they can feed exact bytes, cut the stream short and inspect
 * what was written. A failed read or write must leave the connection unusable. The last cases run
 * decode_utf8_lossy by itself on valid and broken input.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "discord/ipc_socket.h"

namespace lv::discord {
namespace {

// Builds the expected eight bytes without the code under test, lowest byte first: header(1, 10)
// gives 01 00 00 00 0A 00 00 00.
std::string header(std::uint32_t opcode, std::uint32_t length) {
  std::string out;
  for (std::uint32_t value : {opcode, length}) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
  }
  return out;
}

// Our end as an IpcConnection, the peer end as a raw descriptor.
struct Pair {
  Pair() {
    int fds[2];
    EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
    ours = IpcConnection(fds[0]);
    peer = fds[1];
    // The timeouts are applied once, here, so a test that wants another value must set it before
    // it makes the pair.
    apply_ipc_timeouts(ours.fd());
  }
  ~Pair() {
    if (peer >= 0) ::close(peer);
  }
  void peer_sends(const std::string& bytes) const {
    ASSERT_EQ(::send(peer, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
  }
  void peer_hangs_up() {
    ::close(peer);
    // Keeps the destructor from closing the number again, which might by then belong to another
    // descriptor.
    peer = -1;
  }
  std::string peer_pending(std::size_t max) const {
    std::string bytes(max, '\0');
    // Does not wait: with nothing to read, recv fails and the result is an empty string.
    const ssize_t got = ::recv(peer, bytes.data(), max, MSG_DONTWAIT);
    bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return bytes;
  }
  IpcConnection ours{-1};
  int peer = -1;
};

TEST(IpcFrame, WritesOpcodeLengthAndPayloadLittleEndian) {
  Pair pair;
  ASSERT_TRUE(write_ipc_frame(pair.ours, 1, "{\"a\":\"\xC3\xA9\"}"));
  // The length counts bytes, not characters: the accented letter takes two, which makes 10.
  EXPECT_EQ(pair.peer_pending(64), header(1, 10) + "{\"a\":\"\xC3\xA9\"}");
  EXPECT_TRUE(pair.ours.usable());
}

// text_or_error is the decoded payload when ok is true and the exact error message otherwise. The
// opcode is compared only on success.
struct ReadCase {
  const char* name;
  std::string bytes;
  bool hang_up_after;
  bool ok;
  std::uint32_t opcode;
  std::string text_or_error;
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class IpcFrameRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IpcFrameRead, ReadsOrRefuses) {
  const ReadCase& c = GetParam();
  Pair pair;
  pair.peer_sends(c.bytes);
  // Bytes sent before the close can still be read, so the reader meets the end of the stream in
  // the middle of a frame instead of a timeout.
  if (c.hang_up_after) pair.peer_hangs_up();
  auto frame = read_ipc_frame(pair.ours);
  ASSERT_EQ(frame.ok(), c.ok) << (frame.ok() ? frame->text : frame.error());
  if (c.ok) {
    EXPECT_EQ(frame->opcode, c.opcode);
    EXPECT_EQ(frame->text, c.text_or_error);
    EXPECT_TRUE(pair.ours.usable());
  } else {
    EXPECT_EQ(frame.error(), c.text_or_error);
    EXPECT_FALSE(pair.ours.usable());
  }
}

// A payload of 65536 bytes is the largest accepted. In the UTF-8 case the lone FF and the
// unfinished pair E2 82 each become one replacement character. The literals are split after \xFF
// and \xBD because a following b would be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, IpcFrameRead,
    ::testing::Values(
        ReadCase{"json", header(1, 7) + "{\"v\":1}", false, true, 1, "{\"v\":1}"},
        ReadCase{"empty_payload", header(3, 0), false, true, 3, ""},
        ReadCase{"any_opcode", header(0xDEADBEEF, 2) + "{}", false, true, 0xDEADBEEF, "{}"},
        ReadCase{"largest_payload", header(1, 65536) + std::string(65536, 'x'), false, true, 1, std::string(65536, 'x')},
        ReadCase{"invalid_utf8_replaced", header(1, 5) + "a\xFF" "b\xE2\x82", false, true, 1,
                 "a\xEF\xBF\xBD" "b\xEF\xBF\xBD"},
        ReadCase{"short_header", std::string("\x01\x00\x00", 3), true, false, 0,
                 "end of stream before the frame was complete"},
        ReadCase{"short_payload", header(1, 10) + "abc", true, false, 0, "end of stream before the frame was complete"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IpcFrame, OversizedFrameIsRefusedWithItsPayloadLeftUnread) {
  Pair pair;
  pair.peer_sends(header(1, 65537) + "payload");
  auto frame = read_ipc_frame(pair.ours);
  ASSERT_FALSE(frame.ok());
  EXPECT_EQ(frame.error(), "frame too large");
  EXPECT_FALSE(pair.ours.usable());
  std::string rest(16, '\0');
  const ssize_t got = ::recv(pair.ours.fd(), rest.data(), rest.size(), MSG_DONTWAIT);
  // Only the header was taken from the socket; the 7 bytes of payload are still there.
  ASSERT_EQ(got, 7);
  EXPECT_EQ(rest.substr(0, 7), "payload");
}

TEST(IpcFrame, SilentPeerTimesOutAndBreaksTheConnection) {
  set_ipc_timeout_for_tests(std::chrono::milliseconds(100));
  Pair pair;
  // The pair already has its 100 ms timeout, so the default can go back at once for later tests.
  // The header then promises 4 bytes that never arrive.
  set_ipc_timeout_for_tests(DEFAULT_IPC_TIMEOUT);
  pair.peer_sends(header(1, 4));
  auto frame = read_ipc_frame(pair.ours);
  ASSERT_FALSE(frame.ok());
  EXPECT_EQ(frame.error(), "read timed out");
  EXPECT_FALSE(pair.ours.usable());
}

TEST(IpcFrame, WritingToAClosedPeerFailsWithoutKillingTheProcess) {
  Pair pair;
  pair.peer_hangs_up();
  // By default a write to a closed socket raises SIGPIPE, which would end the whole test program;
  // it has to come back as an error.
  auto written = write_ipc_frame(pair.ours, 1, "{}");
  ASSERT_FALSE(written.ok());
  EXPECT_FALSE(pair.ours.usable());
}

struct Utf8Case {
  const char* name;
  std::string in;
  std::string out;
};
void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }

class LossyUtf8 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(LossyUtf8, ReplacesEachMaximalInvalidPart) { EXPECT_EQ(decode_utf8_lossy(GetParam().in), GetParam().out); }

// The replacement character U+FFFD in UTF-8. As a macro it joins with the literals next to it.
#define FFFD "\xEF\xBF\xBD"
// E2 82 is a valid beginning of a character, so both bytes together give one replacement. ED A0 is
// not, since the byte after ED may be at most 9F, so the three bytes of a surrogate give three. F4
// 90 fails in the same way, with four.
INSTANTIATE_TEST_SUITE_P(
    Cases, LossyUtf8,
    ::testing::Values(Utf8Case{"ascii", "abc", "abc"},
                      Utf8Case{"valid_multibyte", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xAE", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xAE"},
                      Utf8Case{"stray_continuation", "a\x80z", "a" FFFD "z"},
                      Utf8Case{"truncated_three_byte", "\xE2\x82z", FFFD "z"},
                      Utf8Case{"truncated_at_end", "ok\xF0\x9F\x8E", "ok" FFFD},
                      Utf8Case{"overlong", "\xC0\xAF", FFFD FFFD},
                      Utf8Case{"surrogate", "\xED\xA0\x80", FFFD FFFD FFFD},
                      Utf8Case{"above_unicode", "\xF4\x90\x80\x80", FFFD FFFD FFFD FFFD}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lv::discord
