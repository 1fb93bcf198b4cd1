/*
 * Runs the window search against a scripted desktop, so that each rule can be arranged without a
 * real window system. The main table builds a fresh desktop for each row and compares the
 * rectangle found, or its absence, with the expected one. The other tests take the search apart:
 * which path is tried first, how an executable's name is matched, when class and title may stand
 * in for it, and how the result is written as JSON. Rows add their windows first and then name the
 * foreground one; a row that names none leaves the desktop without a foreground window.
 */
#include <gtest/gtest.h>

#include <functional>

#include "fakes/game/fake_desktop.h"
#include "game_window/game_window.h"

namespace lv::game_window {
namespace {

using fakes::FakeDesktop;
using fakes::FakeWindow;
using fakes::fake_game_window;

// The values only have to differ from each other: parent, owner and foreground refer to windows by
// them.
constexpr platform::NativeWindow GAME = 10;
constexpr platform::NativeWindow OTHER = 20;
constexpr platform::NativeWindow DIALOG = 30;

// Differs from the game in class, title and image alike, so a row can change a single trait and
// show that this alone does not make it the game.
FakeWindow other_application(platform::NativeWindow id = OTHER) {
  FakeWindow window;
  window.id = id;
  window.class_name = "Navigator";
  window.title = "Patch notes - Browser";
  window.image = "/usr/lib/browser/browser";
  return window;
}

// What a fake game window with default geometry should yield. The scale is the DPI divided by 96
// but never below 1: 144 gives 1.5, while 72 would give 0.75 and is held at 1.0.
GameWindowRect full_screen(bool foreground, double scale = 1.0) { return {0, 0, 1920, 1080, scale, foreground}; }

// An empty `expected` means that the search must report no game window, even if one is on the
// desktop.
struct PickCase {
  const char* name;
  std::function<void(FakeDesktop&)> arrange;
  std::optional<GameWindowRect> expected;
};

TEST(GameWindowPick, EdgeCases) {
  const std::vector<PickCase> cases = {
      {"game in front", [](FakeDesktop& d) { d.add(fake_game_window(GAME, 0, 0)); d.set_foreground(GAME); },
       full_screen(true)},
      {"client area placed on screen",
       [](FakeDesktop& d) {
         d.add(fake_game_window(GAME, 100, 50, 1280, 720));
         d.set_foreground(GAME);
       },
       GameWindowRect{100, 50, 1280, 720, 1.0, true}},
      {"a child of the game has the focus",
       [](FakeDesktop& d) {
         d.add(fake_game_window(GAME));
         // The child's own class, title and image belong to another program, so only the walk up
         // through its parent can lead to the game. The game still counts as being in front.
         FakeWindow child = other_application(DIALOG);
         child.parent = GAME;
         d.add(child);
         d.set_foreground(DIALOG);
       },
       full_screen(true)},
      {"a dialog owned by the game in front: the owner is tested first",
       [](FakeDesktop& d) {
         // The dialog carries the game's image and would pass as the game if judged by itself, but
         // at 400 x 200 it is too small to be usable. The full-screen answer shows that its owner
         // was taken instead.
         FakeWindow dialog = fake_game_window(DIALOG, 40, 40, 400, 200);
         dialog.class_name = "#32770";
         dialog.title = "Reconnect";
         dialog.owner = GAME;
         d.add(dialog);
         d.add(fake_game_window(GAME));
         d.set_foreground(DIALOG);
       },
       full_screen(true)},
      {"another application in front: found by title",
       [](FakeDesktop& d) {
         d.add(other_application());
         d.add(fake_game_window(GAME));
         d.set_foreground(OTHER);
       },
       full_screen(false)},
      {"no foreground window at all",
       [](FakeDesktop& d) { d.add(fake_game_window(GAME)); }, full_screen(false)},
      {"another title: found by the enumeration",
       [](FakeDesktop& d) {
         d.add(other_application());
         FakeWindow game = fake_game_window(GAME);
         // Without the "(TM) Client" part the lookup by title misses this window; its image is
         // still the game's, which is what the enumeration goes by.
         game.title = "League of Legends";
         d.add(game);
         d.set_foreground(OTHER);
       },
       full_screen(false)},
      {"the titled window belongs to another program: the enumeration finds the game",
       [](FakeDesktop& d) {
         // This window has the exact title but a browser's image, so the title lookup's hit has to
         // be rejected. The real game has an empty title and is not in front, which leaves the
         // enumeration as the only way to it.
         FakeWindow impostor = other_application();
         impostor.title = "League of Legends (TM) Client";
         d.add(impostor);
         FakeWindow game = fake_game_window(GAME);
         game.title = "";
         d.add(game);
       },
       full_screen(false)},
      {"process not openable, in front: class and title decide",
       [](FakeDesktop& d) {
         FakeWindow game = fake_game_window(GAME);
         // No image stands for a process that cannot be opened. The class is in lower case and the
         // title in capitals, so this row also needs both comparisons to ignore case.
         game.image.reset();
         game.class_name = "riotwindowclass";
         game.title = "LEAGUE OF LEGENDS (TM) CLIENT";
         d.add(game);
         d.set_foreground(GAME);
       },
       full_screen(true)},
      {"process not openable, behind another window: found by title",
       [](FakeDesktop& d) {
         d.add(other_application());
         FakeWindow game = fake_game_window(GAME);
         game.image.reset();
         d.add(game);
         d.set_foreground(OTHER);
       },
       full_screen(false)},
      {"process not openable and another title: not found",
       [](FakeDesktop& d) {
         FakeWindow game = fake_game_window(GAME);
         // Every path is closed here: nothing is in front, the title is not the one looked up, and
         // the enumeration has no image to compare.
         game.image.reset();
         game.title = "League of Legends";
         d.add(game);
       },
       std::nullopt},
      {"image too long for the query buffer: class and title decide",
       [](FakeDesktop& d) {
         FakeWindow game = fake_game_window(GAME);
         // The path comes to 3 + 1010 + 22 = 1035 characters. Class and title are left as the
         // game's, so they can identify the window without it.
         game.image = "C:\\" + std::string(1010, 'x') + "\\League of Legends.exe";
         d.add(game);
         d.set_foreground(GAME);
       },
       full_screen(true)},
      {"the image decides over class and title",
       [](FakeDesktop& d) {
         FakeWindow game = fake_game_window(GAME);
         // A readable image of another program settles the matter, although class and title are
         // the game's and the window is in front.
         game.image = "C:\\Tools\\Recorder.exe";
         d.add(game);
         d.set_foreground(GAME);
       },
       std::nullopt},
      {"client area 1280 x 359", [](FakeDesktop& d) { d.add(fake_game_window(GAME, 0, 0, 1280, 359)); d.set_foreground(GAME); },
       std::nullopt},
      {"client area 639 x 720", [](FakeDesktop& d) { d.add(fake_game_window(GAME, 0, 0, 639, 720)); d.set_foreground(GAME); },
       std::nullopt},
      {"client area 640 x 360",
       [](FakeDesktop& d) {
         // Both limits are inclusive: 640 x 360 is the smallest area accepted, and the two rows
         // above each miss it by one pixel, in height (359) and in width (639).
         d.add(fake_game_window(GAME, 0, 0, 640, 360));
         d.set_foreground(GAME);
       },
       GameWindowRect{0, 0, 640, 360, 1.0, true}},
      {"client area not readable",
       [](FakeDesktop& d) {
         FakeWindow game = fake_game_window(GAME);
         game.client.reset();
         d.add(game);
         d.set_foreground(GAME);
       },
       std::nullopt},
      {"minimised",
       [](FakeDesktop& d) {
         FakeWindow game = fake_game_window(GAME);
         game.minimised = true;
         d.add(game);
         d.set_foreground(GAME);
       },
       std::nullopt},
      {"hidden",
       [](FakeDesktop& d) {
         FakeWindow game = fake_game_window(GAME);
         game.visible = false;
         d.add(game);
       },
       std::nullopt},
      {"DPI 72", [](FakeDesktop& d) { FakeWindow g = fake_game_window(GAME); g.dpi = 72; d.add(g); d.set_foreground(GAME); },
       full_screen(true, 1.0)},
      {"DPI 96", [](FakeDesktop& d) { FakeWindow g = fake_game_window(GAME); g.dpi = 96; d.add(g); d.set_foreground(GAME); },
       full_screen(true, 1.0)},
      {"DPI 144", [](FakeDesktop& d) { FakeWindow g = fake_game_window(GAME); g.dpi = 144; d.add(g); d.set_foreground(GAME); },
       full_screen(true, 1.5)},
      {"owners in a cycle",
       [](FakeDesktop& d) {
         // The dialog's owner is the other window, whose owner is the dialog again. The walk along
         // the owners has to end without an answer, after which the game is still found behind
         // them, hence not in the foreground.
         FakeWindow dialog = other_application(DIALOG);
         dialog.owner = OTHER;
         FakeWindow other = other_application(OTHER);
         other.owner = DIALOG;
         d.add(dialog);
         d.add(other);
         d.add(fake_game_window(GAME));
         d.set_foreground(DIALOG);
       },
       full_screen(false)},
      {"no windows", [](FakeDesktop&) {}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new desktop for each row keeps windows and foreground from leaking into the next.
    FakeDesktop desktop;
    c.arrange(desktop);
    EXPECT_EQ(find_game_window_rect(desktop), c.expected);
  }
}

TEST(GameWindowPick, CheapPathsComeFirst) {
  FakeDesktop in_front;
  in_front.add(fake_game_window(GAME));
  in_front.set_foreground(GAME);
  ASSERT_TRUE(find_game_window_rect(in_front));
  // A hit on the foreground window has to end the search before all windows are listed, which is
  // the costly step.
  EXPECT_EQ(in_front.enumerations(), 0);

  // The enumeration knows only the executable's name.
  FakeDesktop unopenable;
  FakeWindow game = fake_game_window(GAME);
  game.image.reset();
  // Class and title are still the game's, which is enough for the other paths when there is no
  // image, but not for this one.
  unopenable.add(game);
  EXPECT_EQ(find_game_window_by_enumeration(unopenable), std::nullopt);
}

// Only the part after the last separator counts, be it a slash or a backslash, and it must match
// as a whole, ignoring case. A folder named like the executable, a longer name ending in it and a
// further extension are therefore all refused.
TEST(GameWindowPick, ExecutableNames) {
  const std::vector<std::pair<const char*, bool>> cases = {
      {"C:\\Riot Games\\League of Legends\\Game\\League of Legends.exe", true},
      {"C:\\Riot Games\\League of Legends\\Game\\LEAGUE OF LEGENDS.EXE", true},
      {"C:\\Riot Games\\League of Legends\\Game\\League of Legends.exe.bak", false},
      {"/home/player/Games/League of Legends.exe", true},
      {"C:/Riot Games/Game\\League of Legends.exe", true},
      {"C:\\Riot Games\\League of Legends.exe\\launcher.exe", false},
      {"League of Legends.exe", true},
      {"My League of Legends.exe", false},
      {"", false},
  };
  for (const auto& [path, expected] : cases) EXPECT_EQ(is_game_exe_name(path), expected) << path;
}

// Without an image both class and title must match; one of the two is not enough. With an image
// only its file name counts, so the last check passes with class and title empty.
TEST(GameWindowPick, ClassAndTitleOnlyWithoutAnImage) {
  EXPECT_TRUE(is_game_process_window(std::nullopt, "RIOTWINDOWCLASS", "league of legends (tm) client"));
  EXPECT_FALSE(is_game_process_window(std::nullopt, "RiotWindowClass", "League of Legends"));
  EXPECT_FALSE(is_game_process_window(std::nullopt, "OtherClass", "League of Legends (TM) Client"));
  EXPECT_FALSE(is_game_process_window(std::string("C:\\Other.exe"), "RiotWindowClass", "League of Legends (TM) Client"));
  EXPECT_TRUE(is_game_process_window(std::string("D:\\League of Legends.exe"), "", ""));
}

// The comparison is on the exact text, so it also fixes the order of the keys and the decimal form
// of whole numbers, as in 100.0.
TEST(GameWindowPick, JsonForm) {
  EXPECT_EQ(game_window_rect_json(std::nullopt).dump(), "null");
  EXPECT_EQ(game_window_rect_json(GameWindowRect{100, 50, 1280, 720, 1.5, true}).dump(),
            R"({"x":100.0,"y":50.0,"width":1280.0,"height":720.0,"scale":1.5,"foreground":true})");
}

}  // namespace
}  // namespace lv::game_window
