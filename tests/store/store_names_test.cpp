// The folder's own entries "." and ".." are no file of any store: every command that takes a name
// refuses them as it refuses a path, before it touches the folder.
#include <gtest/gtest.h>

#include "store/store_test_support.h"

namespace lv::store::testing {
namespace {

struct NameCase {
  const char* command;
  const char* refusal;  // the error's prefix, the name follows
  Json extra;           // the command's other arguments
};

class StoreNames : public StoreTest {};

TEST_F(StoreNames, TheFolderEntriesAreRefusedByEveryNamedCommand) {
  const NameCase cases[] = {
      {"archive_read", "unsafe archive file name: ", Json::object()},
      {"archive_stat", "unsafe archive file name: ", Json::object()},
      {"archive_read_chunk", "unsafe archive file name: ", Json{{"offset", 0}, {"maxBytes", 10}}},
      {"ddragon_cache_read", "unsafe ddragon cache file name: ", Json::object()},
      {"ddragon_cache_stat", "unsafe ddragon cache file name: ", Json::object()},
      {"ddragon_cache_write", "unsafe ddragon cache file name: ", Json{{"text", "x"}}},
  };
  for (const auto& c : cases) {
    for (const std::string name : {".", ".."}) {
      Json payload = c.extra;
      payload["name"] = name;
      auto answer = call(c.command, payload);
      ASSERT_FALSE(answer) << c.command << " " << name << " answered " << answer->dump();
      EXPECT_EQ(answer.error(), c.refusal + name) << c.command;
    }
  }
  // A dot inside or at either end of a longer name is an ordinary name.
  for (const char* name : {".x", "x.", "a.b"}) {
    EXPECT_TRUE(call("archive_read", Json{{"name", name}})) << name;
    EXPECT_TRUE(call("ddragon_cache_read", Json{{"name", name}})) << name;
  }
}

}  // namespace
}  // namespace lv::store::testing
