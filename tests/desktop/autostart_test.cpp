#include <gtest/gtest.h>

#include <filesystem>

#include "commands/registry.h"
#include "desktop/autostart.h"
#include "desktop/shell_commands.h"
#include "util/atomic_file.h"
#include "util/env.h"
#include "support/dispatch_call.h"

namespace lv::desktop {
namespace {

namespace fs = std::filesystem;

class AutostartTest : public ::testing::Test {
 protected:
  fs::path folder;
  void SetUp() override {
    char pattern[] = "/tmp/lv-autostart-XXXXXX";
    folder = ::mkdtemp(pattern);
    env::set("XDG_CONFIG_HOME", folder.string());
    env::unset("LUMENVAULT_RELEASE_SMOKE");
    ASSERT_TRUE(register_commands());
  }
  void TearDown() override {
    env::unset("LUMENVAULT_RELEASE_SMOKE");
    fs::remove_all(folder);
  }
  fs::path entry() const { return folder / "autostart" / "com.quindel.lumenvault.desktop"; }

  Result<Json> call(const std::string& name, Json payload) {
    return testing_support::dispatch_and_wait(name, std::move(payload), {});
  }
};

TEST_F(AutostartTest, EnableDisableAndRead) {
  EXPECT_EQ(call("get_autostart", Json::object())->dump(), "false");
  ASSERT_TRUE(call("set_autostart", Json{{"enabled", true}}).ok());
  EXPECT_EQ(call("get_autostart", Json::object())->dump(), "true");
  const auto text = *read_file(entry());
  EXPECT_NE(text.find("Exec=\"" + fs::read_symlink("/proc/self/exe").string() + "\"\n"), std::string::npos) << text;

  ASSERT_TRUE(call("set_autostart", Json{{"enabled", false}}).ok());
  EXPECT_FALSE(fs::exists(entry()));
  EXPECT_EQ(call("get_autostart", Json::object())->dump(), "false");
}

TEST_F(AutostartTest, DisabledEntriesReadAsOff) {
  fs::create_directories(entry().parent_path());
  struct Case {
    const char* text;
    bool enabled;
  };
  const Case cases[] = {
      {"[Desktop Entry]\nExec=lumenvault\n", true},
      {"[Desktop Entry]\nExec=lumenvault\nHidden=true\n", false},
      {"[Desktop Entry]\nExec=lumenvault\nX-GNOME-Autostart-enabled=false\n", false},
      {"[Desktop Entry]\nExec=lumenvault\n[Desktop Action x]\nHidden=true\n", true},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(write_file_atomic(entry(), c.text));
    EXPECT_EQ(*autostart_enabled(entry()), c.enabled) << c.text;
  }
}

TEST_F(AutostartTest, SelfTestModeRefusesAndTouchesNothing) {
  ASSERT_TRUE(call("set_autostart", Json{{"enabled", true}}).ok());
  const auto before = *read_file(entry());
  env::set("LUMENVAULT_RELEASE_SMOKE", "1");
  auto refused = call("set_autostart", Json{{"enabled", false}});
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error(), "blocked: release smoke is read-only");
  EXPECT_EQ(*read_file(entry()), before);
  EXPECT_EQ(call("get_autostart", Json::object())->dump(), "false");
}

TEST(DesktopEntryExec, QuotesByTheEntryRules) {
  EXPECT_EQ(desktop_entry_exec("/opt/lumenvault/lumenvault"), "\"/opt/lumenvault/lumenvault\"");
  EXPECT_EQ(desktop_entry_exec("/home/a b/lv"), "\"/home/a b/lv\"");
  EXPECT_EQ(desktop_entry_exec("/x/$HOME\"q`"), "\"/x/\\\\$HOME\\\\\"q\\\\`\"");
  EXPECT_EQ(desktop_entry_exec("/opt/100%u/%%lv"), "\"/opt/100%%u/%%%%lv\"");
  EXPECT_EQ(desktop_entry_exec("/a\nHidden=true\t\r/lv"), "\"/a\\nHidden=true\\t\\r/lv\"");
}

}  // namespace
}  // namespace lv::desktop
