#pragma once
// The icon pipeline's process-wide state back to its start, a private data folder, and the fake
// CDN and mirror that the settings point at, for every case.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "fakes/cdn/fake_icon_sources.h"
#include "hud/icons/data_version.h"
#include "hud/icons/icon_cache.h"
#include "hud_test_support.h"

namespace lv::hud::testing {

// Waits for the loader and the version thread, then forgets every icon, spell list and version.
inline void reset_icon_state() {
  EXPECT_TRUE(wait_for_icon_loader_idle(std::chrono::seconds(20)));
  for (int i = 0; i < 2000 && data_version_fetch_running(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_FALSE(data_version_fetch_running());
  if (auto cache = ICON_CACHE().lock()) **cache = IconCache{};
  if (auto spells = CHAMPION_SPELL_ICONS().lock()) (*spells)->clear();
  if (auto complete = CHAMPION_ICONS_COMPLETE().lock()) (*complete)->reset();
  if (auto version = DATA_VERSION().lock()) (*version)->reset();
  DATA_VERSION_REQUESTED.store(false);
}

inline std::string read_whole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

class IconSourcesTest : public ::testing::Test {
 protected:
  using Source = fakes::FakeIconSources::Source;
  static constexpr const char* VERSION = fakes::FakeIconSources::VERSION;

  void SetUp() override {
    reset_icon_state();
    sources_ = fakes::FakeIconSources::start();
    ASSERT_TRUE(sources_);
    sources_->point_settings_here();
  }
  void TearDown() override {
    reset_icon_state();
    fakes::FakeIconSources::clear_settings();
  }

  bool loader_idle() { return wait_for_icon_loader_idle(std::chrono::seconds(20)); }
  std::filesystem::path version_folder() const { return folder_.data_folder() / "icons" / VERSION; }

  TempDataFolder folder_;
  std::unique_ptr<fakes::FakeIconSources> sources_;
};

}  // namespace lv::hud::testing
