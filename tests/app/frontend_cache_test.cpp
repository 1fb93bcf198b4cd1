/*
 * Checks that cached web content is dropped when the build changes. A marker file in the
 * application folder holds a build's fingerprint; purge_webview_cache compares it with the current
 * one and, when they differ, removes the cache folders and writes the new marker. The fixture lays
 * out such a folder under a scratch directory. The earlier Purge tests pass it in directly, while
 * the last two go through purge_webview_cache_if_changed, which finds it from environment
 * variables.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "app/frontend_cache.h"
#include "smoke/scratch.h"
#include "util/atomic_file.h"

namespace lv::app {
namespace {
namespace fs = std::filesystem;
using testing_support::EnvOverride;
using testing_support::ScratchFolder;

constexpr const char* kFingerprint = "0.1.160-1048576-1700000000";

TEST(FrontendFingerprint, Form) {
  EXPECT_EQ(frontend_fingerprint("0.1.160", 1048576, 1700000000), "0.1.160-1048576-1700000000");
  EXPECT_EQ(frontend_fingerprint("0.1.160", 0, 0), "0.1.160-0-0");
  // A time before 1970 is written as 0, so -86400 gives the ending -0.
  EXPECT_EQ(frontend_fingerprint("0.1.160", 12, -86400), "0.1.160-12-0");
}

class Purge : public ::testing::Test {
 protected:
  // Must equal what application_folder() yields for the scratch path, since the last two tests
  // rely on that match.
  fs::path app() const { return scratch_.path() / "com.quindel.lumenvault"; }
  fs::path profile_default() const { return app() / "EBWebView" / "Default"; }
  // Each cache folder holds a nested file, so removal has to take the whole tree; Local Storage
  // beside them must survive.
  void make_profile() {
    for (const char* name : WEBVIEW_CACHE_FOLDERS) {
      fs::create_directories(profile_default() / name / "inner");
      std::ofstream(profile_default() / name / "inner" / "blob") << "cached";
    }
    fs::create_directories(profile_default() / "Local Storage");
    std::ofstream(profile_default() / "Local Storage" / "leveldb") << "keep me";
  }
  void write_marker(const std::string& text) {
    fs::create_directories(app());
    std::ofstream(app() / FRONTEND_MARKER_FILE, std::ios::binary) << text;
  }
  // The placeholder keeps an absent marker apart from an empty one.
  std::string marker() const { return read_file(app() / FRONTEND_MARKER_FILE).value_or("<missing>"); }
  std::vector<std::string> remaining_caches() const {
    std::vector<std::string> names;
    for (const char* name : WEBVIEW_CACHE_FOLDERS) {
      if (fs::exists(profile_default() / name)) names.push_back(name);
    }
    return names;
  }

  ScratchFolder scratch_;
};

TEST_F(Purge, MarkerCases) {
  const std::vector<std::string> all(WEBVIEW_CACHE_FOLDERS.begin(), WEBVIEW_CACHE_FOLDERS.end());
  struct Case {
    std::string name;
    std::optional<std::string> marker;
    bool purged;
  };
  // Whitespace around the marker is ignored, U+00A0 and U+3000 included, but any other difference,
  // such as size 1048577 for 1048576 or a trailing 0xFF byte, counts as another build.
  const std::vector<Case> cases = {
      {"same with line end", std::string(kFingerprint) + "\n", false},
      {"same with blanks around", std::string("  ") + kFingerprint + "\r\n\t", false},
      {"same with unicode space", std::string("\u00a0") + kFingerprint + "\u3000", false},
      {"missing", std::nullopt, true},
      {"other version", "0.1.159-1048576-1700000000", true},
      {"other size", "0.1.160-1048577-1700000000", true},
      {"not utf-8", std::string(kFingerprint) + "\xff", true},
      {"empty", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the previous case's marker, without which the "missing" case would find one.
    fs::remove_all(app());
    make_profile();
    if (c.marker) write_marker(*c.marker);
    EXPECT_EQ(purge_webview_cache(app(), kFingerprint), c.purged);
    EXPECT_EQ(remaining_caches(), c.purged ? std::vector<std::string>{} : all);
    // A matching marker stays byte for byte, blanks included; otherwise the bare fingerprint
    // replaces it.
    EXPECT_EQ(marker(), c.purged ? std::string(kFingerprint) : *c.marker);
    EXPECT_TRUE(fs::exists(profile_default() / "Local Storage" / "leveldb"));
  }
}

TEST_F(Purge, SecondStartWithTheSameBuildRemovesNothing) {
  make_profile();
  EXPECT_TRUE(purge_webview_cache(app(), kFingerprint));
  fs::create_directories(profile_default() / "Cache");
  EXPECT_FALSE(purge_webview_cache(app(), kFingerprint));
  EXPECT_TRUE(fs::exists(profile_default() / "Cache"));
}

// The result reports a marker that did not match, not that anything was deleted.
TEST_F(Purge, NoProfileStillWritesTheMarker) {
  EXPECT_TRUE(purge_webview_cache(app(), kFingerprint));
  EXPECT_EQ(marker(), kFingerprint);
  EXPECT_FALSE(fs::exists(app() / "EBWebView"));
}

TEST_F(Purge, FolderThatCannotBeRemovedIsSkipped) {
  make_profile();
  std::vector<std::string> attempted;
  const RemoveEntry flaky = [&](const fs::path& path) {
    attempted.push_back(path.filename().string());
    if (path.filename() == "Code Cache") return std::make_error_code(std::errc::device_or_resource_busy);
    return remove_entry(path);
  };
  EXPECT_TRUE(purge_webview_cache(app(), kFingerprint, flaky));
  // Each folder was tried once, in list order, so the error on Code Cache did not stop the loop.
  EXPECT_EQ(attempted, std::vector<std::string>(WEBVIEW_CACHE_FOLDERS.begin(), WEBVIEW_CACHE_FOLDERS.end()));
  EXPECT_EQ(remaining_caches(), std::vector<std::string>{"Code Cache"});
  EXPECT_EQ(marker(), kFingerprint);
}

TEST_F(Purge, UnwritableMarkerIsIgnored) {
  make_profile();
  fs::create_directories(app() / FRONTEND_MARKER_FILE);  // a folder where the marker goes
  EXPECT_TRUE(purge_webview_cache(app(), kFingerprint));
  EXPECT_TRUE(remaining_caches().empty());
}

TEST_F(Purge, StartupStepUsesTheRunningExecutable) {
  EnvOverride env;
  env.set("LOCALAPPDATA", scratch_.path().string());
  purge_webview_cache_if_changed();
  // stat follows the link to the running test program, whose size and whole-second modification
  // time form the fingerprint's last two parts.
  struct stat info {};
  ASSERT_EQ(::stat("/proc/self/exe", &info), 0);
  EXPECT_EQ(marker(), "0.1.160-" + std::to_string(info.st_size) + "-" + std::to_string(info.st_mtim.tv_sec));
}

TEST_F(Purge, NoLocalAppDataFolderDoesNothing) {
  EnvOverride env;
  env.unset("LOCALAPPDATA");
  env.unset("XDG_DATA_HOME");
  env.unset("HOME");
  EXPECT_FALSE(application_folder().has_value());
  purge_webview_cache_if_changed();
  // XDG_DATA_HOME is enough by itself, as the other two variables are still unset.
  env.set("XDG_DATA_HOME", scratch_.path().string());
  EXPECT_EQ(application_folder(), app());
}

}  // namespace
}  // namespace lv::app
