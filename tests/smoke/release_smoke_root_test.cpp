/*
 * Checks when release smoke mode is on, which folder it accepts as its root, and what preparing a
 * run does to the process environment. Resolution goes through the switch, the root variable, the
 * path rules, creation of the folder and then its owner and permissions, and the tests provoke a
 * failure at these stages. The fixture makes a scratch folder act as the system temp directory, so
 * a valid root is a direct child of it. Preparation builds on a resolved root, adds subfolders and
 * sets the web view variables.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "smoke/release_smoke_guard.h"
#include "smoke/release_smoke_root.h"
#include "smoke/scratch.h"
#include "util/env.h"

namespace lv::smoke {
namespace {
namespace fs = std::filesystem;
using testing_support::EnvOverride;
using testing_support::ScratchFolder;

class SmokeRoot : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without a scratch folder TMPDIR would be set to an empty path, so the test stops here.
    ASSERT_FALSE(temp_.path().empty());
    env_.set("TMPDIR", temp_.path().string());
    env_.set("LUMENVAULT_RELEASE_SMOKE", "1");
    env_.unset("LUMENVAULT_RELEASE_SMOKE_ROOT");
  }
  // Roots are compared in resolved form, because the scratch path itself may run through a
  // symbolic link.
  fs::path canonical_temp() const { return fs::canonical(temp_.path()); }

  ScratchFolder temp_;
  EnvOverride env_;
};

TEST_F(SmokeRoot, SwitchIsExactlyOne) {
  const std::pair<const char*, bool> cases[] = {{"1", true},   {"true", false}, {"yes", false}, {"01", false},
                                                {" 1", false}, {"1 ", false},   {"", false}};
  for (const auto& [value, on] : cases) {
    env_.set("LUMENVAULT_RELEASE_SMOKE", value);
    EXPECT_EQ(release_smoke_enabled(), on) << '"' << value << '"';
    // The guard is the inverse of the switch: it succeeds exactly when smoke mode is off.
    EXPECT_EQ(release_smoke_read_only_guard().ok(), !on) << '"' << value << '"';
  }
  env_.set("LUMENVAULT_RELEASE_SMOKE", "1");
  EXPECT_EQ(release_smoke_read_only_guard().error(), "blocked: release smoke is read-only");
  env_.unset("LUMENVAULT_RELEASE_SMOKE");
  EXPECT_FALSE(release_smoke_enabled());
}

TEST_F(SmokeRoot, ValidationTable) {
  const fs::path temp = canonical_temp();
  // This folder has to exist. Otherwise the candidates under it would fail with an unavailable
  // parent instead of reaching the direct-child rule, and "nested/.." could not be resolved.
  fs::create_directories(temp / "nested");
  ScratchFolder elsewhere_parent;
  struct Case {
    std::string candidate;
    std::string expected;  // "" = accepted; otherwise the start of the error
  };
  // The rows follow the stages of the check: absolute path, usable last component, name prefix
  // with something after it, then the parent. A last component of ".." or one that is not UTF-8 is
  // no valid leaf, and the prefix is case-sensitive. A trailing slash and a detour through
  // "nested/.." are both accepted, since the parent still resolves to the temp directory.
  const std::vector<Case> cases = {
      {"", "release smoke root must be absolute"},
      {"relative/lumenvault-release-smoke-a", "release smoke root must be absolute"},
      {"/", "release smoke root has no valid leaf"},
      {(temp / "lumenvault-release-smoke-a" / "..").string(), "release smoke root has no valid leaf"},
      {(temp / "lumenvault-release-smoke-\xff").string(), "release smoke root has no valid leaf"},
      {(temp / "lumenvault-release-smoke-").string(),
       "release smoke root must be a fresh lumenvault-release-smoke-* temp directory"},
      {(temp / "Lumenvault-release-smoke-a").string(), "release smoke root must be a fresh "},
      {(temp / "lumenvault-release-smok").string(), "release smoke root must be a fresh "},
      {(temp / "lumenvault-release-smoke-a").string(), ""},
      {(temp / "lumenvault-release-smoke-a/").string(), ""},
      {(temp / "nested" / ".." / "lumenvault-release-smoke-b").string(), ""},
      {(temp / "nested" / "lumenvault-release-smoke-a").string(),
       "release smoke root must be a direct child of the system temp directory"},
      {(elsewhere_parent.path() / "lumenvault-release-smoke-a").string(),
       "release smoke root must be a direct child of the system temp directory"},
      {(temp / "missing" / "lumenvault-release-smoke-a").string(), "release smoke root parent unavailable: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("candidate: " + c.candidate);
    // Candidates use the resolved temp path while the unresolved one is passed in, so both sides
    // have to be resolved before they are compared. The accepted folders do not exist yet, which
    // validation allows.
    const Status result = validate_release_smoke_root(c.candidate, temp_.path());
    if (c.expected.empty()) {
      EXPECT_TRUE(result.ok()) << result.error();
    } else {
      ASSERT_FALSE(result.ok());
      EXPECT_EQ(result.error().rfind(c.expected, 0), 0u) << result.error();
    }
  }
  // The candidate is fine here; it is the temp directory argument that does not exist.
  const Status no_temp = validate_release_smoke_root(temp / "lumenvault-release-smoke-a", temp / "gone");
  ASSERT_FALSE(no_temp.ok());
  EXPECT_EQ(no_temp.error().rfind("system temp directory unavailable: ", 0), 0u) << no_temp.error();
}

TEST_F(SmokeRoot, ResolutionErrorsComeInOrder) {
  env_.set("LUMENVAULT_RELEASE_SMOKE", "true");
  // The root variable is unset too, so this answer shows that the switch is looked at first.
  EXPECT_EQ(release_smoke_root().error(), "release smoke is disabled");
  env_.set("LUMENVAULT_RELEASE_SMOKE", "1");
  EXPECT_EQ(release_smoke_root().error(), "LUMENVAULT_RELEASE_SMOKE_ROOT is required when LUMENVAULT_RELEASE_SMOKE=1");
  // A failure to resolve the root is passed on word for word by the function built on it.
  EXPECT_EQ(release_smoke_ddragon_dir().error(),
            "LUMENVAULT_RELEASE_SMOKE_ROOT is required when LUMENVAULT_RELEASE_SMOKE=1");
  env_.set("LUMENVAULT_RELEASE_SMOKE_ROOT", "lumenvault-release-smoke-x");
  EXPECT_EQ(release_smoke_root().error(), "release smoke root must be absolute");
}

TEST_F(SmokeRoot, MissingRootIsCreatedAndExistingAccepted) {
  const fs::path root = temp_.path() / "lumenvault-release-smoke-run";
  env_.set("LUMENVAULT_RELEASE_SMOKE_ROOT", root.string());
  auto first = release_smoke_root();
  ASSERT_TRUE(first.ok()) << first.error();
  EXPECT_EQ(*first, fs::canonical(root));
  EXPECT_TRUE(fs::is_directory(root));
  // The second call finds the folder that the first one made and has to accept it with the same
  // resolved path.
  auto second = release_smoke_root();
  ASSERT_TRUE(second.ok()) << second.error();
  EXPECT_EQ(*second, *first);
  EXPECT_EQ(*release_smoke_ddragon_dir(), *first / "ddragon");
}

// Both the link and its target have an acceptable name, and the link itself sits directly in the
// temp directory. Only following the link reveals that the real folder has another parent.
TEST_F(SmokeRoot, LinkInsideTempToElsewhereIsRefused) {
  ScratchFolder outside;
  const fs::path target = outside.path() / "lumenvault-release-smoke-real";
  fs::create_directory(target);
  const fs::path link = temp_.path() / "lumenvault-release-smoke-link";
  fs::create_directory_symlink(target, link);
  env_.set("LUMENVAULT_RELEASE_SMOKE_ROOT", link.string());
  EXPECT_EQ(release_smoke_root().error(), "release smoke root must be a direct child of the system temp directory");
}

TEST_F(SmokeRoot, RootOthersCanWriteOrOwnIsRefused) {
  const fs::path root = temp_.path() / "lumenvault-release-smoke-shared";
  fs::create_directory(root);
  // Set with chmod because the umask would strip write bits from a newly created folder.
  ASSERT_EQ(::chmod(root.c_str(), 0777), 0);
  env_.set("LUMENVAULT_RELEASE_SMOKE_ROOT", root.string());
  EXPECT_EQ(release_smoke_root().error(), "release smoke root is writable by other users");
  // Taking the write bits away is the only change, so success here ties the refusal above to the
  // permissions.
  ASSERT_EQ(::chmod(root.c_str(), 0700), 0);
  EXPECT_TRUE(release_smoke_root().ok());
  // Only root may give a folder away. The skip comes after the permission checks, so those still
  // run for ordinary users.
  if (::geteuid() != 0) GTEST_SKIP() << "handing a folder to another user needs root";
  // The mode is still 0700, which leaves the owner as the only ground for refusal.
  ASSERT_EQ(::chown(root.c_str(), 65534, 65534), 0);
  EXPECT_EQ(release_smoke_root().error(), "release smoke root is owned by another user");
}

TEST_F(SmokeRoot, RootThatIsAFileCannotBeCreated) {
  // An ordinary file takes the name, so a directory cannot be created there although the path
  // passes the naming rules.
  const fs::path root = temp_.path() / "lumenvault-release-smoke-file";
  { std::FILE* f = std::fopen(root.c_str(), "w"); std::fclose(f); }
  env_.set("LUMENVAULT_RELEASE_SMOKE_ROOT", root.string());
  EXPECT_EQ(release_smoke_root().error().rfind("release smoke root create failed: ", 0), 0u);
}

TEST_F(SmokeRoot, PreparationSetsTheWebViewEnvironment) {
  // These values are set beforehand so the test can see each one replaced or removed, not merely
  // absent.
  env_.set("LUMENVAULT_DISABLE_GPU", "1");
  env_.set("LUMENVAULT_NATIVE_HUD_FORCE", "1");
  env_.set("LUMENVAULT_NATIVE_HUD", "1");
  env_.set("WEBVIEW2_ADDITIONAL_BROWSER_ARGUMENTS", "--old");
  const fs::path root = temp_.path() / "lumenvault-release-smoke-prep";
  env_.set("LUMENVAULT_RELEASE_SMOKE_ROOT", root.string());
  auto prepared = prepare_release_smoke();
  ASSERT_TRUE(prepared.ok()) << prepared.error();
  // The value tells whether smoke mode was on, while ok() only says that nothing failed.
  EXPECT_TRUE(*prepared);
  const fs::path canonical = fs::canonical(root);
  for (const char* folder : {"webview-profile", "archive", "ddragon"}) EXPECT_TRUE(fs::is_directory(canonical / folder));
  EXPECT_EQ(env::get("WEBVIEW2_USER_DATA_FOLDER"), (canonical / "webview-profile").string());
  const auto arguments = env::get("WEBVIEW2_ADDITIONAL_BROWSER_ARGUMENTS");
  ASSERT_TRUE(arguments);
  // The old "--old" argument is replaced, not extended. The resolver rule makes every host name
  // lookup in the browser fail, and its quotes belong to the value because the rule contains
  // spaces.
  EXPECT_EQ(*arguments, "--disable-background-networking --host-resolver-rules=\"MAP * ~NOTFOUND\"");
  // The length adds up as 31 for the first switch, 1 for the space, 22 for
  // "--host-resolver-rules=" and 17 for the quoted rule.
  EXPECT_EQ(arguments->size(), 71u);
  EXPECT_EQ(env::get("LUMENVAULT_NATIVE_HUD"), "0");
  EXPECT_FALSE(env::get("LUMENVAULT_NATIVE_HUD_FORCE"));
  EXPECT_FALSE(env::get("LUMENVAULT_DISABLE_GPU"));
}

TEST_F(SmokeRoot, PreparationOffOrFailedLeavesTheEnvironmentAlone) {
  env_.set("LUMENVAULT_DISABLE_GPU", "1");
  env_.unset("WEBVIEW2_USER_DATA_FOLDER");
  env_.set("LUMENVAULT_RELEASE_SMOKE", "1 ");
  auto off = prepare_release_smoke();
  ASSERT_TRUE(off.ok());
  // Being switched off is no error: the call succeeds and answers false.
  EXPECT_FALSE(*off);
  env_.set("LUMENVAULT_RELEASE_SMOKE", "1");
  // The "nested" folder is never created here, so resolving the root fails on its parent.
  env_.set("LUMENVAULT_RELEASE_SMOKE_ROOT", (temp_.path() / "nested" / "lumenvault-release-smoke-x").string());
  auto failed = prepare_release_smoke();
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(failed.error().rfind("release smoke root parent unavailable: ", 0), 0u) << failed.error();
  // Both variables are as they were before the two calls, so the environment may be changed only
  // after the root has been resolved.
  EXPECT_EQ(env::get("LUMENVAULT_DISABLE_GPU"), "1");
  EXPECT_FALSE(env::get("WEBVIEW2_USER_DATA_FOLDER"));
}

TEST_F(SmokeRoot, ProfileFolderThatCannotBeMadeIsNamed) {
  const fs::path root = temp_.path() / "lumenvault-release-smoke-blocked";
  fs::create_directory(root);
  // With a private mode the root itself is accepted, and the failure comes from the profile step
  // that follows.
  ASSERT_EQ(::chmod(root.c_str(), 0700), 0);
  { std::FILE* f = std::fopen((root / "webview-profile").c_str(), "w"); std::fclose(f); }
  env_.set("LUMENVAULT_RELEASE_SMOKE_ROOT", root.string());
  auto failed = prepare_release_smoke();
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(failed.error().rfind("release smoke WebView profile create failed: ", 0), 0u) << failed.error();
}

}  // namespace
}  // namespace lv::smoke
