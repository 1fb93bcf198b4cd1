// Every command of the table has a registered body, except the ones whose module is not built
// yet: a module that forgets to register fails here, and the list shrinks as modules land.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "app/command_registration.h"
#include "commands/command_table.h"
#include "commands/registry.h"

namespace lv::app {
namespace {

const std::set<std::string_view> NOT_BUILT_YET = {
    "close_draft_window", "close_loading_window", "close_overlay", "hud_overlays_enabled", "is_draft_window_open",
    "open_draft_window", "open_loading_window", "open_meta_window", "open_overlay", "open_patch_notes_window",
    "open_relic_window", "open_skins_window", "position_overlay", "set_overlay_shown",
};

TEST(CommandRegistration, EveryBuiltCommandOfTheTableHasABody) {
  ASSERT_TRUE(register_all_commands().ok());
  std::set<std::string_view> missing;
  std::set<std::string_view> listed_but_registered;
  for (const auto& entry : commands::command_table()) {
    const bool registered = commands::registry().find(entry.name) != nullptr;
    if (!registered && !NOT_BUILT_YET.contains(entry.name)) missing.insert(entry.name);
    if (registered && NOT_BUILT_YET.contains(entry.name)) listed_but_registered.insert(entry.name);
  }
  EXPECT_EQ(missing, std::set<std::string_view>{}) << "registered by no module";
  EXPECT_EQ(listed_but_registered, std::set<std::string_view>{}) << "built now: take them off NOT_BUILT_YET";
  for (const auto name : NOT_BUILT_YET) EXPECT_NE(commands::find_command(name), nullptr) << name << " is in no table";
  EXPECT_EQ(commands::registry().size(), commands::command_table().size() - NOT_BUILT_YET.size());
}

}  // namespace
}  // namespace lv::app
