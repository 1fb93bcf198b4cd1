/*
 * Pins the command table as a whole: its size, unique names, name lengths, lookup and the sync
 * share, so adding or removing a command means updating the numbers here.
 */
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
  for (const auto& entry : table) {
    EXPECT_TRUE(names.insert(entry.name).second) << "duplicate " << entry.name;
    EXPECT_GE(entry.name.size(), 9u) << entry.name;
    EXPECT_LE(entry.name.size(), 28u) << entry.name;
    EXPECT_NE(entry.name.size(), 25u) << entry.name;
    // Compares addresses, so lookup must return the table's own entry, not an equal copy.
    EXPECT_EQ(find_command(entry.name), &entry);
    sync += entry.run == Run::sync;
  }
  EXPECT_EQ(sync, 38);
  EXPECT_EQ(find_command("archive_begin")->run, Run::async);
  EXPECT_EQ(find_command("archive_read_chunk")->run, Run::async);
  EXPECT_EQ(find_command("archive_read")->run, Run::sync);
}

}  // namespace
}  // namespace lv::commands
