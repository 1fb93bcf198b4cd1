// Every command of the table has a registered body and every body is in the table: a module that
// forgets to register, or registers a name the pages cannot call, fails here.
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "app/command_registration.h"
#include "commands/command_table.h"
#include "commands/registry.h"

namespace lv::app {
namespace {

TEST(CommandRegistration, EveryCommandOfTheTableHasABody) {
  ASSERT_TRUE(register_all_commands().ok());
  std::set<std::string_view> missing;
  for (const auto& entry : commands::command_table()) {
    if (commands::registry().find(entry.name) == nullptr) missing.insert(entry.name);
  }
  EXPECT_EQ(missing, std::set<std::string_view>{}) << "registered by no module";
  EXPECT_EQ(commands::registry().size(), commands::command_table().size());
}

}  // namespace
}  // namespace lv::app
