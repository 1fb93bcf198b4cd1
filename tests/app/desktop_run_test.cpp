// The program itself under the test's X display: start-up, the single instance, the self-test
// boot marker, a command refused through the real page bridge, and the end on closing `main`.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/child_process.h"
#include "smoke/scratch.h"
#include "util/atomic_file.h"
#include "app/private_display.h"
#include "app/x11_probe.h"

namespace lv::app {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::Child;
using testing_support::environment_with;
using testing_support::eventually;
using testing_support::PrivateDisplay;
using testing_support::ScratchFolder;
using testing_support::X11Probe;

// Also bounds self-test runs that are expected to end by themselves, not just the wait for a
// window.
constexpr auto WINDOW_LIMIT = 90s;
// Caps on waits for what the program does on its own; a loaded machine can take many seconds.
constexpr auto STEP_LIMIT = 60s;
constexpr auto EXIT_LIMIT = 90s;

// Gives each test its own home folder and X display. The programs are locals of the test body, so
// ~Child kills any still running before the display and the folders go away.
class DesktopRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // A machine without a working display skips these tests instead of failing them; skipping in
    // SetUp keeps the test body from running.
    if (display_.name().empty() || !x11_.usable()) GTEST_SKIP() << "Xvfb could not start: " << display_.failures();
  }
  // Everything the program may touch lies in this test's own folders.
  std::vector<std::string> environment(std::map<std::string, std::optional<std::string>> changes = {}) const {
    const fs::path base = home_.path();
    for (const auto& [name, sub] : std::vector<std::pair<std::string, std::string>>{
             {"LOCALAPPDATA", "local"}, {"XDG_RUNTIME_DIR", "run"}, {"TMPDIR", "tmp"}, {"HOME", "home"},
             {"XDG_CONFIG_HOME", "config"}, {"XDG_CACHE_HOME", "cache"}, {"XDG_DATA_HOME", "data"}}) {
      // Repeated calls find the folders already there and leave their contents alone, so two
      // launches in one test share their data. The mode is set separately because
      // create_directories follows the umask.
      fs::create_directories(base / sub);
      ::chmod((base / sub).c_str(), 0700);
      // emplace leaves an existing key as it is, so what a test passes in wins over every default
      // here: a test giving XDG_RUNTIME_DIR its own folder keeps it, though `run` is still
      // created.
      changes.emplace(name, (base / sub).string());
    }
    // A nullopt removes the variable, so a value set in the developer's own shell cannot change
    // the run. A test that passes this key, as self_test() does, still gets its value.
    changes.emplace("LUMENVAULT_RELEASE_SMOKE", std::nullopt);
    changes.emplace("LUMENVAULT_DISABLE_GPU", std::nullopt);
    changes.emplace("WEBVIEW2_USER_DATA_FOLDER", std::nullopt);
    changes.emplace("WEBVIEW2_ADDITIONAL_BROWSER_ARGUMENTS", std::nullopt);
    // The virtual display has no graphics card behind it, so WebKit's DMA-BUF path is turned off
    // and OpenGL is drawn in software.
    changes.emplace("WEBKIT_DISABLE_DMABUF_RENDERER", "1");
    changes.emplace("LIBGL_ALWAYS_SOFTWARE", "1");
    changes.emplace("DISPLAY", display_.name());
    // With this left set, GTK could open its windows in the host's Wayland session, where the X11
    // probe would not see them.
    changes.emplace("WAYLAND_DISPLAY", std::nullopt);
    return environment_with(changes);
  }
  fs::path local() const { return home_.path() / "local"; }
  fs::path smoke_root() const { return home_.path() / "tmp" / "lumenvault-release-smoke-e2e"; }
  // Names the same root on every call within a test, so a second self-test run meets the results
  // of the first.
  std::map<std::string, std::optional<std::string>> self_test() const {
    return {{"LUMENVAULT_RELEASE_SMOKE", "1"}, {"LUMENVAULT_RELEASE_SMOKE_ROOT", smoke_root().string()}};
  }
  ::Window wait_for_main(Child& child) {
    ::Window main = 0;
    eventually(
        [&] {
          // A program that has already ended stops the wait at once. The answer is then 0, as it
          // is when the limit passes, so callers assert on it before using the window.
          if (!child.running()) return true;
          auto windows = x11_.visible_windows_of(child.pid());
          if (!windows.empty()) main = windows.front();
          return main != 0;
        },
        WINDOW_LIMIT);
    return main;
  }
  // Asks the window to close rather than killing the process, so the zero has to come from the
  // program's own exit. A signal or a run past the limit gives -1 and fails too.
  void close_and_expect_zero(Child& child, ::Window main) {
    x11_.request_close(main);
    const auto result = child.wait(EXIT_LIMIT);
    EXPECT_EQ(result.exit_code, 0) << result.err;
  }

  // A version-2 layout file as an earlier version left it.
  std::string put_hud_layout() const {
    // Returned as written so that a test can compare the file byte for byte after the run.
    const std::string text = R"({"version":2,"cs":[10,20],"skill":[0,0],"tab":[5,5]})";
    fs::create_directories(local() / "Lumenvault");
    std::ofstream(local() / "Lumenvault" / "hud-layout.json") << text;
    return text;
  }
  // The layout as the page receives it, with only the `cs` offset varying. For the file of
  // put_hud_layout, layout_answer(10, 20) begins {"cs":{"dx":10,"dy":20,"scale":100}; the saved
  // `tab` pair has no counterpart in it.
  static std::string layout_answer(int cs_dx, int cs_dy) {
    return R"({"cs":{"dx":)" + std::to_string(cs_dx) + R"(,"dy":)" + std::to_string(cs_dy) +
           R"(,"scale":100},"skill":{"dx":0,"dy":0,"scale":100},"timers":{"dx":0,"dy":0,"scale":100}})";
  }

  ScratchFolder home_;
  PrivateDisplay display_;
  // Declared after display_ because it connects by that display's name; members are built in
  // declaration order and destroyed in reverse, so the connection also closes first.
  X11Probe x11_{display_.name().c_str()};
};

// Group's and others' rights of every folder and file below `root`, by path; empty when none has any.
std::vector<std::string> shared_entries(const fs::path& root) {
  std::vector<std::string> open;
  // An error ends the walk without throwing and keeps what was found so far. A missing root
  // therefore gives an empty list, the same as a fully private one.
  std::error_code error;
  for (fs::recursive_directory_iterator entry(root, error); !error && entry != fs::recursive_directory_iterator();
       entry.increment(error)) {
    struct stat status {};
    // Symbolic links are passed over because Linux reports mode 0777 for them whatever they point
    // to. A failed lstat covers an entry the running program removed meanwhile.
    if (::lstat(entry->path().c_str(), &status) != 0 || S_ISLNK(status.st_mode)) continue;
    // 077 keeps the group's and others' bits: 0644 leaves 044 and is listed, 0600 leaves 0 and is
    // not.
    if ((status.st_mode & 077) != 0) open.push_back(entry->path().string());
  }
  return open;
}

// The player's files are the player's alone: what this run makes, and what an older version left
// open to everyone.
TEST_F(DesktopRun, KeepsThePlayersFilesToThePlayer) {
  const fs::path data = local() / "Lumenvault";
  const fs::path app = local() / "com.quindel.lumenvault";
  // Opens each file and every folder above it up to, but not including, `local`. For old.log that
  // means `logs` and then `Lumenvault` become 0755, so both the roots and their contents start out
  // readable by others.
  for (const auto& file : {data / "logs" / "old.log", app / "EBWebView" / "Default" / "Cookies"}) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "left by an older version";
    ::chmod(file.c_str(), 0644);
    for (auto folder = file.parent_path(); folder != local(); folder = folder.parent_path()) ::chmod(folder.c_str(), 0755);
  }
  // Makes sure the marker checked below can only come from this run.
  fs::remove(app / ".lv-frontend-fingerprint");
  Child first(LUMENVAULT_PATH, {}, environment());
  const ::Window main = wait_for_main(first);
  ASSERT_NE(main, 0u) << first.so_far().err;
  // Written by this run before its window shows.
  ASSERT_TRUE(fs::exists(app / ".lv-frontend-fingerprint"));
  EXPECT_EQ(shared_entries(data), std::vector<std::string>{});
  EXPECT_EQ(shared_entries(app), std::vector<std::string>{});
  struct stat status {};
  // shared_entries lists what lies below a root but not the root itself, so the data folder's own
  // mode is checked here.
  ASSERT_EQ(::stat(data.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat((data / "logs" / "old.log").c_str(), &status), 0);
  // Compared with the exact mode, which also shows that the old file was kept and that its owner
  // can still read and write it.
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  close_and_expect_zero(first, main);
}

// WebKit opens an inspector server where these variables say; any local user could reach the app
// page through it. The server would be up before the window shows.
TEST_F(DesktopRun, OpensNoInspectorWithoutAutomation) {
  const auto loopback = [](std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
  };
  // Binding to port 0 lets the kernel pick an unused port, and getsockname tells which one. The
  // socket is closed again so that the program could listen there if it followed the variables.
  const auto free_port = [&] {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(socket);
    return ntohs(address.sin_port);
  };
  // Connecting to a loopback port with no listener is refused, which gives false here.
  const auto listening = [&](std::uint16_t port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = loopback(port);
    const bool connected = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return connected;
  };
  const std::uint16_t http_port = free_port();
  const std::uint16_t inspector_port = free_port();
  Child first(LUMENVAULT_PATH, {},
              environment({{"WEBKIT_INSPECTOR_HTTP_SERVER", "127.0.0.1:" + std::to_string(http_port)},
                           {"WEBKIT_INSPECTOR_SERVER", "127.0.0.1:" + std::to_string(inspector_port)}}));
  const ::Window main = wait_for_main(first);
  ASSERT_NE(main, 0u) << first.so_far().err;
  EXPECT_FALSE(listening(http_port));
  EXPECT_FALSE(listening(inspector_port));
  close_and_expect_zero(first, main);
}

TEST_F(DesktopRun, ShowsMainPurgesStaleCachesAndEndsWithZeroOnClose) {
  // "1 " is not the self-test switch: a normal run, so the cache purge writes its marker.
  const fs::path stale = local() / "com.quindel.lumenvault" / "EBWebView" / "Default" / "Code Cache";
  fs::create_directories(stale);
  Child first(LUMENVAULT_PATH, {}, environment({{"LUMENVAULT_RELEASE_SMOKE", "1 "}}));
  const ::Window main = wait_for_main(first);
  ASSERT_NE(main, 0u) << first.so_far().err;
  // Checked without waiting, so the purge has to be finished by the time the window shows.
  EXPECT_FALSE(fs::exists(stale));
  const auto marker = read_file(local() / "com.quindel.lumenvault" / ".lv-frontend-fingerprint");
  ASSERT_TRUE(marker.ok());
  // rfind with position 0 matches only at the start, so the version and the dash are fixed while
  // the rest of the marker may vary.
  EXPECT_EQ(marker->rfind("0.1.160-", 0), 0u) << *marker;
  close_and_expect_zero(first, main);
}

TEST_F(DesktopRun, SecondLaunchHandsOverAndTheFirstTakesFocus) {
  Child first(LUMENVAULT_PATH, {}, environment());
  const ::Window main = wait_for_main(first);
  ASSERT_NE(main, 0u) << first.so_far().err;
  // Focus is moved away first and seen to arrive; otherwise `main` might still have it from its
  // own start, and the later check would pass without any handover.
  const ::Window elsewhere = x11_.take_focus();
  ASSERT_TRUE(eventually([&] { return x11_.focused_toplevel() == elsewhere; }, STEP_LIMIT));

  Child second(LUMENVAULT_PATH, {"/some/file.txt", "--flag"}, environment());
  const auto handed = second.wait(EXIT_LIMIT);
  EXPECT_EQ(handed.exit_code, 0) << handed.err;
  EXPECT_TRUE(x11_.visible_windows_of(second.pid()).empty());
  EXPECT_TRUE(eventually([&] { return x11_.focused_toplevel() == main; }, STEP_LIMIT));
  EXPECT_TRUE(first.running());
  close_and_expect_zero(first, main);
}

// A launch from another session (a runtime folder of its own) on the same data folder is handed to
// the instance that holds the folder, which keeps the only window.
TEST_F(DesktopRun, ALaunchFromAnotherSessionIsHandedToTheInstanceOfItsDataFolder) {
  Child first(LUMENVAULT_PATH, {}, environment());
  const ::Window main = wait_for_main(first);
  ASSERT_NE(main, 0u) << first.so_far().err;
  const fs::path other_runtime = home_.path() / "run-other";
  fs::create_directories(other_runtime);
  ::chmod(other_runtime.c_str(), 0700);
  // The same LOCALAPPDATA but another runtime folder: the second launch cannot find the first
  // through its own runtime folder, only through the data folder they share.
  Child second(LUMENVAULT_PATH, {}, environment({{"XDG_RUNTIME_DIR", other_runtime.string()}}));
  const auto handed = second.wait(EXIT_LIMIT);
  EXPECT_EQ(handed.exit_code, 0) << handed.err;
  EXPECT_TRUE(x11_.visible_windows_of(second.pid()).empty());
  EXPECT_TRUE(first.running());
  close_and_expect_zero(first, main);
}

// The data folder held by a process this session cannot reach: the launch ends naming the folder,
// before any window and without touching the archive.
TEST_F(DesktopRun, ADataFolderHeldOutOfReachStopsTheLaunchWithItsName) {
  const fs::path data = local() / "Lumenvault";
  fs::create_directories(data);
  // The lock is taken on a file with no note in it, so the launch finds the folder held but no
  // socket to hand over to. It stays locked until the launch has ended.
  const int holder = ::open((data / "lumenvault.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  Child run(LUMENVAULT_PATH, {}, environment());
  const auto result = run.wait(EXIT_LIMIT);
  ::close(holder);
  EXPECT_EQ(result.exit_code, 101);
  EXPECT_NE(result.err.find("another Lumenvault process is using the data folder " + data.string()), std::string::npos)
      << result.err;
  EXPECT_TRUE(x11_.visible_windows_of(run.pid()).empty());
  EXPECT_FALSE(fs::exists(data / "archive"));
}

TEST_F(DesktopRun, InvalidSelfTestEnvironmentStopsBeforeAnyWindow) {
  // Each case pairs the variables with the text that standard error must begin with: first a
  // missing root, then one that is not absolute.
  const std::vector<std::pair<std::map<std::string, std::optional<std::string>>, std::string>> cases = {
      {{{"LUMENVAULT_RELEASE_SMOKE", "1"}},
       "invalid Lumenvault release smoke environment: LUMENVAULT_RELEASE_SMOKE_ROOT is required when "
       "LUMENVAULT_RELEASE_SMOKE=1"},
      {{{"LUMENVAULT_RELEASE_SMOKE", "1"}, {"LUMENVAULT_RELEASE_SMOKE_ROOT", "relative-root"}},
       "invalid Lumenvault release smoke environment: release smoke root must be absolute"},
  };
  for (const auto& [changes, message] : cases) {
    Child run(LUMENVAULT_PATH, {}, environment(changes));
    const auto result = run.wait(EXIT_LIMIT);
    EXPECT_EQ(result.exit_code, 101);
    EXPECT_EQ(result.err.rfind(message, 0), 0u) << result.err;
    EXPECT_TRUE(x11_.visible_windows_of(run.pid()).empty());
  }
}

TEST_F(DesktopRun, SelfTestWritesItsBootMarkerAndTheBridgeRefusesWrites) {
  const std::string saved_layout = put_hud_layout();
  Child run(LUMENVAULT_PROBE_PATH, {}, environment(self_test()));
  const ::Window main = wait_for_main(run);
  ASSERT_NE(main, 0u) << run.so_far().err;
  // Read as soon as the window is visible, so the marker must be complete before that. The text is
  // compared exactly, with its key order, indentation and missing final newline.
  const auto boot = read_file(smoke_root() / "boot.json");
  ASSERT_TRUE(boot.ok()) << boot.error();
  EXPECT_EQ(*boot, "{\n  \"pid\": " + std::to_string(run.pid()) +
                       ",\n  \"schema\": 1,\n  \"status\": \"boot\",\n  \"version\": \"0.1.160\",\n"
                       "  \"windows\": [\n    \"main\"\n  ]\n}");

  const fs::path probe_log = local() / "Lumenvault" / "hud-probe.log";
  // value_or("") turns a log that does not exist yet into one without the closing line, so polling
  // goes on until the page has reported its end.
  ASSERT_TRUE(eventually(
      [&] { return read_file(probe_log).value_or("").find("probe done in main") != std::string::npos; }, 60s))
      << run.so_far().err;
  const std::string log = *read_file(probe_log);
  EXPECT_NE(log.find(" guarded rejected blocked: release smoke is read-only\n"), std::string::npos) << log;
  EXPECT_NE(log.find(" switch resolved true\n"), std::string::npos) << log;
  // The expected text stops after the colon, leaving the detailed reason for the mismatch open.
  EXPECT_NE(log.find(" mistyped rejected invalid args `payload` for command `log_hud_metrics`: "), std::string::npos) << log;
  EXPECT_NE(log.find(" unknown rejected Command release_smoke_enabled  not found\n"), std::string::npos) << log;
  // The file on disk says 10 and 20 for `cs`, yet zeros are expected: a self-test run answers with
  // the default layout and leaves the saved one aside.
  EXPECT_NE(log.find(" layout resolved " + layout_answer(0, 0)), std::string::npos) << "the saved layout is not loaded\n" << log;
  // The version-2 text must survive unchanged, whereas a normal start rewrites it.
  EXPECT_EQ(read_file(local() / "Lumenvault" / "hud-layout.json").value_or(""), saved_layout);
  EXPECT_FALSE(fs::exists(home_.path() / "config" / "autostart"));
  close_and_expect_zero(run, main);

  // The same root again: the boot marker of the first run refuses it.
  Child again(LUMENVAULT_PROBE_PATH, {}, environment(self_test()));
  const auto refused = again.wait(WINDOW_LIMIT);
  EXPECT_EQ(refused.exit_code, 101);
  EXPECT_NE(refused.err.find("release smoke result already exists: boot.json"), std::string::npos) << refused.err;
}

TEST_F(DesktopRun, SelfTestPassesOnceBothSurfacesAgreeAndEndsWithZero) {
  fs::create_directories(smoke_root() / "marks");
  std::ofstream(smoke_root() / "marks" / "marks.json") << "report-snapshots";
  Child run(LUMENVAULT_PROBE_PATH, {}, environment(self_test()));
  // Nothing asks this run to close, so both the end and the exit code are the program's own
  // decision.
  const auto result = run.wait(WINDOW_LIMIT);
  ASSERT_EQ(result.exit_code, 0) << result.err;
  const auto latest = read_file(smoke_root() / "webview-latest.json");
  const auto final_result = read_file(smoke_root() / "webview-result.json");
  ASSERT_TRUE(latest.ok() && final_result.ok());
  EXPECT_EQ(*final_result, *latest);
  const auto document = nlohmann::json::parse(*final_result);
  EXPECT_EQ(document["status"], "pass");
  EXPECT_EQ(document["equal"], true);
  // Only lower bounds are set, since a slow machine may take more rounds and more time: 3 rounds
  // and 8000 ms just pass.
  EXPECT_GE(document["stableRounds"].get<int>(), 3);
  EXPECT_GE(document["elapsedMs"].get<int>(), 8000);
  // Compares the two recorded surfaces directly instead of relying on the `equal` field alone.
  EXPECT_EQ(document["main"], document["draft"]);
  for (const auto& entry : fs::directory_iterator(smoke_root()))
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

TEST_F(DesktopRun, StartUpLoadsTheSavedHudLayoutAndRewritesItInTheCurrentForm) {
  put_hud_layout();
  // The probe program without the self-test switch starts normally, so the saved layout is loaded
  // and the page's log shows what it received.
  Child run(LUMENVAULT_PROBE_PATH, {}, environment());
  const ::Window main = wait_for_main(run);
  ASSERT_NE(main, 0u) << run.so_far().err;
  const fs::path probe_log = local() / "Lumenvault" / "hud-probe.log";
  ASSERT_TRUE(eventually(
      [&] { return read_file(probe_log).value_or("").find("probe done in main") != std::string::npos; }, 60s))
      << run.so_far().err;
  const std::string log = *read_file(probe_log);
  // The newline pins the end of the answer, so nothing may follow the three expected entries.
  EXPECT_NE(log.find(" layout resolved " + layout_answer(10, 20) + "\n"), std::string::npos) << log;
  // The rewrite may land after the page got its answer, so the file is polled. Only its opening is
  // compared, enough to tell version 4 from the version 2 that was put there.
  EXPECT_TRUE(eventually(
      [&] {
        return read_file(local() / "Lumenvault" / "hud-layout.json").value_or("").starts_with("{\n  \"version\": 4,");
      },
      STEP_LIMIT));
  close_and_expect_zero(run, main);
}

}  // namespace
}  // namespace lv::app
