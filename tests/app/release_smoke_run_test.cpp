// The release self-test of the real program with its embedded web interface: a fresh profile under
// the test root, a seeded archive, and a League client, a game and a Discord client listening
// beside it that must never hear from it. The run has to pass and end on its own.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/child_process.h"
#include "app/private_display.h"
#include "app/x11_probe.h"
#include "fakes/discord/fake_discord.h"
#include "fakes/lcu/fake_league_client.h"
#include "fakes/lcu/stand_in_client_process.h"
#include "fakes/live/fake_live_endpoint.h"
#include "smoke/scratch.h"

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

constexpr auto RUN_LIMIT = 90s;
// Caps the wait for the pass: on a loaded machine both surfaces take minutes to agree.
constexpr auto PASS_LIMIT = 300s;
constexpr std::uint16_t GAME_PORT = 2999;

std::string text_of(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

fs::path make_private(const fs::path& folder) {
  fs::create_directories(folder);
  ::chmod(folder.c_str(), 0700);
  return folder;
}

class ReleaseSmokeRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (display_.name().empty() || !x11_.usable()) GTEST_SKIP() << "Xvfb could not start: " << display_.failures();
    client_ = fakes::FakeLeagueClient::start();
    ASSERT_TRUE(client_) << "the fake League client did not start";
    client_->write_lockfile(home() / "wine");
    // The lockfile is read only while a client process runs.
    client_process_ = fakes::StandInClientProcess::start(home() / "client-process", {});
    ASSERT_NE(client_process_, nullptr);
    game_ = fakes::FakeLiveEndpoint::start(GAME_PORT);
    ASSERT_TRUE(game_) << "port " << GAME_PORT << " is taken";
    discord_ = fakes::FakeDiscord::start(make_private(home() / "run") / "discord-ipc-0");
    ASSERT_TRUE(discord_) << "the fake Discord socket could not be made";
  }

  const fs::path& home() const { return home_.path(); }
  fs::path root() const { return home() / "tmp" / "lumenvault-release-smoke-run"; }

  std::vector<std::string> environment() const {
    std::map<std::string, std::optional<std::string>> changes;
    for (const auto& [name, sub] : std::vector<std::pair<std::string, std::string>>{
             {"LOCALAPPDATA", "local"}, {"XDG_RUNTIME_DIR", "run"}, {"TMPDIR", "tmp"}, {"HOME", "home"},
             {"XDG_CONFIG_HOME", "config"}, {"XDG_CACHE_HOME", "cache"}, {"XDG_DATA_HOME", "data"},
             {"WINEPREFIX", "wine"}}) {
      changes.emplace(name, make_private(home() / sub).string());
    }
    changes.emplace("LUMENVAULT_RELEASE_SMOKE", "1");
    changes.emplace("LUMENVAULT_RELEASE_SMOKE_ROOT", root().string());
    // Nothing leaves the machine: the static-data CDN is a closed loopback port.
    changes.emplace("LUMENVAULT_STATIC_DATA_CDN", "http://127.0.0.1:9");
    changes.emplace("LUMENVAULT_DISABLE_GPU", std::nullopt);
    changes.emplace("WEBKIT_DISABLE_DMABUF_RENDERER", "1");
    changes.emplace("LIBGL_ALWAYS_SOFTWARE", "1");
    changes.emplace("DISPLAY", display_.name());
    changes.emplace("WAYLAND_DISPLAY", std::nullopt);
    return environment_with(changes);
  }

  // The archive the self-test summoner's synergy evidence comes from.
  void seed_archive() const {
    const fs::path archive = make_private(make_private(root()) / "archive");
    fs::copy_file(LV_RELEASE_SMOKE_ARCHIVE, archive / "matches-v1.ndjson");
  }

  ScratchFolder home_;
  PrivateDisplay display_;
  X11Probe x11_{display_.name().c_str()};
  std::unique_ptr<fakes::FakeLeagueClient> client_;
  std::unique_ptr<fakes::StandInClientProcess> client_process_;
  std::unique_ptr<fakes::FakeLiveEndpoint> game_;
  std::unique_ptr<fakes::FakeDiscord> discord_;
};

TEST_F(ReleaseSmokeRun, PassesOnItsOwnWithoutTouchingClientGameOrDiscord) {
  seed_archive();
  Child run(LUMENVAULT_PATH, {}, environment());
  std::string boot_at_start;
  ASSERT_TRUE(eventually(
      [&] {
        boot_at_start = text_of(root() / "boot.json");
        return !boot_at_start.empty() || !run.running();
      },
      RUN_LIMIT))
      << run.so_far().err;
  ASSERT_FALSE(boot_at_start.empty()) << run.so_far().err;

  const auto result = run.wait(PASS_LIMIT);
  ASSERT_EQ(result.exit_code, 0) << "the self-test did not end with a pass in time\n"
                                 << result.err << "\nlatest report: " << text_of(root() / "webview-latest.json");

  EXPECT_EQ(text_of(root() / "boot.json"), boot_at_start);
  const std::string latest = text_of(root() / "webview-latest.json");
  const std::string final_result = text_of(root() / "webview-result.json");
  ASSERT_FALSE(final_result.empty());
  EXPECT_EQ(final_result, latest);
  const auto document = nlohmann::json::parse(final_result);
  EXPECT_EQ(document["status"], "pass");
  EXPECT_EQ(document["equal"], true);
  EXPECT_GE(document["stableRounds"].get<int>(), 3);
  EXPECT_GE(document["elapsedMs"].get<int>(), 8000);
  EXPECT_EQ(document["main"], document["draft"]);

  for (const auto& entry : fs::recursive_directory_iterator(root()))
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();

  // Write guard and fresh profile: nothing reached the three peers, nothing was set to start at
  // log-on, and the stores stayed under the test root.
  EXPECT_EQ(client_->connections_accepted(), 0u);
  EXPECT_EQ(client_->request_count(), 0u);
  EXPECT_EQ(game_->requests(), 0u);
  EXPECT_EQ(discord_->connections_accepted(), 0);
  const fs::path autostart = home() / "config" / "autostart";
  EXPECT_TRUE(!fs::exists(autostart) || fs::is_empty(autostart));
  const fs::path data_folder = home() / "local" / "Lumenvault";
  for (const auto* name : {"archive", "ddragon", "marks.json", "marks"})
    EXPECT_FALSE(fs::exists(data_folder / name)) << (data_folder / name);
}

}  // namespace
}  // namespace lv::app
