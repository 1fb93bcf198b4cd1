/*
 * Tests the lease that lets one holder at a time change the archive. A ticket carries an id, which
 * names the holder, and a generation, which a clear of the archive raises. Write commands check
 * the ticket and renew the lease when it passes; a release or a clear frees it, and a new begin
 * can take over once it has lapsed. Time comes from a fake clock with separate monotonic and wall
 * readings, so lapses need no real waiting.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "store/archive_lease.h"
#include "store/store_test_support.h"

namespace lv::store::testing {
namespace {

using namespace std::chrono_literals;

class ArchiveLeaseTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    set_store_clock(&clock_);
  }

  // Without a ticket the key is left out of the payload altogether, which is how the missing
  // ticket case is reached.
  Result<Json> write(const std::string& name, const std::optional<ArchiveTicket>& ticket, const std::string& text = "x") {
    Json payload{{"name", name}, {"text", text}};
    if (ticket) payload["ticket"] = ticket->to_json();
    return call("archive_write", payload);
  }

  FakeClock clock_;
};

TEST_F(ArchiveLeaseTest, BeginIssuesTicketsWithGrowingIdsAndTheCurrentGeneration) {
  const auto first = begin_ticket();
  // Without this release the second begin would find the lease held and wait.
  ASSERT_TRUE(call("archive_release", Json{{"ticket", first.to_json()}}));
  const auto second = begin_ticket();
  EXPECT_EQ(second.id, first.id + 1);
  EXPECT_EQ(second.generation, first.generation);
}

TEST_F(ArchiveLeaseTest, SecondBeginWhileHeldEndsBusyAfterFifteenSeconds) {
  begin_ticket();
  // Every clock reading moves time on by one second, so the waiting loop reaches its 15 s limit
  // quickly and the number of readings shows how long it tried.
  clock_.step_per_read(1s);
  const int reads_before = clock_.reads();
  auto answer = call("archive_begin");
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error(), "archive-busy");
  // It kept trying until its 15 s had passed on the monotonic clock, not sooner.
  EXPECT_GE(clock_.reads() - reads_before, 15);
}

TEST_F(ArchiveLeaseTest, BeginTakesOverALapsedHolderWhoseWritesThenFail) {
  const auto old = begin_ticket();
  // Exactly 60,000 ms is already lapsed; the limit itself does not belong to the lease.
  clock_.advance(60'000ms);
  const auto fresh = begin_ticket();
  EXPECT_EQ(fresh.id, old.id + 1);
  auto stale = write("state-v1.json", old);
  ASSERT_FALSE(stale);
  // The takeover changed the id but not the generation, so the old ticket fails on the lease and
  // not as stale.
  EXPECT_EQ(stale.error(), "archive-lease-lost");
  EXPECT_TRUE(write("state-v1.json", fresh));
}

TEST_F(ArchiveLeaseTest, LeaseLapsesSixtySecondsAfterTheLastSuccessfulCheck) {
  const auto ticket = begin_ticket();
  clock_.advance(59'999ms);
  ASSERT_TRUE(write("state-v1.json", ticket));  // renews
  clock_.advance(59'999ms);
  // By now 119,998 ms have passed since the begin. This write passes because the one before it
  // restarted the 60 s.
  ASSERT_TRUE(write("state-v1.json", ticket));
  clock_.advance(60'000ms);
  auto lapsed = write("state-v1.json", ticket);
  ASSERT_FALSE(lapsed);
  EXPECT_EQ(lapsed.error(), "archive-lease-lost");
}

TEST_F(ArchiveLeaseTest, WallClockJumpsNeitherExpireNorExtendTheLease) {
  const auto ticket = begin_ticket();
  // The wall clock jumps an hour ahead and then back to almost zero, with no monotonic time
  // passing, so the lease must survive both writes.
  clock_.set_wall_ms(1'700'000'000'000 + 3'600'000);
  ASSERT_TRUE(write("state-v1.json", ticket));
  clock_.set_wall_ms(1'000);
  ASSERT_TRUE(write("state-v1.json", ticket));
  clock_.advance(60'000ms);
  // Setting the wall clock after the advance leaves the monotonic 60 s as the reason for the
  // lapse.
  clock_.set_wall_ms(1'700'000'000'000);
  auto lapsed = write("state-v1.json", ticket);
  ASSERT_FALSE(lapsed);
  EXPECT_EQ(lapsed.error(), "archive-lease-lost");
}

struct CodeCase {
  const char* label;
  std::string name;
  enum { none, valid, wrong_generation, wrong_id } ticket;
  std::string code;
};

TEST_F(ArchiveLeaseTest, WriteCheckAnswersTheFirstFailingCode) {
  const auto held = begin_ticket();
  // The rows fix the order of the checks: file name, then presence of a ticket, then generation,
  // then id. A bad name without a ticket, for example, answers the name's code.
  const std::vector<CodeCase> cases = {
      {"non-archive name, no ticket", "notes.txt", CodeCase::none, "archive-unknown-file"},
      {"non-archive name, valid ticket", "notes.txt", CodeCase::valid, "archive-unknown-file"},
      {"path name, valid ticket", "../x", CodeCase::valid, "archive-unknown-file"},
      {"temp name of an archive file", "matches-v1.tmp", CodeCase::valid, "archive-unknown-file"},
      {"archive name, no ticket", "matches-v1.ndjson", CodeCase::none, "archive-ticket-required"},
      {"wrong generation", "matches-v1.ndjson", CodeCase::wrong_generation, "archive-stale-generation"},
      {"wrong generation and id", "lp-v1.ndjson", CodeCase::wrong_generation, "archive-stale-generation"},
      {"wrong id", "advice-v1.ndjson", CodeCase::wrong_id, "archive-lease-lost"},
  };
  for (const auto& c : cases) {
    std::optional<ArchiveTicket> ticket;
    if (c.ticket == CodeCase::valid) ticket = held;
    if (c.ticket == CodeCase::wrong_generation) ticket = ArchiveTicket{held.id, held.generation + 1};
    // The generation is right here, so the check gets as far as comparing the id.
    if (c.ticket == CodeCase::wrong_id) ticket = ArchiveTicket{held.id + 7, held.generation};
    // One payload serves all three commands, which holds them to the same codes in the same order.
    for (const char* command : {"archive_write", "archive_append", "archive_remove"}) {
      Json payload{{"name", c.name}, {"text", "x"}};
      if (ticket) payload["ticket"] = ticket->to_json();
      auto answer = call(command, payload);
      ASSERT_FALSE(answer) << c.label << " / " << command;
      EXPECT_EQ(answer.error(), c.code) << c.label << " / " << command;
    }
  }
  // A refused command must not even create the archive folder.
  EXPECT_FALSE(std::filesystem::exists(archive_folder()));
}

TEST_F(ArchiveLeaseTest, ReadingAPathNameIsRefusedByTheNameRule) {
  auto answer = call("archive_read", Json{{"name", "../x"}});
  ASSERT_FALSE(answer);
  // Readers refuse this name with a message of their own, where the write commands answer
  // `archive-unknown-file`.
  EXPECT_EQ(answer.error(), "unsafe archive file name: ../x");
}

TEST_F(ArchiveLeaseTest, TicketInArrayFormIsAcceptedAndMalformedTicketsAreRefusedBeforeTheBody) {
  const auto ticket = begin_ticket();
  // The array form is the id followed by the generation.
  EXPECT_TRUE(call("archive_write", Json{{"name", "state-v1.json"}, {"text", "a"},
                                         {"ticket", Json::array({ticket.id, ticket.generation})}}));
  // A null ticket counts as no ticket: it gets past argument parsing and fails in the command's
  // own check.
  EXPECT_TRUE(call("archive_write", Json{{"name", "state-v1.json"}, {"text", "b"}, {"ticket", nullptr}}).error() ==
              "archive-ticket-required");
  for (const Json& bad : {Json{{"id", -1}, {"generation", ticket.generation}}, Json{{"id", ticket.id}},
                          Json{{"id", 1.5}, {"generation", ticket.generation}}, Json("ticket"), Json(7)}) {
    auto answer = call("archive_write", Json{{"name", "state-v1.json"}, {"text", "c"}, {"ticket", bad}});
    ASSERT_FALSE(answer) << bad.dump();
    EXPECT_EQ(answer.error().rfind("invalid args `ticket` for command `archive_write`: ", 0), 0u) << answer.error();
  }
  // Still the first text, so neither the null ticket nor a malformed one wrote anything.
  EXPECT_EQ(read_bytes(archive_folder() / "state-v1.json"), "a");
}

TEST_F(ArchiveLeaseTest, ClearRaisesTheGenerationByOneWithinAMillisecondElseToTheWallClock) {
  clock_.set_wall_ms(5'000);
  const auto ticket = begin_ticket();
  auto first = call("archive_clear_all");
  ASSERT_TRUE(first);
  const auto g1 = first->get<std::uint64_t>();
  // The new generation is the larger of the old one plus one and the wall clock in milliseconds.
  // With an old generation below 5,000 this clear gives 5,000.
  EXPECT_EQ(g1, std::max<std::uint64_t>(ticket.generation + 1, 5'000));
  auto second = call("archive_clear_all");
  // The wall clock has not moved, so the plus one wins and two clears in the same millisecond
  // still differ.
  EXPECT_EQ(second->get<std::uint64_t>(), g1 + 1);
  clock_.set_wall_ms(g1 + 1'000'000);
  auto third = call("archive_clear_all");
  EXPECT_EQ(third->get<std::uint64_t>(), g1 + 1'000'000);
}

TEST_F(ArchiveLeaseTest, ClearMakesEarlierTicketsStaleAndFreesTheLease) {
  const auto before = begin_ticket();
  auto cleared = call("archive_clear_all");
  ASSERT_TRUE(cleared);
  auto stale = write("matches-v1.ndjson", before);
  ASSERT_FALSE(stale);
  // The clear also freed the lease, but the generation is compared first and decides the code.
  EXPECT_EQ(stale.error(), "archive-stale-generation");
  const auto after = begin_ticket();
  EXPECT_EQ(after.generation, cleared->get<std::uint64_t>());
  // Ids go on growing across a clear and do not start again.
  EXPECT_GT(after.id, before.id);
  EXPECT_TRUE(write("matches-v1.ndjson", after));
}

TEST_F(ArchiveLeaseTest, ClearOfAMissingFolderCreatesNothing) {
  auto cleared = call("archive_clear_all");
  ASSERT_TRUE(cleared);
  // Checks the parent data folder too, not just the archive folder inside it.
  EXPECT_FALSE(std::filesystem::exists(data_folder()));
}

TEST_F(ArchiveLeaseTest, ClearDeletesEveryPlainFileButLeavesFoldersAndLinks) {
  const auto outside = local_app_data_ / "outside.txt";
  write_bytes(outside, "keep me");
  // The clear goes by what is on disk and not by known names, so temp files, foreign files and
  // names the readers would refuse go as well.
  for (const char* name : {"matches-v1.ndjson", "state-v1.json", "matches-v1.tmp", "notes.txt", "Weird Name"})
    write_bytes(archive_folder() / name, "x");
  write_bytes(archive_folder() / "sub" / "inner.txt", "inner");
  std::filesystem::create_symlink(outside, archive_folder() / "link.txt");
  ASSERT_TRUE(call("archive_clear_all"));
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(archive_folder()))
    left.push_back(entry.path().filename().string());
  // Directory order is unspecified, so the names are sorted before comparing.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"link.txt", "sub"}));
  EXPECT_EQ(read_bytes(outside), "keep me");
  EXPECT_EQ(read_bytes(archive_folder() / "sub" / "inner.txt"), "inner");
}

TEST_F(ArchiveLeaseTest, ReleaseFreesOnlyForTheHoldersId) {
  const auto held = begin_ticket();
  // A release with no ticket, a null ticket or another id succeeds but frees nothing.
  ASSERT_TRUE(call("archive_release", Json::object()));
  ASSERT_TRUE(call("archive_release", Json{{"ticket", nullptr}}));
  ASSERT_TRUE(call("archive_release", Json{{"ticket", ArchiveTicket{held.id + 1, held.generation}.to_json()}}));
  EXPECT_FALSE(take_archive_lease()) << "a release that does not name the holder changed the lease";
  // The holder's id frees it even with a stale generation.
  ASSERT_TRUE(call("archive_release", Json{{"ticket", ArchiveTicket{held.id, held.generation + 9}.to_json()}}));
  const auto next = take_archive_lease();
  ASSERT_TRUE(next);
  // Releasing the old ticket again leaves the new holder alone.
  ASSERT_TRUE(call("archive_release", Json{{"ticket", held.to_json()}}));
  // The old id no longer matches the holder, so the lease stays taken.
  EXPECT_FALSE(take_archive_lease());
  EXPECT_TRUE(write("lp-v1.ndjson", *next));
}

}  // namespace
}  // namespace lv::store::testing
