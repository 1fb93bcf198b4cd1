/*
 * Pins down how the web view's profile folder is chosen from environment variables and which cache
 * folders belong to a profile. The folder tests start from a cleared environment, set variables
 * one by one and compare the resulting paths. The cache test works from one fixed profile path.
 */
#include "shell/web_profile.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace lv::shell {
namespace {

class WebProfileFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // Values inherited from the calling shell or left by an earlier test would win over HOME, so
    // they are cleared first.
    for (const char* name : {"WEBVIEW2_USER_DATA_FOLDER", "LOCALAPPDATA", "XDG_DATA_HOME"}) ::unsetenv(name);
    ::setenv("HOME", "/home/someone", 1);
  }
};

TEST_F(WebProfileFolder, ComesFromTheEnvironmentInOrder) {
  // Variables are added from lowest to highest priority and none is removed, so each new path
  // shows that its variable beats those already set.
  EXPECT_EQ(web_profile_folder("com.quindel.lumenvault"),
            std::filesystem::path("/home/someone/.local/share/com.quindel.lumenvault/EBWebView"));
  ::setenv("XDG_DATA_HOME", "/xdg", 1);
  EXPECT_EQ(web_profile_folder("com.quindel.lumenvault"), std::filesystem::path("/xdg/com.quindel.lumenvault/EBWebView"));
  ::setenv("LOCALAPPDATA", "/local", 1);
  EXPECT_EQ(web_profile_folder("com.quindel.lumenvault"), std::filesystem::path("/local/com.quindel.lumenvault/EBWebView"));
  ::setenv("WEBVIEW2_USER_DATA_FOLDER", "/root/webview-profile", 1);
  // Used as it stands, without the identifier or EBWebView appended.
  EXPECT_EQ(web_profile_folder("com.quindel.lumenvault"), std::filesystem::path("/root/webview-profile"));
}

TEST_F(WebProfileFolder, DifferentIdentifiersKeepSeparateProfiles) {
  ::setenv("LOCALAPPDATA", "/local", 1);
  EXPECT_NE(web_profile_folder("com.quindel.lumenvault"), web_profile_folder("com.example.other"));
}

// An empty value counts as unset, so the lookup goes on to LOCALAPPDATA.
TEST_F(WebProfileFolder, EmptyUserDataFolderFallsBack) {
  ::setenv("WEBVIEW2_USER_DATA_FOLDER", "", 1);
  ::setenv("LOCALAPPDATA", "/local", 1);
  EXPECT_EQ(web_profile_folder("id"), std::filesystem::path("/local/id/EBWebView"));
}

TEST(WebCacheFolders, HoldTheCacheButNeverTheStorage) {
  const std::filesystem::path profile = "/p/EBWebView";
  const auto folders = web_cache_folders(profile);
  const std::vector<std::filesystem::path> expected = {
      "/p/EBWebView/Default/Cache",           "/p/EBWebView/Default/Code Cache",
      "/p/EBWebView/Default/GPUCache",        "/p/EBWebView/Default/DawnGraphiteCache",
      "/p/EBWebView/Default/DawnWebGPUCache", "/p/EBWebView/Default/Service Worker",
  };
  EXPECT_EQ(folders, expected);
  // The order of the list matters: Cache has to stay first.
  EXPECT_EQ(web_profile_cache_folder(profile), folders.front());
  const auto data = web_profile_data_folder(profile);
  for (const auto& folder : folders) {
    EXPECT_NE(folder, data);
    EXPECT_NE(folder, profile);
  }
}

}  // namespace
}  // namespace lv::shell
