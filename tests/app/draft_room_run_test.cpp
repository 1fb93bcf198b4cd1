// The draft room from end to end: the real program follows a scripted ranked draft of the runnable
// fake client (a separate process that logs every request it answers), and WebDriver drives the
// main window's draft page through the ban, the pick hover and the loadout import. The draft
// window then opens beside it and follows the same lobby with its own poll.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/draft_room_run.h"
#include "app/titled_windows.h"

namespace lv::app {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Json = nlohmann::json;
using testing_support::eventually;
using testing_support::TitledWindows;

constexpr const char* SESSION = "/lol-champ-select/v1/session";
constexpr const char* BAN_ACTION = "/lol-champ-select/v1/session/actions/1";
constexpr const char* PICK_ACTION = "/lol-champ-select/v1/session/actions/13";
constexpr const char* MY_SELECTION = "/lol-champ-select/v1/session/my-selection";
// How long the client takes to answer a session read: long enough to see two reads overlap, and
// later longer than the draft window's pause between rounds (within the program's request time-out).
constexpr int SESSION_DELAY_MS = 400;
constexpr int SLOW_SESSION_DELAY_MS = 1200;

// Session reads in flight at once, at most, among `requests`.
int most_reads_in_flight(const std::vector<ClientRequest>& requests) {
  std::vector<std::pair<long long, int>> edges;
  for (const auto& request : requests) {
    if (!is(request, "GET", SESSION)) continue;
    edges.emplace_back(request.received, 1);
    edges.emplace_back(request.answered, -1);
  }
  // An answer and the next read at the same millisecond do not overlap.
  std::sort(edges.begin(), edges.end());
  int now = 0;
  int most = 0;
  for (const auto& [at, change] : edges) most = std::max(most, now += change);
  return most;
}

class DraftRoomRun : public DraftRoomRunBase {
 protected:
  void SetUp() override { start_client(control_of("ban", SESSION_DELAY_MS)); }

  static Json control_of(const std::string& step, int session_delay_ms) {
    return {{"phase", "ChampSelect"}, {"champSelectStep", step}, {"sessionDelayMs", session_delay_ms}};
  }

  // Moves the fake client's draft to `step`.
  void control(const std::string& step, int session_delay_ms = SESSION_DELAY_MS) {
    write_control(control_of(step, session_delay_ms));
  }
};

TEST_F(DraftRoomRun, BansHoversAndImportsAgainstTheClientAndTheDraftWindowFollows) {
  ASSERT_TRUE(driver_.open(environment_)) << diagnostics();
  ASSERT_TRUE(eventually([&] { return stage() == "ban"; }, 90s)) << diagnostics();
  // Several rounds of the poll before anything is clicked: each read waits for the last answer.
  ASSERT_TRUE(eventually([&] { return count("GET", SESSION) >= 4; }, 60s)) << diagnostics();
  const auto polled = requests();
  EXPECT_EQ(most_reads_in_flight(polled), 1) << describe(polled);

  // One click previews the ban, then locks it; the client moves on to the player's pick.
  ASSERT_TRUE(eventually([&] { return click("[data-testid=ban-panel] button.ban-action[data-champion]"); }, 30s))
      << diagnostics();
  ASSERT_TRUE(eventually([&] { return count("POST", std::string(BAN_ACTION) + "/complete") == 1; }, 30s))
      << diagnostics();
  ASSERT_TRUE(eventually([&] { return stage() == "pick"; }, 30s)) << diagnostics();

  ASSERT_TRUE(eventually([&] { return click("[data-testid=draft-room] .draft-hover-button"); }, 30s)) << diagnostics();
  ASSERT_TRUE(eventually([&] { return count("PATCH", PICK_ACTION) == 1; }, 30s)) << diagnostics();

  // Every pick is in: the final stage imports runes, items and spells in one go.
  control("final");
  ASSERT_TRUE(eventually([&] { return stage() == "final"; }, 30s)) << diagnostics();
  const std::size_t before_import = requests().size();
  ASSERT_TRUE(eventually([&] { return click("[data-testid=loadout-runes] .draft-import-button"); }, 30s))
      << diagnostics();
  ASSERT_TRUE(eventually([&] { return count_in_page("[data-testid=import-checklist] li[data-done=true]") == 3; }, 60s))
      << diagnostics();

  const auto log = requests();
  const auto position = [&](auto matches, std::size_t from = 0) -> std::size_t {
    const auto found = std::find_if(log.begin() + static_cast<std::ptrdiff_t>(from), log.end(), matches);
    return static_cast<std::size_t>(found - log.begin());
  };
  // The ban: the preview, then exactly one lock of the same action.
  const std::size_t ban_preview = position([](const auto& r) { return is(r, "PATCH", BAN_ACTION); });
  const std::size_t ban_lock =
      position([](const auto& r) { return is(r, "POST", std::string(BAN_ACTION) + "/complete"); });
  EXPECT_LT(ban_preview, ban_lock) << describe(log);
  EXPECT_EQ(count("POST", std::string(BAN_ACTION) + "/complete"), 1u);
  // The pick is only hovered, never locked.
  EXPECT_EQ(count("POST", std::string(PICK_ACTION) + "/complete"), 0u) << describe(log);
  EXPECT_NE(log[position([](const auto& r) { return is(r, "PATCH", PICK_ACTION); })].body.find("championId"),
            std::string::npos);
  // The import: the rune page, the item sets read and written back, then the spells.
  const std::size_t runes = position(
      [](const auto& r) {
        return r.target.starts_with("/lol-perks/v1/pages") && (r.method == "POST" || r.method == "PUT");
      },
      before_import);
  const auto item_sets = [](const char* method) {
    return [method](const auto& r) { return r.method == method && r.target.starts_with("/lol-item-sets/v1/"); };
  };
  const std::size_t sets_read = position(item_sets("GET"), runes);
  const std::size_t sets_written = position(item_sets("PUT"), sets_read);
  const std::size_t spells = position([](const auto& r) { return is(r, "PATCH", MY_SELECTION); }, sets_written);
  ASSERT_LT(spells, log.size()) << describe(log);
  EXPECT_NE(log[runes].body.find("Lumenvault \xC2\xB7 "), std::string::npos) << log[runes].body;
  EXPECT_NE(log[spells].body.find("spell1Id"), std::string::npos) << log[spells].body;

  // The draft window opens on the same lobby. Once the main window leaves the frame (and with it
  // its own poll), every session read is the draft window's: a chain, even when each answer takes
  // longer than the pause between two rounds.
  ASSERT_TRUE(run_script("window.__LUMENVAULT__.invoke('open_draft_window', {}); return true;")) << diagnostics();
  TitledWindows windows(display_.name());
  ASSERT_TRUE(windows.usable());
  ASSERT_TRUE(eventually(
      [&] {
        const auto window = windows.with_role("draft");
        return window && window->mapped;
      },
      30s));
  control("final", SLOW_SESSION_DELAY_MS);
  ASSERT_TRUE(run_script("location.search = '?view=meta'; return true;")) << diagnostics();
  ASSERT_TRUE(eventually(
      [&] {
        const auto view =
            run_script("const view = document.querySelector('.lv-view'); return view ? view.dataset.view : '';");
        return view && *view == "meta";
      },
      30s))
      << diagnostics();
  // A read the frame started before it left may still be answered.
  const std::size_t frame_gone = requests().size() + 1;
  const auto window_reads = [&] {
    const auto all = requests();
    return std::vector<ClientRequest>(all.begin() + static_cast<std::ptrdiff_t>(std::min(frame_gone, all.size())),
                                      all.end());
  };
  ASSERT_TRUE(eventually(
      [&] {
        const auto reads = window_reads();
        return std::count_if(reads.begin(), reads.end(), [](const auto& r) { return is(r, "GET", SESSION); }) >= 4;
      },
      60s))
      << diagnostics();
  const auto reads = window_reads();
  EXPECT_EQ(most_reads_in_flight(reads), 1) << describe(reads);
  // Nothing in the draft window locks or imports on its own.
  EXPECT_EQ(count("POST", std::string(BAN_ACTION) + "/complete"), 1u);
  EXPECT_EQ(count("PATCH", MY_SELECTION), 1u);
}

}  // namespace
}  // namespace lv::app
