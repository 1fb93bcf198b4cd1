// The real program follows the League client into champion select: the fake client is found through
// its lockfile, the main window opens the draft page once, and the fake Discord shows the phase. A
// second window of the same web context shares web locks and storage events with the main window.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "app/child_process.h"
#include "app/isolated_home.h"
#include "app/private_display.h"
#include "app/webdriver_client.h"
#include "fakes/discord/fake_discord.h"
#include "fakes/lcu/champ_select_documents.h"
#include "fakes/lcu/fake_league_client.h"
#include "fakes/lcu/fake_loadouts.h"
#include "fakes/lcu/stand_in_client_process.h"
#include "smoke/scratch.h"

namespace lv::app {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Json = nlohmann::json;
using fakes::SessionAction;
using fakes::SessionMember;
using testing_support::eventually;
using testing_support::isolated_app_environment;
using testing_support::PrivateDisplay;
using testing_support::ScratchFolder;
using testing_support::WebDriverSession;

// The local player (cell 2) is picking; team-mates have hovered their champions.
Json picking_session() {
  return fakes::champ_select_session(
      2, {{SessionAction{1, 2, "pick", 0, false, true}}},
      {SessionMember{0, 266}, SessionMember{1, 64}, SessionMember{2, 0}, SessionMember{3, 222}, SessionMember{4, 412}},
      {SessionMember{5, 86}, SessionMember{6, 254}, SessionMember{7, 238}, SessionMember{8, 51}, SessionMember{9, 99}});
}

// Every pick is in and the local player (cell 3) has locked Jinx: the final build may show.
Json locked_session() {
  return fakes::champ_select_session(
      3, {},
      {SessionMember{0, 266}, SessionMember{1, 64}, SessionMember{2, 103}, SessionMember{3, 222},
       SessionMember{4, 412}},
      {SessionMember{5, 86}, SessionMember{6, 254}, SessionMember{7, 238}, SessionMember{8, 51}, SessionMember{9, 99}});
}

// What the draft room stores when the player locks a loadout for the lobby of `locked_session`.
const char* const LOCKED_LOADOUT_SCRIPT = R"(
  localStorage.setItem("lumenvault-user-prefs", JSON.stringify({ autoPushLoadout: true }));
  localStorage.setItem("lumenvault-active-loadout-bridge-v1", JSON.stringify({
    v: 1, sessionId: "lcu-gameId-7301234567", champion: "jinx", setId: null, pathId: null, fingerprint: null,
    option: {
      build: {
        name: "Standard DPS",
        startingItems: ["Doran's Blade", "Health Potion"],
        buildOrder: ["Kraken Slayer", "Berserker's Greaves", "Infinity Edge"],
        coreItems: ["Kraken Slayer", "Infinity Edge"],
        boots: "Berserker's Greaves",
        situationalItems: ["Guardian Angel"],
      },
      rune: { keystone: "Lethal Tempo", secondaryTree: "Inspiration" },
      skillOrder: { priority: ["Q", "W", "E"], firstSix: ["Q", "W", "E", "Q", "Q", "R"] },
      summoners: ["Flash", "Heal"],
    },
  }));
  window.lvBeforeReload = true;
  location.reload();
  return true;
)";

class ChampSelectRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(testing_support::WEBDRIVER_PROGRAM)) << "scripts/setup installs webkit2gtk-driver";
    ASSERT_FALSE(display_.name().empty()) << "Xvfb did not start: " << display_.failures();
    client_ = fakes::FakeLeagueClient::start();
    ASSERT_NE(client_, nullptr);
    client_->write_lockfile(home_.path() / "wine");
    // The lockfile is read only while a client process runs.
    client_process_ = fakes::StandInClientProcess::start(home_.path() / "client-process", {});
    ASSERT_NE(client_process_, nullptr);
    environment_ = isolated_app_environment(
        home_.path(), display_.name(),
        {{"WINEPREFIX", (home_.path() / "wine").string()}, {"LUMENVAULT_STATS_URL", std::nullopt}});
    discord_ = fakes::FakeDiscord::start(home_.path() / "run" / "discord-ipc-0");
    ASSERT_NE(discord_, nullptr);
  }

  bool open_session() { return session_.open(environment_); }
  // Runs a script in the current window and answers what it returned.
  std::optional<Json> run_script(const std::string& script) { return session_.run_script(script); }

  std::string shell_section() {
    const auto section = run_script(
        "const shell = document.querySelector('.lv-shell');"
        "return shell ? shell.dataset.section + '|' + shell.dataset.clientState : '';");
    return section && section->is_string() ? section->get<std::string>() : std::string();
  }

  std::string activity_state() const {
    const Json visible = discord_->visible_activity();
    if (!visible.is_object()) return "";
    const Json* activity = &visible;
    if (visible.contains("args")) activity = &visible["args"]["activity"];
    return activity->is_object() ? activity->value("state", "") : "";
  }

  // The page's stored records that decide whether a loadout is pushed.
  Json stored_records() {
    const auto stored = run_script(
        "return Object.fromEntries(Object.entries(localStorage).filter(([key]) => "
        "/auto|gate|population|loadout|prefs|lobby/.test(key)));");
    return stored.value_or(Json());
  }

  std::string diagnostics() { return session_.diagnostics(); }

  ScratchFolder home_;
  PrivateDisplay display_{"1920x1080x24"};
  std::vector<std::string> environment_;
  std::unique_ptr<fakes::FakeLeagueClient> client_;
  std::unique_ptr<fakes::StandInClientProcess> client_process_;
  std::unique_ptr<fakes::FakeDiscord> discord_;
  WebDriverSession session_;
};

TEST_F(ChampSelectRun, ChampionSelectOpensTheDraftPageOnceAndShowsThePhaseInDiscord) {
  client_->set_phase("ChampSelect");
  client_->champ_select().set_session(picking_session());
  ASSERT_TRUE(open_session()) << diagnostics();

  ASSERT_TRUE(eventually([&] { return shell_section() == "draft|champ-select"; }, 90s)) << shell_section() << "\n"
                                                                                        << diagnostics();
  EXPECT_TRUE(eventually([&] { return activity_state() == "Champion Select \xC2\xB7 In Game"; }, 30s))
      << discord_->visible_activity().dump();

  // The player leaves the draft page while the lobby goes on: the poll does not route back.
  ASSERT_TRUE(run_script("document.querySelector('button.lv-rail-item[data-page=home]').click(); return true;"))
      << diagnostics();
  ASSERT_TRUE(eventually([&] { return shell_section() == "home|champ-select"; }, 10s)) << shell_section();
  // Several poll rounds later (each asks the client again) the page is still the player's choice.
  const std::size_t asked = client_->request_count();
  ASSERT_TRUE(eventually([&] { return client_->request_count() >= asked + 8; }, 60s));
  EXPECT_EQ(shell_section(), "home|champ-select");
}

TEST_F(ChampSelectRun, TwoWindowsPushTheLockedLoadoutOnce) {
  const auto loadouts = fakes::FakeLoadouts::install(*client_);
  client_->set_phase("ChampSelect");
  client_->champ_select().set_session(locked_session());
  ASSERT_TRUE(open_session()) << diagnostics();
  ASSERT_TRUE(eventually([&] { return shell_section() == "draft|champ-select"; }, 90s)) << diagnostics();

  ASSERT_TRUE(run_script(LOCKED_LOADOUT_SCRIPT)) << diagnostics();
  // The reloaded page (not the old one still showing) routes to the draft page on its own.
  const auto reloaded = [&] {
    const auto fresh = run_script("return !window.lvBeforeReload;");
    return fresh && fresh->is_boolean() && fresh->get<bool>() && shell_section() == "draft|champ-select";
  };
  ASSERT_TRUE(eventually(reloaded, 90s)) << diagnostics();
  ASSERT_TRUE(run_script("window.__LUMENVAULT__.invoke('open_draft_window', {}); return true;")) << diagnostics();
  // The main window pushes only while the draft page does not show champion select.
  ASSERT_TRUE(run_script("document.querySelector('button.lv-rail-item[data-page=home]').click(); return true;"));

  const auto writes = [&] {
    int runes = 0;
    int item_sets = 0;
    for (const auto& request : client_->requests()) {
      if (request.target.starts_with("/lol-perks/v1/pages") && (request.method == "POST" || request.method == "PUT"))
        ++runes;
      if (request.target.starts_with("/lol-item-sets/v1/item-sets/") && request.method == "PUT") ++item_sets;
    }
    return std::pair{runes, item_sets};
  };
  ASSERT_TRUE(eventually(
      [&] {
        return writes() == std::pair{1, 1};
      },
      60s))
      << writes().first << " rune writes, " << writes().second << " item-set writes\n"
      << shell_section() << " " << stored_records().dump() << "\n"
      << diagnostics();
  // Later poll rounds of the same lobby push nothing more.
  const std::size_t asked = client_->request_count();
  ASSERT_TRUE(eventually([&] { return client_->request_count() >= asked + 8; }, 60s));
  EXPECT_EQ(writes(), (std::pair{1, 1}));
  // The draft rooms of both windows write the lobby's loadout too, so the one push carries the stored
  // loadout or the room's, whichever was current when the main window pushed.
  const auto room_build = run_script(
      "return JSON.parse(localStorage.getItem('lumenvault-active-loadout-bridge-v1') || 'null')?.option?.build?.name"
      " ?? '';");
  const std::string room_name = room_build && room_build->is_string() ? room_build->get<std::string>() : "";
  const std::string pushed = loadouts->item_sets_text();
  EXPECT_TRUE(pushed.find("Standard DPS") != std::string::npos ||
              (!room_name.empty() && pushed.find(room_name) != std::string::npos))
      << "pushed: " << pushed << "\nroom's loadout: " << room_name;
}

}  // namespace
}  // namespace lv::app
