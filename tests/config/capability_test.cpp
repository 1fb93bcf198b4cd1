/*
 * Checks which built-in commands each window may run. The main capability is resolved against the
 * permission manifests into a map from command key to grants, and check_builtin_command looks up
 * the key, the window label and whether the page is local. Most tests share one context that is
 * built on first use and only read afterwards. The resolution tests instead alter their own copy
 * of the configuration and resolve it again.
 */
#include "config/capability.h"

#include <gtest/gtest.h>

#include <set>

#include "config/application_context.h"

namespace lv::config {
namespace {

// Built once, on the first call, and handed out by reference, so the parameterised cases do not
// each resolve the capability again. It is const because the tests share it.
const ApplicationContext& context() {
  static const ApplicationContext built = [] {
    auto made = generate_app_context(AssetTable{});
    EXPECT_TRUE(made.ok());
    return std::move(made).value();
  }();
  return built;
}

// The local flag says whether the call comes from the app's own pages; allowed is the expected
// outcome.
struct GrantCase {
  std::string label;
  std::string key;
  bool local;
  bool allowed;
};

void PrintTo(const GrantCase& c, std::ostream* out) {
  *out << c.label << " " << c.key << (c.local ? " local" : " remote") << (c.allowed ? " allowed" : " refused");
}

class GrantTable : public ::testing::TestWithParam<GrantCase> {};

TEST_P(GrantTable, AllowsOrRefusesWithTheAclText) {
  const auto& c = GetParam();
  const auto status = check_builtin_command(context(), c.key, c.label, c.local);
  if (c.allowed) {
    EXPECT_TRUE(status.ok()) << c.label << " " << c.key;
  } else {
    // Must stop the test on an unexpected success, because the next line reads the error.
    ASSERT_FALSE(status.ok()) << c.label << " " << c.key;
    EXPECT_EQ(status.error(), "Command " + c.key + " not allowed by ACL");
  }
}

// Labels and keys are compared exactly: "Main", the literal "overlay-*", a key with a trailing
// space and a key without "plugin:" are all refused. "settings" is not a granted label, so even a
// granted key fails there. "patch-notes" closes its window from a local page but not from a remote
// one, which shows that the label alone is not enough.
INSTANTIATE_TEST_SUITE_P(
    Commands, GrantTable,
    ::testing::Values(GrantCase{"overlay-map", "plugin:window|set_size", true, true},
                      GrantCase{"main", "plugin:window|minimize", true, false},
                      GrantCase{"main", "plugin:window|maximize", true, false},
                      GrantCase{"main", "plugin:window|set_title", true, false},
                      GrantCase{"overlay", "plugin:window|start_dragging", true, true},
                      GrantCase{"overlay", "plugin:window|scale_factor", true, true},
                      GrantCase{"overlay", "plugin:window|set_position", true, true},
                      GrantCase{"overlay", "plugin:event|listen", true, true},
                      GrantCase{"main", "plugin:updater|check", true, true},
                      GrantCase{"main", "plugin:updater|download_and_install", true, true},
                      GrantCase{"main", "plugin:process|restart", true, true},
                      GrantCase{"main", "plugin:process|exit", true, true},
                      GrantCase{"main", "plugin:app|version", true, true},
                      GrantCase{"skins", "plugin:webview|create_webview_window", true, true},
                      GrantCase{"skins", "plugin:webview|create_webview", true, false},
                      GrantCase{"main", "plugin:webview|clear_all_browsing_data", true, false},
                      GrantCase{"main", "plugin:app|app_hide", true, false},
                      GrantCase{"patch-notes", "plugin:window|close", false, false},
                      GrantCase{"patch-notes", "plugin:app|version", false, false},
                      GrantCase{"patch-notes", "plugin:window|close", true, true},
                      GrantCase{"settings", "plugin:window|set_size", true, false},
                      GrantCase{"Main", "plugin:window|set_size", true, false},
                      GrantCase{"overlay-*", "plugin:window|set_size", true, false},
                      GrantCase{"main", "plugin:window|", true, false},
                      GrantCase{"main", "window|set_size", true, false},
                      GrantCase{"main", "plugin:window|set_size ", true, false}));

TEST(GrantTable, AutostartRefusedForEveryWindow) {
  for (const auto& label : granted_window_labels()) {
    for (const char* key : {"plugin:autostart|enable", "plugin:autostart|disable", "plugin:autostart|is_enabled"}) {
      const auto status = check_builtin_command(context(), key, label, true);
      ASSERT_FALSE(status.ok());
      // The std::string makes the + a string concatenation, since two character pointers cannot be
      // added.
      EXPECT_EQ(status.error(), std::string("Command ") + key + " not allowed by ACL");
    }
  }
}

TEST(GrantTable, HasTheTwelveLabelsAndOneHundredTenKeys) {
  const auto& grants = context().authority.capability.grants;
  EXPECT_EQ(grants.size(), 110u);
  // Copying into a set makes the comparison independent of the order in which the labels are
  // listed.
  const std::set<std::string> labels(granted_window_labels().begin(), granted_window_labels().end());
  EXPECT_EQ(labels, (std::set<std::string>{"draft", "loading", "main", "meta", "overlay", "overlay-map",
                                           "overlay-skill", "overlay-tab", "overlay-ward", "patch-notes",
                                           "relics", "skins"}));
  std::map<std::string, int> per_family;
  for (const auto& [key, list] : grants) {
    // Has to hold before the next line, which skips exactly these seven characters.
    ASSERT_EQ(key.rfind("plugin:", 0), 0u) << key;
    // Cuts out the text between "plugin:" and the bar. In "plugin:window|close" the bar is at 13,
    // so six characters from position 7 give "window".
    per_family[key.substr(7, key.find('|') - 7)]++;
    // Every granted key runs from every one of the 12 windows, for our own pages only.
    for (const auto& label : labels) {
      EXPECT_TRUE(check_builtin_command(context(), key, label, true).ok()) << key << " " << label;
      EXPECT_FALSE(check_builtin_command(context(), key, label, false).ok()) << key << " " << label;
    }
  }
  // The counts add up to the 110 keys checked above, so adding or removing a permission means
  // changing both places.
  EXPECT_EQ(per_family, (std::map<std::string, int>{{"app", 8},
                                                    {"event", 4},
                                                    {"image", 5},
                                                    {"menu", 22},
                                                    {"path", 8},
                                                    {"resources", 1},
                                                    {"tray", 12},
                                                    {"webview", 5},
                                                    {"window", 39},
                                                    {"updater", 4},
                                                    {"process", 2}}));
}

TEST(CapabilityResolution, UnknownPermissionFails) {
  auto config = main_capability_config();
  // A single unknown name makes the whole resolution fail; it is not skipped. The second check
  // replaces it with a name that has no "window:" style prefix, which must fail as well.
  config.permissions.push_back("window:allow-fly");
  EXPECT_FALSE(resolve_capability(config, builtin_permission_manifests()).ok());
  config.permissions.back() = "nonsense";
  EXPECT_FALSE(resolve_capability(config, builtin_permission_manifests()).ok());
}

TEST(CapabilityResolution, NonLocalGrantReachesOtherOrigins) {
  auto config = main_capability_config();
  // With this off, the grant also holds for pages that are not local. The permission list is
  // replaced, not extended, so closing the window is refused even to a local page.
  config.local_only = false;
  config.permissions = {"window:allow-set-size"};
  auto resolved = resolve_capability(config, builtin_permission_manifests());
  ASSERT_TRUE(resolved.ok());
  EXPECT_TRUE(check_builtin_command(*resolved, "plugin:window|set_size", "main", false).ok());
  EXPECT_FALSE(check_builtin_command(*resolved, "plugin:window|close", "main", true).ok());
}

}  // namespace
}  // namespace lv::config
