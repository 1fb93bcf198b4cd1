// The shared process searches at rest: no listing of /proc while no process started and nothing
// they saw may still change, and a listing again as soon as either happens. Owners' clocks are
// injected; the stamp of the process table is held still where a case needs it so.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/process_image.h"
#include "platform/shared_process_search.h"
#include "platform/sought_child.h"
#include "platform/testing.h"

namespace lv::platform {
namespace {

using Clock = YoungProcessScan::Clock;
using std::chrono::seconds;

const std::string SOUGHT_NAME = testing::name_for_this_process("lv-search-at-rest-sought");

bool is_sought(long process_id) { return testing::process_named(process_id, SOUGHT_NAME); }

std::unique_ptr<testing::SoughtChild> start_sought_child() { return testing::SoughtChild::start(SOUGHT_NAME); }

// Every search of this file reads this clock; each case moves it forward from where it stands.
Clock::time_point fake_now = Clock::now();

// The stamp every search reads while a case holds it.
ProcessTableStamp held_stamp{1, 1};

struct Owner {
  std::shared_ptr<std::optional<bool>> noted = std::make_shared<std::optional<bool>>();
  ProcessSearchId id =
      add_process_search({is_sought, [] { return fake_now; }, [answer = noted](bool found) { *answer = found; }});
};

class ProcessSearchAtRest : public ::testing::Test {
 protected:
  void SetUp() override {
    held_stamp.newest_id += 1000;
    testing::set_process_table_stamp([] { return std::optional(held_stamp); });
  }
  void TearDown() override { testing::set_process_table_stamp(nullptr); }

  // Lets every process seen so far settle.
  static void settle() { fake_now += YoungProcessScan::NAME_SETTLES + seconds(1); }
};

TEST_F(ProcessSearchAtRest, NothingStartedAndEverythingSettledMeansNoListing) {
  Owner client;
  Owner game;
  EXPECT_FALSE(search_processes(client.id, fake_now));
  const auto listed = testing::process_listings();

  settle();
  EXPECT_FALSE(search_processes(game.id, fake_now));
  EXPECT_FALSE(search_processes(client.id, fake_now));
  EXPECT_EQ(testing::process_listings(), listed) << "nothing started since the last listing";
  EXPECT_EQ(*client.noted, std::optional<bool>(false));
  EXPECT_EQ(*game.noted, std::optional<bool>(false));
}

TEST_F(ProcessSearchAtRest, AProcessStartingMovesTheStampAndIsFound) {
  Owner client;
  Owner game;
  EXPECT_FALSE(search_processes(client.id, fake_now));
  settle();
  EXPECT_FALSE(search_processes(client.id, fake_now));

  auto child = start_sought_child();
  ASSERT_NE(child, nullptr);
  held_stamp.newest_id += 1;
  const auto listed = testing::process_listings();
  EXPECT_TRUE(search_processes(game.id, fake_now));
  EXPECT_EQ(*client.noted, std::optional<bool>(true));
  EXPECT_EQ(testing::process_listings(), listed + 1);

  // A process found is looked for again on every search, stamp or not: it may have ended.
  settle();
  EXPECT_TRUE(search_processes(client.id, fake_now));
  child.reset();
  EXPECT_FALSE(search_processes(client.id, fake_now));
  EXPECT_EQ(*game.noted, std::optional<bool>(false));
  EXPECT_EQ(testing::process_listings(), listed + 3);
}

TEST_F(ProcessSearchAtRest, ProcessesThatHaveNotSettledAreListedAgain) {
  Owner client;
  EXPECT_FALSE(search_processes(client.id, fake_now));
  const auto listed = testing::process_listings();

  // Their names may still change (Wine renames what it starts), so they are read until settled.
  fake_now += seconds(3);
  EXPECT_FALSE(search_processes(client.id, fake_now));
  fake_now += YoungProcessScan::NAME_SETTLES - seconds(3);
  EXPECT_FALSE(search_processes(client.id, fake_now));
  EXPECT_EQ(testing::process_listings(), listed + 2);

  // Processes new to the last listing (on a busy machine there are some) settle from then on.
  settle();
  EXPECT_FALSE(search_processes(client.id, fake_now));
  EXPECT_EQ(testing::process_listings(), listed + 2);
}

TEST_F(ProcessSearchAtRest, ASearchThatForgotListsAgain) {
  Owner client;
  EXPECT_FALSE(search_processes(client.id, fake_now));
  settle();
  EXPECT_FALSE(search_processes(client.id, fake_now));
  const auto listed = testing::process_listings();

  forget_settled_processes(client.id);
  EXPECT_FALSE(search_processes(client.id, fake_now));
  EXPECT_EQ(testing::process_listings(), listed + 1);
}

TEST(ProcessTableStamp, MovesWhenAProcessStarts) {
  const auto before = process_table_stamp();
  ASSERT_TRUE(before.has_value());
  {
    auto child = start_sought_child();
    ASSERT_NE(child, nullptr);
  }
  const auto after = process_table_stamp();
  ASSERT_TRUE(after.has_value());
  EXPECT_NE(*after, *before);
}

}  // namespace
}  // namespace lv::platform
