// The loading, relics and skins windows of the real program on a 1920 x 1080 X display, with the
// fake League client in the game phase and the stand-in game still loading (no match clock): each
// window opens through its command with its record stored, and the same view, loaded by the main
// window from the same stored records, shows them. The driver reaches only the main window's page,
// so the windows themselves are checked on the display: mapped under their role, and repainting when
// the record they show is dropped.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_set>
#include <vector>

#include "app/isolated_home.h"
#include "app/private_display.h"
#include "app/titled_windows.h"
#include "app/webdriver_client.h"
#include "fakes/game/stand_in_game.h"
#include "fakes/lcu/fake_league_client.h"
#include "fakes/lcu/stand_in_client_process.h"
#include "smoke/scratch.h"

namespace lv::app {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Json = nlohmann::json;
using testing_support::eventually;
using testing_support::isolated_app_environment;
using testing_support::PrivateDisplay;
using testing_support::ScratchFolder;
using testing_support::TitledWindow;
using testing_support::TitledWindows;
using testing_support::WebDriverSession;

// A finished draft a minute old: Ahri mid for the player.
const char* const LOADING_RECORD = R"(JSON.stringify({
  schemaVersion: 2, finalized: true, sessionId: "shell-1", createdAt: Date.now() - 60000,
  draft: {
    patchVersion: "16.1", dataSource: "computed", mode: "Live Champ Select", playerRole: "Mid",
    playerRoleSource: "riot-position", localIntentChampion: null, championPool: [],
    allyTeam: [{ lane: "Top", champion: "garen", playerLabel: "A#1" }, { lane: "Mid", champion: "ahri", playerLabel: "Me#1" }],
    enemyTeam: [{ lane: "Mid", champion: "lux", playerLabel: "nohash" }],
    unassignedAllyChampions: [], unassignedEnemyChampions: [], allyTags: [], enemyTags: [],
    benchChampions: [], bans: [], isAram: false, modeKey: "aram" } }))";

const char* const RELIC_RECORD =
    R"(JSON.stringify({ champion: "Jinx", mode: "mayhemClassic", planItems: [], planIsAp: false, ts: 1 }))";

// The skins the profile page stored for a player with no linked account.
const char* const SKINS_RECORD = R"(JSON.stringify({ v: 2, owner: "anon", ids: [103001, 103002], at: Date.now(),
  records: [{ id: 103001, championId: 103, name: "Dynasty Ahri", isBase: false, rarity: "kEpic" },
            { id: 103002, championId: 103, name: "Arcade Ahri", isBase: false, rarity: "kLegendary" }] }))";

struct Case {
  const char* name;
  const char* command;
  const char* role;  // the window's label, which is also its view's name
  const char* key;
  const char* record;
  // Runs in the main window showing the view; true once the view shows the record.
  const char* shown;
  // For a view that follows a change of its record stored by another window: how many colours its
  // window shows at least with the record in view, and at most once it is dropped (the empty view's
  // line of text). The window's first frames, before the view, show about forty; 0 for a view that
  // does not follow its record.
  std::size_t colours_shown;
  std::size_t colours_dropped;
};

void PrintTo(const Case& test, std::ostream* out) { *out << test.name; }

const Case CASES[] = {
    {"Loading", "open_loading_window", "loading", "lumenvault-loading-screen-snapshot", LOADING_RECORD,
     "const local = document.querySelector('.lv-loading .lv-load-card[data-local=true] .lv-load-champion');"
     "return !!local && local.textContent === 'AHRI';",
     0, 0},
    {"Relics", "open_relic_window", "relics", "lumenvault-relic-context-v1", RELIC_RECORD,
     "const context = document.querySelector('.relic-window-context');"
     "return !!document.querySelector('.anvil-strip') && !!context && context.textContent.includes('Jinx');",
     2250, 1850},
    {"Skins", "open_skins_window", "skins", "lumenvault-skins-v1", SKINS_RECORD,
     "return document.querySelectorAll('.lv-skins-window .lv-skin-tile').length === 2;", 1300, 800},
};

// How many different colours a window's pixels hold.
std::size_t colour_count(const std::vector<std::uint32_t>& pixels) {
  return std::unordered_set<std::uint32_t>(pixels.begin(), pixels.end()).size();
}

class WindowViewsRun : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(testing_support::WEBDRIVER_PROGRAM)) << "scripts/setup installs webkit2gtk-driver";
    ASSERT_FALSE(display_.name().empty()) << "Xvfb did not start: " << display_.failures();
    ASSERT_TRUE(windows_.usable());
    // The game is loading: the client says the game is in progress, the game's port is still closed.
    client_ = fakes::FakeLeagueClient::start();
    ASSERT_NE(client_, nullptr);
    client_->set_phase("InProgress");
    client_->write_lockfile(home_.path() / "wine");
    // The lockfile is read only while a client process runs.
    client_process_ = fakes::StandInClientProcess::start(home_.path() / "client-process", {});
    ASSERT_NE(client_process_, nullptr);
    fakes::StandInGameOptions options;
    options.display = display_.name();
    options.width = 1920;
    options.height = 1080;
    options.take_focus = true;
    options.argv0 = fakes::GAME_AS_WINE_SHOWS_IT;
    game_ = fakes::StandInGame::start(options);
    ASSERT_NE(game_, nullptr);
    const auto environment =
        isolated_app_environment(home_.path(), display_.name(), {{"WINEPREFIX", (home_.path() / "wine").string()}});
    ASSERT_TRUE(session_.open(environment)) << session_.diagnostics();
    ASSERT_TRUE(eventually([&] { return script_says("return !!document.querySelector('.lv-shell');"); }, 90s))
        << session_.diagnostics();
  }

  bool script_says(const std::string& script, const Json& arguments = Json::array()) {
    const auto answer = session_.run_script(script, arguments);
    return answer && answer->is_boolean() && answer->get<bool>();
  }

  ScratchFolder home_;
  PrivateDisplay display_{"1920x1080x24"};
  TitledWindows windows_{display_.name()};
  std::unique_ptr<fakes::FakeLeagueClient> client_;
  std::unique_ptr<fakes::StandInClientProcess> client_process_;
  std::unique_ptr<fakes::StandInGame> game_;
  WebDriverSession session_;
};

TEST_P(WindowViewsRun, TheWindowOpensAndItsViewShowsTheStoredRecord) {
  const Case& test = GetParam();
  ASSERT_TRUE(script_says("localStorage.setItem(arguments[0], " + std::string(test.record) + "); return true;",
                          Json::array({test.key})))
      << session_.diagnostics();

  EXPECT_EQ(session_.invoke(test.command), "null");
  std::optional<TitledWindow> window;
  EXPECT_TRUE(eventually(
      [&] {
        window = windows_.with_role(test.role);
        return window && window->mapped;
      },
      60s))
      << test.role << (window ? " unmapped" : " missing");

  // The window's own page shows the record, then drops it when the main window removes it (the page
  // follows the shared storage). Each state is known by what the window shows, so no wait depends on
  // how fast the machine paints.
  if (test.colours_shown > 0 && window && window->mapped) {
    std::size_t colours = 0;
    const auto colours_now = [&] { return colours = colour_count(windows_.pixels(*window)); };
    ASSERT_TRUE(eventually([&] { return colours_now() >= test.colours_shown; }, 60s))
        << test.role << " never showed its record: " << colours << " colours";
    ASSERT_TRUE(script_says("localStorage.removeItem(arguments[0]); return true;", Json::array({test.key})));
    EXPECT_TRUE(eventually([&] { return colours_now() <= test.colours_dropped; }, 30s))
        << test.role << " did not follow its record: " << colours << " colours";
    ASSERT_TRUE(script_says("localStorage.setItem(arguments[0], " + std::string(test.record) + "); return true;",
                            Json::array({test.key})));
  }

  // The same view in the main window, from the same stored record.
  ASSERT_TRUE(
      script_says("location.href = new URL('index.html?view=' + arguments[0], location.href).href; return true;",
                  Json::array({test.role})))
      << session_.diagnostics();
  EXPECT_TRUE(eventually([&] { return script_says(test.shown); }, 60s))
      << session_.run_script("return location.href + ' ' + document.body.innerText;").value_or(Json()).dump();
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowViewsRun, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lv::app
