// Two searches of the process table over one listing, with a real child process to find.
#include "platform/shared_process_search.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/process_image.h"
#include "platform/sought_child.h"

namespace lv::platform {
namespace {

const std::string SOUGHT_NAME = testing::name_for_this_process("lv-shared-search-sought");

bool is_sought(long process_id) { return testing::process_named(process_id, SOUGHT_NAME); }

std::unique_ptr<testing::SoughtChild> start_sought_child() { return testing::SoughtChild::start(SOUGHT_NAME); }

// One search as its owner sees it: the answers handed over by the other's listings.
struct Owner {
  std::shared_ptr<std::optional<bool>> noted = std::make_shared<std::optional<bool>>();
  ProcessSearchId id = add_process_search(
      {is_sought, [] { return YoungProcessScan::Clock::now(); }, [answer = noted](bool found) { *answer = found; }});
};

TEST(SharedProcessSearch, OneListingAnswersEverySearch) {
  Owner client;
  Owner game;
  const auto now = YoungProcessScan::Clock::now();

  EXPECT_FALSE(search_processes(game.id, now));
  EXPECT_EQ(*client.noted, std::optional<bool>(false));
  EXPECT_FALSE(game.noted->has_value()) << "the search that listed answers its caller only";

  // Started after both searches first looked: the next listing of either finds it for both.
  auto child = start_sought_child();
  ASSERT_NE(child, nullptr);
  EXPECT_TRUE(search_processes(game.id, now));
  EXPECT_EQ(*client.noted, std::optional<bool>(true));
  EXPECT_TRUE(search_processes(client.id, now));
  EXPECT_EQ(*game.noted, std::optional<bool>(true));

  child.reset();
  EXPECT_FALSE(search_processes(client.id, now));
  EXPECT_EQ(*game.noted, std::optional<bool>(false));
}

}  // namespace
}  // namespace lv::platform
