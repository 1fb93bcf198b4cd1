// The icon cache through its drawing-pass calls, with the real loader thread, files in a private
// data folder and the fake CDN and mirror over TLS.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>

#include "fakes/cdn/png_fixtures.h"
#include "hud/icons/icon_download.h"
#include "hud/icons/icon_files.h"
#include "icon_test_support.h"

namespace lv::hud {
namespace {

using fakes::FakeIconSources;
using fakes::PngColour;
using fakes::ScriptedReply;

// Common steps for the cache tests. An ensure call only starts the loader thread, loader_idle
// waits for it to finish, and cached_icon then gives the icon or null. A test that looks at the
// cache or the files before the loader is idle would race with it.
class IconCacheTest : public testing::IconSourcesTest {
 protected:
  static std::string item_path(long id) { return FakeIconSources::cdn_image_path(VERSION, "item", std::to_string(id)); }
  void serve_item(long id, std::string png) { sources_->serve(Source::cdn, item_path(id), FakeIconSources::png(png)); }
  // One ensure call and the loader it starts, to its end.
  SharedIcon load_item(long id) {
    ensure_item_icon(VERSION, id);
    // The wait also makes calls in a row work, because a request made while the loader is busy is
    // dropped.
    EXPECT_TRUE(loader_idle());
    return cached_icon(VERSION, "item~" + std::to_string(id));
  }
  // Tells a failed icon from an unknown one: cached_icon gives null for both, but a failed load
  // leaves an entry. It reads the map directly, so unlike cached_icon it does not count as drawing
  // the icon.
  bool entry_present(const std::string& icon_key) {
    auto cache = ICON_CACHE().lock();
    return cache && (*cache)->entries.contains(std::string(VERSION) + "/" + icon_key);
  }
  std::filesystem::path file(const std::string& name) const { return version_folder() / name; }
  // 1024 x 1024 RGBA, 4 MiB of pixels: sixteen fill the cache. Made once per shade.
  static const std::string& largest_icon(std::uint8_t shade) {
    static std::map<std::uint8_t, std::string> made;
    // operator[] adds an empty string for a new shade, which marks it as not made yet. The
    // returned reference stays valid when more shades are added, since std::map does not move its
    // elements.
    auto& png = made[shade];
    if (png.empty()) png = fakes::solid_rgba_png(1024, 1024, shade, 0, 0, 255);
    return png;
  }
};

// An empty version, an empty name or an id below one must be turned away before the loader is
// started, so the busy flag is checked right after the calls.
TEST_F(IconCacheTest, NothingIsAskedForAnEmptyVersionOrAnItemIdBelowOne) {
  ensure_item_icon("", 1036);
  ensure_champion_icon("", "Jinx");
  ensure_objective_icon("", "grub");
  ensure_champion_ability_icons("", "Jinx");
  ensure_champion_icon(VERSION, "");
  ensure_objective_icon(VERSION, "");
  ensure_champion_ability_icons(VERSION, "");
  ensure_item_icon(VERSION, 0);
  ensure_item_icon(VERSION, -3031);
  EXPECT_FALSE(ICON_LOADER_BUSY.load());
  EXPECT_TRUE(loader_idle());
  EXPECT_EQ(sources_->png_requests(), 0u);
  EXPECT_FALSE(cached_icon("", "item~1036"));
}

TEST_F(IconCacheTest, EachKindComesFromItsSourceAndLandsInTheVersionFolder) {
  const auto item = load_item(1036);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->width, 64u);
  ensure_champion_icon(VERSION, "Jinx");
  ASSERT_TRUE(loader_idle());
  ensure_objective_icon(VERSION, "dragon_elder");
  ASSERT_TRUE(loader_idle());
  const auto portrait = cached_icon(VERSION, "champ~Jinx");
  ASSERT_TRUE(portrait);
  EXPECT_EQ(portrait->width, 120u);
  // Four bytes per pixel: 120 x 120 x 4 = 57600.
  EXPECT_EQ(portrait->view().rgba.size(), 120u * 120u * 4u);
  EXPECT_TRUE(cached_icon(VERSION, "obj~dragon_elder"));
  EXPECT_EQ(sources_->requests(Source::mirror, FakeIconSources::objective_icon_path("dragon_elder")), 1u);
  for (const char* name : {"item_1036.png", "champ_Jinx.png", "obj_dragon_elder.png"}) {
    EXPECT_TRUE(std::filesystem::is_regular_file(file(name))) << name;
  }
  // The file holds the downloaded PNG byte for byte, not a new encoding of the pixels.
  EXPECT_EQ(testing::read_whole(file("champ_Jinx.png")), fakes::solid_rgba_png(120, 120, 200, 60, 140, 255));
  // A temporary file left over from writing would show up here by its different extension.
  for (const auto& entry : std::filesystem::directory_iterator(version_folder())) {
    EXPECT_EQ(entry.path().extension(), ".png") << entry.path();
  }
}

// The failed entry stays in the cache and stops later calls: the second one does not even start
// the loader, and the source has still seen one request.
TEST_F(IconCacheTest, AMissingIconIsAskedOncePerProcess) {
  EXPECT_FALSE(load_item(9999));
  EXPECT_TRUE(entry_present("item~9999"));
  ensure_item_icon(VERSION, 9999);
  EXPECT_FALSE(ICON_LOADER_BUSY.load());
  EXPECT_TRUE(loader_idle());
  EXPECT_EQ(sources_->requests(Source::cdn, item_path(9999)), 1u);
  EXPECT_FALSE(std::filesystem::exists(file("item_9999.png")));
}

TEST_F(IconCacheTest, ASecondMissInTheSameFrameIsDroppedAndAskedAgainLater) {
  // The reply is held back for 300 ms so that the loader is still busy when the second icon is
  // asked for.
  sources_->serve(Source::cdn, item_path(1036),
                  ScriptedReply{ScriptedReply::Kind::respond,
                                200,
                                fakes::solid_rgba_png(4, 4, 9, 9, 9, 255),
                                "image/png",
                                {},
                                std::chrono::milliseconds(300)});
  ensure_item_icon(VERSION, 1036);
  ensure_item_icon(VERSION, 3031);
  ASSERT_TRUE(loader_idle());
  EXPECT_TRUE(cached_icon(VERSION, "item~1036"));
  // A dropped request leaves no entry. If it did, the icon would look like a failed one and would
  // not be asked for again.
  EXPECT_FALSE(entry_present("item~3031"));
  EXPECT_EQ(sources_->requests(Source::cdn, item_path(3031)), 0u);
  EXPECT_TRUE(load_item(3031));
}

// A refused image leaves a failed entry and no file, so a later run does not meet it on disk.
TEST_F(IconCacheTest, OnlyRgbAndRgbaPngsWithinTheCapsBecomeIcons) {
  const struct {
    const char* name;
    std::string body;
  } refused[] = {
      {"palette", fakes::encode_png({2, 2, PngColour::palette, 8, {0, 1, 1, 0}})},
      {"grey", fakes::encode_png({2, 2, PngColour::grey, 8, {1, 2, 3, 4}})},
      {"truncated", fakes::truncated_png()},
      {"4096 x 4096", fakes::solid_rgba_png(4096, 4096, 0, 0, 0, 0)},
      {"body over 4 MiB", std::string(ICON_BODY_LIMIT_BYTES + 10, '\x89')},
  };
  long id = 7000;
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    // Each case gets a new id, since the failed entry of the case before would keep the loader
    // from asking.
    serve_item(++id, c.body);
    EXPECT_FALSE(load_item(id));
    EXPECT_TRUE(entry_present("item~" + std::to_string(id)));
    EXPECT_FALSE(std::filesystem::exists(file("item_" + std::to_string(id) + ".png")));
  }
  serve_item(7100, fakes::encode_png({2, 1, PngColour::rgb, 8, {1, 2, 3, 4, 5, 6}}));
  const auto rgb = load_item(7100);
  ASSERT_TRUE(rgb);
  // RGB gains an opaque alpha, so each three bytes become four, the last one 255.
  EXPECT_EQ(rgb->pixels, (std::vector<std::uint8_t>{1, 2, 3, 255, 4, 5, 6, 255}));
  serve_item(7101, fakes::encode_png({1, 1, PngColour::rgba, 16, {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0}}));
  const auto deep = load_item(7101);
  ASSERT_TRUE(deep);
  // Of each 16-bit channel only the high byte is kept: 0x1234 becomes 0x12 and 0xDEF0 becomes
  // 0xDE.
  EXPECT_EQ(deep->pixels, (std::vector<std::uint8_t>{0x12, 0x56, 0x9A, 0xDE}));
}

TEST_F(IconCacheTest, AGarbageFileIsReplacedByTheDownload) {
  std::filesystem::create_directories(version_folder());
  // The unnamed stream closes at the end of the statement, so the text is on disk before the
  // loader looks for the file.
  std::ofstream(file("item_1036.png")) << "garbage";
  const auto icon = load_item(1036);
  ASSERT_TRUE(icon);
  // 220 is the red value of the item image the fake source serves, so the pixels come from the
  // download.
  EXPECT_EQ(icon->pixels[0], 220);
  EXPECT_EQ(sources_->requests(Source::cdn, item_path(1036)), 1u);
  EXPECT_EQ(testing::read_whole(file("item_1036.png")), fakes::solid_rgba_png(64, 64, 220, 180, 60, 255));
}

TEST_F(IconCacheTest, AFailedRenameLeavesNoTemporaryFileAndStillGivesTheIcon) {
  // A folder in the final file's place makes the rename fail.
  std::filesystem::create_directories(file("champ_Jinx.png"));
  ensure_champion_icon(VERSION, "Jinx");
  ASSERT_TRUE(loader_idle());
  // The pixels go into the cache even though the file could not be put in place, so a disk problem
  // does not cost the player the icon in this run.
  EXPECT_TRUE(cached_icon(VERSION, "champ~Jinx"));
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(version_folder()))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"champ_Jinx.png"});
}

// Icon files are the player's: 0600, whatever the process's file mode mask.
TEST_F(IconCacheTest, IconFilesAreReadableByTheirOwnerAlone) {
  // With this mask a file made with the usual 0666 would end up as 0644, so 0600 has to come from
  // the writing code. The mask belongs to the whole process and so applies to the loader thread
  // too; it is put back only once that thread is done.
  const mode_t previous = ::umask(022);
  ensure_champion_icon(VERSION, "Jinx");
  ASSERT_TRUE(loader_idle());
  ::umask(previous);
  struct stat status {};
  ASSERT_EQ(::stat(file("champ_Jinx.png").c_str(), &status), 0);
  // st_mode also holds the file type, which the mask 0777 removes.
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(IconCacheTest, ChampionModeLoadsTheFourAbilitiesAndThePortraitThenStopsLooking) {
  ensure_champion_ability_icons(VERSION, "Jinx");
  ASSERT_TRUE(loader_idle());
  const auto keys = champion_spell_icon_keys("Jinx");
  ASSERT_TRUE(keys);
  // The order is Q, W, E, R, as in the champion's document.
  EXPECT_EQ(*keys, (SpellIconKeys{"JinxQ", "JinxW", "JinxE", "JinxR"}));
  for (const auto& key : *keys) {
    EXPECT_TRUE(cached_icon(VERSION, key)) << key;
    EXPECT_TRUE(std::filesystem::is_regular_file(file(key + ".png"))) << key;
  }
  EXPECT_TRUE(cached_icon(VERSION, "champ~Jinx"));

  // The first call after the load finds all five and remembers the champion.
  ensure_champion_ability_icons(VERSION, "Jinx");
  EXPECT_FALSE(ICON_LOADER_BUSY.load());
  {
    auto complete = CHAMPION_ICONS_COMPLETE().lock();
    // Two things can be missing here, the lock and the remembered champion, and both must be there
    // before the name is read. The block ends the lock before the next ensure call.
    ASSERT_TRUE(complete && **complete);
    EXPECT_EQ((**complete)->champion, "Jinx");
  }
  // From then on the cache is not looked at: an entry removed behind its back goes unnoticed.
  if (auto cache = ICON_CACHE().lock()) (*cache)->entries.erase(std::string(VERSION) + "/JinxQ");
  ensure_champion_ability_icons(VERSION, "Jinx");
  EXPECT_FALSE(ICON_LOADER_BUSY.load());
  // One request for the document across all three calls: the second found everything in the cache
  // and the third did not look.
  EXPECT_EQ(sources_->requests(Source::cdn, FakeIconSources::champion_document_path(VERSION, "Jinx")), 1u);

  // Another champion is looked at afresh.
  sources_->serve(Source::cdn, FakeIconSources::champion_document_path(VERSION, "Lux"),
                  FakeIconSources::json(
                      FakeIconSources::champion_document({"Lux"}, {"LuxQ.png", "LuxW.png", "LuxE.png", "LuxR.png"})));
  ensure_champion_ability_icons(VERSION, "Lux");
  ASSERT_TRUE(loader_idle());
  // Only Lux's document was added, not her images. The keys are therefore known and the entries
  // exist, but they are failed ones without an icon.
  EXPECT_TRUE(champion_spell_icon_keys("Lux"));
  EXPECT_TRUE(entry_present("LuxQ"));
  EXPECT_FALSE(cached_icon(VERSION, "LuxQ"));
}

// The four abilities are taken together or not at all. With one spell short, the portrait is not
// loaded either and no image is asked for.
TEST_F(IconCacheTest, AChampionDocumentWithThreeSpellsStoresNothing) {
  sources_->serve(
      Source::cdn, FakeIconSources::champion_document_path(VERSION, "Jinx"),
      FakeIconSources::json(FakeIconSources::champion_document({"Jinx"}, {"JinxQ.png", "JinxW.png", "JinxE.png"})));
  ensure_champion_ability_icons(VERSION, "Jinx");
  ASSERT_TRUE(loader_idle());
  EXPECT_FALSE(champion_spell_icon_keys("Jinx"));
  EXPECT_FALSE(entry_present("champ~Jinx"));
  EXPECT_EQ(sources_->png_requests(), 0u);
  // Nothing is remembered, so the next call tries again.
  ensure_champion_ability_icons(VERSION, "Jinx");
  ASSERT_TRUE(loader_idle());
  // Unlike a missing image, a document that cannot be used leaves no mark, so the second call asks
  // for it again.
  EXPECT_EQ(sources_->requests(Source::cdn, FakeIconSources::champion_document_path(VERSION, "Jinx")), 2u);
}

TEST_F(IconCacheTest, ASecondRunReadsTheFilesInsteadOfTheNetwork) {
  ensure_champion_ability_icons(VERSION, "Jinx");
  ASSERT_TRUE(loader_idle());
  EXPECT_TRUE(load_item(3031));
  const std::size_t downloaded = sources_->png_requests();
  // Four abilities, the portrait and item 3031.
  EXPECT_EQ(downloaded, 6u);

  // Clears what is in memory but leaves the version folder alone, so the files from the first half
  // are what the loader finds.
  testing::reset_icon_state();  // what a new process starts with
  ensure_champion_ability_icons(VERSION, "Jinx");
  ASSERT_TRUE(loader_idle());
  const auto again = load_item(3031);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->pixels[0], 220);
  for (const auto& key : FakeIconSources::champion_spell_keys()) EXPECT_TRUE(cached_icon(VERSION, key)) << key;
  EXPECT_TRUE(cached_icon(VERSION, "champ~Jinx"));
  // Only image requests are compared; this says nothing about the champion's document.
  EXPECT_EQ(sources_->png_requests(), downloaded);
}

TEST_F(IconCacheTest, PixelsStayUnderTheCapByDroppingTheLeastRecentlyDrawn) {
  constexpr std::size_t ICON_BYTES = std::size_t{1024} * 1024 * 4;
  constexpr long COUNT = ICON_CACHE_BYTE_CAP / ICON_BYTES;  // exactly fills the cap
  // Icons 1 and 2 have their own red value, 1 and 2, so the checks below can tell them apart; the
  // others share shade 0. Two more are served than the cache can hold.
  for (long id = 1; id <= COUNT + 2; ++id) serve_item(id, largest_icon(id <= 2 ? static_cast<std::uint8_t>(id) : 0));
  serve_item(99, fakes::encode_png({2, 2, PngColour::grey, 8, {}}));
  EXPECT_FALSE(load_item(99));  // a failed entry, which eviction never drops
  // Loading in rising order makes icon 1 the oldest, then icon 2, and so on.
  for (long id = 1; id <= COUNT; ++id) ASSERT_TRUE(load_item(id)) << id;
  EXPECT_EQ(icon_cache_bytes(), ICON_CACHE_BYTE_CAP);

  // Drawing icon 1 makes icon 2 the least recently drawn: the next two stores drop 2 and 3.
  SharedIcon held = cached_icon(VERSION, "item~1");
  ASSERT_TRUE(load_item(COUNT + 1));
  ASSERT_TRUE(load_item(COUNT + 2));
  EXPECT_EQ(icon_cache_bytes(), ICON_CACHE_BYTE_CAP);
  EXPECT_TRUE(cached_icon(VERSION, "item~1"));
  // Checked through entry_present, which shows that the entry itself is gone and not merely empty.
  EXPECT_FALSE(entry_present("item~2"));
  EXPECT_FALSE(entry_present("item~3"));
  EXPECT_TRUE(cached_icon(VERSION, "item~4"));
  EXPECT_TRUE(entry_present("item~99"));

  // An evicted icon reads as absent and comes back from its file, not the network.
  const auto reloaded = load_item(2);
  ASSERT_TRUE(reloaded);
  EXPECT_EQ(reloaded->pixels[0], 2);
  // Still the single request from the first load, so the icon came back from its file.
  EXPECT_EQ(sources_->requests(Source::cdn, item_path(2)), 1u);
  EXPECT_LE(icon_cache_bytes(), ICON_CACHE_BYTE_CAP);
  // An icon a drawing pass still holds stays usable after its eviction.
  EXPECT_EQ(held->pixels[0], 1);
}

// The five small icons of the champion are the oldest entries. The items alone fill the cap
// exactly, so by the last one the small icons have all had to go.
TEST_F(IconCacheTest, AnEvictedAbilityIconIsLookedForAgain) {
  ensure_champion_ability_icons(VERSION, "Jinx");
  ASSERT_TRUE(loader_idle());
  ensure_champion_ability_icons(VERSION, "Jinx");  // now complete
  constexpr std::size_t ICON_BYTES = std::size_t{1024} * 1024 * 4;
  for (long id = 1; id <= static_cast<long>(ICON_CACHE_BYTE_CAP / ICON_BYTES); ++id) {
    serve_item(id, largest_icon(0));
    ASSERT_TRUE(load_item(id));
  }
  EXPECT_FALSE(entry_present("JinxQ"));
  // This call works only if eviction also undid the mark that the champion is complete. With the
  // mark still set, it would return without looking, as it does for an entry erased directly from
  // the map.
  ensure_champion_ability_icons(VERSION, "Jinx");
  ASSERT_TRUE(loader_idle());
  EXPECT_TRUE(entry_present("JinxQ"));
  // The second load took the icon from disk.
  EXPECT_EQ(sources_->requests(Source::cdn, FakeIconSources::cdn_image_path(VERSION, "spell", "JinxQ")), 1u);
}

TEST(IconFiles, NamesAndPlainPathParts) {
  EXPECT_EQ(icon_file_name("champ~Jinx"), "champ_Jinx.png");
  EXPECT_EQ(icon_file_name("item~3031"), "item_3031.png");
  EXPECT_EQ(icon_file_name("obj~dragon_elder"), "obj_dragon_elder.png");
  EXPECT_EQ(icon_file_name("JinxQ"), "JinxQ.png");
  // Every tilde is replaced, not just the one after a known prefix.
  EXPECT_EQ(icon_file_name("Xchamp~Yitem~Z"), "Xchamp_Yitem_Z.png");
  // Dots are fine inside a name; only the whole names "." and ".." are refused, because they stand
  // for folders.
  for (const char* plain : {"16.17.1", "champ~Jinx", "a..b", "..."})
    EXPECT_TRUE(is_plain_file_name_part(plain)) << plain;
  // Held as std::string so that the zero byte in the last name is kept; a C string would end there
  // and leave the harmless "a".
  for (const std::string& bad : std::vector<std::string>{"", ".", "..", "a/b", "a\\b", "C:x", std::string("a\0b", 3)}) {
    EXPECT_FALSE(is_plain_file_name_part(bad)) << bad;
  }
}

// The key comes from an image name in the champion's document, so it can hold path separators. The
// icon is still cached under that key in memory, but the check on file names keeps it off the
// disk.
TEST_F(IconCacheTest, AKeyThatIsNoPlainFileNameIsDownloadedButNeverWritten) {
  // In the request the slashes of the name are escaped as %2F, so they stay part of one path
  // segment.
  sources_->serve(Source::cdn, "/cdn/16.17.1/img/spell/..%2F..%2Fescape.png",
                  FakeIconSources::png(fakes::solid_rgba_png(2, 2, 1, 1, 1, 255)));
  sources_->serve(
      Source::cdn, FakeIconSources::champion_document_path(VERSION, "Odd"),
      FakeIconSources::json(FakeIconSources::champion_document({"Odd"}, {"../../escape.png", "W", "E", "R"})));
  ensure_champion_ability_icons(VERSION, "Odd");
  ASSERT_TRUE(loader_idle());
  EXPECT_TRUE(cached_icon(VERSION, "../../escape"));
  EXPECT_FALSE(std::filesystem::exists(folder_.data_folder() / "escape.png"));
  // The place where the file would land if the key were simply joined to the version folder.
  EXPECT_FALSE(std::filesystem::exists(version_folder() / ".." / ".." / "escape.png"));
}

}  // namespace
}  // namespace lv::hud
