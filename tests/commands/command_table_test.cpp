#include <gtest/gtest.h>

#include <set>

#include "commands/command_table.h"

namespace lv::commands {
namespace {

TEST(CommandTable, HoldsTheWholeContract) {
  const auto table = command_table();
  ASSERT_EQ(table.size(), 77u);
  std::set<std::string_view> names;
  int sync = 0;
  for (const auto& spec : table) {
    EXPECT_TRUE(names.insert(spec.name).second) << "duplicate " << spec.name;
    EXPECT_GE(spec.name.size(), 9u) << spec.name;
    EXPECT_LE(spec.name.size(), 28u) << spec.name;
    EXPECT_NE(spec.name.size(), 25u) << spec.name;
    EXPECT_EQ(find_command(spec.name), &spec);
    sync += spec.run == Run::sync;
  }
  EXPECT_EQ(sync, 38);
  EXPECT_EQ(find_command("archive_begin")->run, Run::async);
  EXPECT_EQ(find_command("archive_read_chunk")->run, Run::async);
  EXPECT_EQ(find_command("archive_read")->run, Run::sync);
}

}  // namespace
}  // namespace lv::commands
