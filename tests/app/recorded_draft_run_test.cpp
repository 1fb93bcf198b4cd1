// Champion selects the real client recorded, replayed by the runnable fake client into the real
// program: a ranked draft step by step (bans only in the actions, trades on offer, the player on the
// red side), a blind pick whose enemies stay hidden and a custom game with one player a side. Each
// reaches the final stage once the player's pick is locked in the finalization.
#include <algorithm>
#include <string>

#include "app/draft_room_run.h"

namespace lv::app {
namespace {
using namespace std::chrono_literals;
using Json = nlohmann::json;
using testing_support::eventually;

constexpr const char* RUNE_PAGES = "/lol-perks/v1/pages";
constexpr const char* ITEM_SETS = "/lol-item-sets/v1/";

// The preference that pushes the final loadout by itself, stored before the page reloads.
const char* const AUTO_PUSH_SCRIPT = R"(
  localStorage.setItem("lumenvault-user-prefs", JSON.stringify({ autoPushLoadout: true }));
  window.lvBeforeReload = true;
  location.reload();
  return true;
)";

class RecordedDraftRun : public DraftRoomRunBase {
 protected:
  // Shows the recorded session `name` (a file of web/test/fixtures/recorded) in queue `queue`.
  static Json recorded(const std::string& name, int queue) {
    return {{"phase", "ChampSelect"}, {"recordedSession", name}, {"queueId", queue}};
  }

  void show(const std::string& name, int queue) { write_control(recorded(name, queue)); }

  // Writes of the loadout push: rune pages made or replaced, and item sets put.
  std::size_t loadout_writes() const {
    const auto all = requests();
    return std::count_if(all.begin(), all.end(), [](const ClientRequest& request) {
      const bool runes = request.target.starts_with(RUNE_PAGES) && (request.method == "POST" || request.method == "PUT");
      const bool items = request.target.starts_with(ITEM_SETS) && request.method == "PUT";
      return runes || items;
    });
  }

  std::string text_of(const std::string& script) {
    const auto found = run_script(script);
    return found && found->is_string() ? found->get<std::string>() : std::string();
  }

  // The champions of the portraits under `selector`, joined with ",".
  std::string portraits(const std::string& selector) {
    return text_of("return [...document.querySelectorAll(" + Json(selector + " [data-portrait]").dump() +
                   ")].map((portrait) => portrait.dataset.portrait).join(',');");
  }

  std::string selected() {
    return text_of("const room = document.querySelector('[data-testid=draft-room]'); return room ? "
                   "room.dataset.selected : '';");
  }

  // Turns the loadout push on and waits for the page to come back.
  bool reload_with_auto_push() {
    if (!run_script(AUTO_PUSH_SCRIPT)) return false;
    return eventually(
        [&] {
          const auto fresh = run_script("return !window.lvBeforeReload;");
          return fresh && fresh->is_boolean() && fresh->get<bool>();
        },
        90s);
  }
};

TEST_F(RecordedDraftRun, TheRankedDraftStepByStepFromThePlanningToTheFinalStage) {
  start_client(recorded("cs_ranked_step1", 420));
  ASSERT_TRUE(driver_.open(environment_)) << diagnostics();
  // The planning of a draft with ban actions is the ban stage.
  ASSERT_TRUE(eventually([&] { return stage() == "ban"; }, 90s)) << diagnostics();
  // The bans show as the team-mates lock them, read from the actions alone.
  show("cs_ranked_step4", 420);
  ASSERT_TRUE(eventually([&] { return portraits(".ban-live-strip") == "khazix,xerath"; }, 30s))
      << portraits(".ban-live-strip") << "\n"
      << diagnostics();
  // The reveal: every ban is in and picks begin; the player's own pick comes later.
  show("cs_ranked_step5", 420);
  ASSERT_TRUE(eventually([&] { return stage() == "pick"; }, 30s)) << diagnostics();
  // The player (cell 7, support, on the red side) has locked Leona, three picks are still open.
  show("cs_ranked_step6", 420);
  ASSERT_TRUE(eventually([&] { return selected() == "leona"; }, 30s)) << diagnostics();
  EXPECT_EQ(stage(), "pick");
  show("cs_ranked_step7", 420);
  const auto progress = [&] {
    return text_of("const shown = document.querySelector('[data-testid=pick-waiting] span');"
                   "return shown ? shown.textContent : '';");
  };
  ASSERT_TRUE(eventually([&] { return progress() == "9/10"; }, 30s)) << progress() << "\n" << diagnostics();
  // The finalization, the trades on offer: the final stage, the player seated as the support.
  show("cs_ranked_step8", 420);
  ASSERT_TRUE(eventually([&] { return stage() == "final"; }, 30s)) << diagnostics();
  EXPECT_EQ(text_of("return document.querySelector('.draft-final-side.is-ally li[data-lane=Support]').textContent;"),
            "Leona");
  EXPECT_EQ(portraits(".draft-final-strip .draft-bans"),
            "yone,khazix,xerath,master-yi,fizz,ekko,lux,pantheon,master-yi,lucian");
  EXPECT_EQ(count_in_page("[data-testid=final-layout] .draft-note[role=status]"), 0);
}

TEST_F(RecordedDraftRun, TheBlindPickReachesTheFinalStageAndPushesTheLoadoutOnce) {
  start_client(recorded("cs_blind_step1", 430));
  ASSERT_TRUE(driver_.open(environment_)) << diagnostics();
  ASSERT_TRUE(eventually([&] { return stage() == "pick"; }, 90s)) << diagnostics();
  ASSERT_TRUE(reload_with_auto_push()) << diagnostics();
  ASSERT_TRUE(eventually([&] { return stage() == "pick"; }, 90s)) << diagnostics();
  // Yasuo locked, the finalization running, no enemy ever shown.
  show("cs_blind_step2", 430);
  ASSERT_TRUE(eventually([&] { return stage() == "final"; }, 30s)) << diagnostics();
  EXPECT_EQ(selected(), "yasuo");
  ASSERT_TRUE(eventually([&] { return count_in_page("[data-testid=lock-summary]") == 1; }, 60s)) << diagnostics();
  // The push writes the rune page and the item sets once.
  ASSERT_TRUE(eventually([&] { return loadout_writes() == 2; }, 90s)) << diagnostics();
  // The same lobby read again pushes nothing more.
  show("cs_blind_step3", 430);
  const std::size_t asked = requests().size();
  ASSERT_TRUE(eventually([&] { return requests().size() >= asked + 8; }, 60s)) << diagnostics();
  EXPECT_EQ(loadout_writes(), 2u) << diagnostics();
  EXPECT_EQ(stage(), "final");
}

TEST_F(RecordedDraftRun, TheOneAgainstOneCustomGameReachesTheFinalStage) {
  start_client(recorded("cs_custom_1v1", 0));
  ASSERT_TRUE(driver_.open(environment_)) << diagnostics();
  ASSERT_TRUE(eventually([&] { return stage() == "final"; }, 90s)) << diagnostics();
  EXPECT_EQ(selected(), "kayn");
  // The hidden enemy pick is not an open one: no pick is missing in the finalization.
  EXPECT_EQ(count_in_page("[data-testid=final-layout] .draft-note[role=status]"), 0);
}

}  // namespace
}  // namespace lv::app
