// The shipped champion, item and skill-order tables, and the lookups over them.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "hud/figures/hud_lists.h"
#include "hud/hud_names.h"
#include "hud/panels/content_keys.h"
#include "hud/tables/champion_tables.h"
#include "hud/tables/embedded_tables.h"
#include "hud/tables/item_value.h"
#include "hud/tables/skill_order.h"
#include "live/champion_keys.h"

namespace lv::hud {
namespace {

// A file that can't be opened reads as an empty string, not an error. Callers notice through their
// row counts or because the JSON parse throws.
std::string read_text(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The web's champion catalogue rows: static-data id and display name.
std::vector<std::pair<std::string, std::string>> catalogue_rows() {
  const std::string text = read_text(LV_WEB_CHAMPION_TABLE);
  // Only rows laid out as a line break, two spaces, then the bracket with id, name and number are
  // found. A row formatted in another way is skipped silently, which is why the caller checks the
  // count.
  const std::regex row(R"re(\n  \["([A-Za-z]+)", "([^"]+)", \d+,)re");
  std::vector<std::pair<std::string, std::string>> rows;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), row); match != std::sregex_iterator(); ++match)
    rows.emplace_back((*match)[1], (*match)[2]);
  return rows;
}

// The web's built-in item ids.
std::vector<std::string> baked_item_ids() {
  const std::string text = read_text(LV_WEB_BAKED_ITEMS);
  // The cut keeps ids of the later legendary list out. If that name is absent, find gives npos and
  // substr keeps the whole text.
  const std::string names = text.substr(0, text.find("BAKED_LEGENDARY_ITEMS"));
  const std::regex row(R"re(\n  "(\d+)": ")re");
  std::vector<std::string> ids;
  for (auto match = std::sregex_iterator(names.begin(), names.end(), row); match != std::sregex_iterator(); ++match)
    ids.push_back((*match)[1]);
  return ids;
}

// The cast to unsigned char matters: std::tolower is undefined for negative values, which bytes of
// accented letters can be where char is signed.
std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The alias members that are not just a key in lower case. There are 37, which with the 173
// lower-case keys make the table's 210, so a new spelling in the data needs a row here and a new
// total below.
const std::map<std::string, std::string> ALTERNATIVE_SPELLINGS = {
    {"aurelion-sol", "AurelionSol"}, {"aurelion sol", "AurelionSol"}, {"bardo", "Bard"},
    {"bel'veth", "Belveth"},
    {"cho'gath", "Chogath"},         {"dr-mundo", "DrMundo"},         {"dr. mundo", "DrMundo"},
    {"dr.mundo", "DrMundo"},         {"jarvan-iv", "JarvanIV"},       {"jarvan iv", "JarvanIV"},
    {"kai'sa", "Kaisa"},             {"kha'zix", "Khazix"},           {"kog-maw", "KogMaw"},
    {"kog'maw", "KogMaw"},           {"k'sante", "KSante"},           {"lee-sin", "LeeSin"},
    {"lee sin", "LeeSin"},           {"master-yi", "MasterYi"},       {"master yi", "MasterYi"},
    {"miss-fortune", "MissFortune"}, {"miss fortune", "MissFortune"}, {"monkey-king", "MonkeyKing"},
    {"wukong", "MonkeyKing"},        {"nunu & willump", "Nunu"},      {"nunu&willump", "Nunu"},
    {"nunu e willump", "Nunu"},
    {"rek-sai", "RekSai"},           {"rek'sai", "RekSai"},           {"renata glasc", "Renata"},
    {"renataglasc", "Renata"},       {"tahm-kench", "TahmKench"},     {"tahm kench", "TahmKench"},
    {"twisted-fate", "TwistedFate"}, {"twisted fate", "TwistedFate"}, {"vel'koz", "Velkoz"},
    {"xin-zhao", "XinZhao"},         {"xin zhao", "XinZhao"},
};

// Splits both texts into one-letter strings, so "QWE" becomes "Q", "W", "E". An empty text leaves
// its list empty.
Order order_of(const char* p, const char* f) {
  Order order;
  for (const char* c = p; *c != '\0'; ++c) order.p.emplace_back(1, *c);
  for (const char* c = f; *c != '\0'; ++c) order.f.emplace_back(1, *c);
  return order;
}

TEST(ChampionTables, AliasesCoverTheCatalogueAndTheAlternativeSpellings) {
  const AliasTable& aliases = CHAMPION_ALIASES();
  ASSERT_EQ(aliases.size(), 210u);
  std::set<std::string> keys;
  for (const auto& [member, key] : aliases) keys.insert(key);
  EXPECT_EQ(keys.size(), 173u);
  // Each key must be reachable through its own lower-case form; the members left over are compared
  // with the spellings above.
  for (const std::string& key : keys) EXPECT_EQ(aliases.count(lower(key)), 1u) << key;

  std::map<std::string, std::string> alternatives;
  for (const auto& [member, key] : aliases) {
    if (member != lower(key)) alternatives.emplace(member, key);
  }
  // Whole maps are compared, so a spelling missing from the data fails as surely as an extra one
  // or one leading to the wrong key.
  EXPECT_EQ(alternatives, ALTERNATIVE_SPELLINGS);

  const auto rows = catalogue_rows();
  ASSERT_EQ(rows.size(), 173u);
  for (const auto& [id, name] : rows) {
    // The id is looked up with its exact case, whereas the display name on the next check goes
    // through the resolver's own normalising.
    EXPECT_TRUE(keys.contains(id)) << id;
    EXPECT_EQ(resolve_champion_key(name), id) << name;
  }
}

TEST(ChampionTables, SkillOrdersHaveTheAliasMembersAndWellFormedOrders) {
  const SkillOrderTable& orders = SKILL_ORDERS();
  ASSERT_EQ(orders.size(), 210u);
  for (const auto& [member, order] : orders) {
    // With 210 members in both tables, finding each one among the aliases means that the two
    // tables have the same members.
    ASSERT_TRUE(CHAMPION_ALIASES().contains(member)) << member;
    // Sorting a copy lets the letters come in any order while a repeated or missing one still
    // fails: Q, Q, W is not E, Q, W.
    std::vector<std::string> maxed = order.p;
    std::sort(maxed.begin(), maxed.end());
    EXPECT_EQ(maxed, (std::vector<std::string>{"E", "Q", "W"})) << member;
    // This has to stop the test on a wrong size, because the index 5 and the range up to begin() +
    // 5 below would run past a shorter list.
    ASSERT_EQ(order.f.size(), 6u) << member;
    EXPECT_EQ(order.f[5], "R") << member;
    // The set drops repeats, so Q, W, Q, E, Q passes as E, Q, W, while five points that leave one
    // of the three out, or hold an R, fail.
    const std::set<std::string> first_five(order.f.begin(), order.f.begin() + 5);
    EXPECT_EQ(first_five, (std::set<std::string>{"E", "Q", "W"})) << member;
  }
  // Each spelling has its own row in the table, so a change to a champion's order must be made in
  // all of its rows. A missing row makes at() throw, which fails the test too.
  for (const auto& [alternative, key] : ALTERNATIVE_SPELLINGS)
    EXPECT_EQ(orders.at(alternative), orders.at(lower(key))) << alternative;
}

// Rows whose orders are fixed, written out here rather than read back from the data file, so that a
// wrong row fails.
TEST(ChampionTables, SkillOrdersHoldTheKnownExamples) {
  const std::pair<const char*, Order> known[] = {
      {"aatrox", order_of("QWE", "QWQEQR")},
      {"ahri", order_of("QEW", "QEQWQR")},
      {"ashe", order_of("WQE", "WQWEWR")},
      {"bard", order_of("WEQ", "WEWQWR")},
  };
  for (const auto& [member, order] : known) EXPECT_EQ(SKILL_ORDERS().at(member), order) << member;
  // Only the second list is compared here; the empty first text is a filler that order_of needs.
  EXPECT_EQ(SKILL_ORDERS().at("belveth").f, order_of("", "QWQEQR").f);
}

TEST(ChampionTables, ItemCostsPriceEveryBuiltInItem) {
  const ItemCostTable& costs = ITEM_GOLD_COSTS();
  for (const auto& [id, cost] : costs) {
    // Ids are four to six digits without a leading zero: "1001" fits, "999" and "0999" don't.
    // regex_match tests the whole string, so no anchors are needed.
    EXPECT_TRUE(std::regex_match(id, std::regex("[1-9][0-9]{3,5}"))) << id;
    EXPECT_LE(cost, 9000u) << id;
  }
  const auto baked = baked_item_ids();
  // Without a lower bound, a pattern that no longer finds anything would leave the loop below with
  // nothing to check, and it would pass.
  ASSERT_GT(baked.size(), 200u);
  for (const std::string& id : baked) EXPECT_TRUE(costs.contains(id)) << id;

  // The items at 0 must be present in the table: at() throws for a missing id, so a free item is
  // kept apart from an unpriced one.
  const std::pair<const char*, std::uint64_t> named[] = {
      {"1001", 300},  {"1004", 200},  {"1011", 900},  {"1038", 1300}, {"1055", 450}, {"2003", 50},
      {"3006", 1100}, {"3031", 3500}, {"6672", 3000}, {"3340", 0},    {"3363", 0},   {"3364", 0},
  };
  for (const auto& [id, cost] : named) EXPECT_EQ(costs.at(id), cost) << id;
}

TEST(ChampionTables, TextsThatDoNotParseGiveEmptyTables) {
  // Empty, cut off, wrong top-level type, trailing comma and two documents in a row: each must
  // give an empty table and not throw.
  for (const char* text : {"", "{", "[]", "null", R"({"a":"A",})", "{} {}"}) {
    EXPECT_TRUE(parse_champion_aliases(text).empty()) << text;
    EXPECT_TRUE(parse_item_gold_costs(text).empty()) << text;
    EXPECT_TRUE(parse_skill_orders(text).empty()) << text;
  }
  // One member of the wrong type spoils the whole table.
  EXPECT_TRUE(parse_champion_aliases(R"({"ahri":"Ahri","zed":7})").empty());
  // Costs are whole and not negative, so -1 and 200.5 each cost the table its good row for 1001 as
  // well.
  EXPECT_TRUE(parse_item_gold_costs(R"({"1001":300,"1004":-1})").empty());
  EXPECT_TRUE(parse_item_gold_costs(R"({"1001":300,"1004":200.5})").empty());
  // Both lists are required: here "f" is absent, and in the next text a number stands among the
  // letters.
  EXPECT_TRUE(parse_skill_orders(R"({"ahri":{"p":["Q","E","W"]}})").empty());
  EXPECT_TRUE(parse_skill_orders(R"({"ahri":{"p":["Q",1,"W"],"f":[]}})").empty());
  // Shows that a sound row does parse, so the empty results above come from the spoiled member and
  // not from the row for 1001.
  EXPECT_EQ(parse_item_gold_costs(R"({"1001":300})").at("1001"), 300u);
  // The embedded texts are the ones shipped.
  EXPECT_EQ(parse_champion_aliases(embedded_champion_aliases_json()), CHAMPION_ALIASES());
}

TEST(ChampionTables, ResolveChampionKey) {
  // Case is ignored, and blanks around the name are dropped, the no-break space included. The
  // match is on the whole name: "Ahri the Fox" finds nothing although it begins with a known one.
  const std::pair<const char*, std::optional<std::string_view>> cases[] = {
      {"Kai'Sa", "Kaisa"},
      {"Dr. Mundo", "DrMundo"},
      {"Nunu & Willump", "Nunu"},
      {"Wukong", "MonkeyKing"},
      {"  Lee Sin \t", "LeeSin"},
      {"Lee  Sin", "LeeSin"},  // misses "lee  sin", found without blanks
      {"Bel'Veth", "Belveth"},
      {"bel'veth", "Belveth"},
      {"BELVETH", "Belveth"},
      {"Renata Glasc", "Renata"},
      {"RenataGlasc", "Renata"},
      {"Aurelion Sol", "AurelionSol"},
      {"\u00a0Ahri\u00a0", "Ahri"},
      {"Ahri the Fox", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
  };
  for (const auto& [name, key] : cases) EXPECT_EQ(resolve_champion_key(name), key) << '"' << name << '"';
  // These two stop the test on null because the comparison after them dereferences both results.
  ASSERT_NE(find_skill_order("Wukong"), nullptr);
  ASSERT_NE(find_skill_order("monkey-king"), nullptr);
  // Values are compared, not addresses, since "wukong" and "monkey-king" are separate rows holding
  // equal orders.
  EXPECT_EQ(*find_skill_order("Wukong"), *find_skill_order("monkey-king"));
  EXPECT_EQ(find_skill_order("Nobody"), nullptr);
}

// Data the game and its client really gave: every champion of the Brazilian static data is known
// by its key and by its Portuguese name, and so is every champion of the recorded live answers.
TEST(ChampionTables, RecordedChampionsResolve) {
  const auto static_data = nlohmann::json::parse(read_text(LV_RECORDED_DIR "/static-pt_BR-15.12.1/champion.json"));
  // This recording has 170 champions against the table's 173, so it is checked in one direction:
  // what it holds must be known, not the reverse.
  ASSERT_EQ(static_data["data"].size(), 170u);
  for (const auto& [id, champion] : static_data["data"].items()) {
    // A key must resolve to itself, so a name that is already a key can go through the resolver
    // again unchanged.
    EXPECT_EQ(resolve_champion_key(id), id);
    EXPECT_EQ(resolve_champion_key(champion["name"].get<std::string>()), id) << champion["name"];
    EXPECT_NE(find_skill_order(id), nullptr) << id;
  }
  const char* samples[] = {"c4ldas_allgamedata", "mws_practice_00", "mws_practice_01", "mws_practice_02",
                           "mws_practice_03",    "mws_ranked_00",   "mws_spectate_ranked_00"};
  for (const char* sample : samples) {
    const auto document = nlohmann::json::parse(read_text(std::string(LV_RECORDED_DIR "/live/") + sample + ".json"));
    // An empty player list would make the loop below pass without testing anything.
    ASSERT_FALSE(document["allPlayers"].empty()) << sample;
    for (const auto& player : document["allPlayers"]) {
      const std::string raw = player["rawChampionName"];
      const auto key = live::key_of_raw_champion_name(raw);
      // The key is dereferenced right after, so a raw name that gives none has to end the test
      // here.
      ASSERT_TRUE(key.has_value()) << raw;
      EXPECT_EQ(resolve_champion_key(*key), *key) << sample;
      EXPECT_NE(find_skill_order(*key), nullptr) << *key;
    }
  }
}

TEST(SkillOrder, FullPlans) {
  const auto plan_text = [](const char* member) {
    std::string text;
    for (const std::string& letter : skill_plan(SKILL_ORDERS().at(member))) text += letter;
    return text;
  };
  // One letter per level. The plan opens with the row's own six, QEQWQR. Q has rank 4 at level 7,
  // but its fifth rank needs level 9, so level 8 goes to E; R comes at 6, 11 and 16, and W gets
  // what is left.
  EXPECT_EQ(plan_text("ahri"), "QEQWQRQEQEREEWWRWW");
  EXPECT_EQ(plan_text("aatrox"), "QWQEQRQWQWRWWEEREE");
  // Without a max order the plan still fills eighteen points.
  EXPECT_EQ(skill_plan(order_of("", "QWEQQR")).size(), 18u);
}

TEST(SkillOrder, NextSkillToLevel) {
  struct Case {
    const char* champion;
    AbilityRanks ranks;
    std::int64_t level;
    std::optional<std::string> expected;
  };
  // For Ahri at level 6 with five points spent, the sixth letter of the plan is R. With all six
  // spent the plan's next letter is Q, but a fourth rank needs level 7, so E is the answer.
  // "Nobody" at level 4 shows the same limit without a plan: E has the highest rank, 2, but its
  // third needs level 5, so Q is given.
  const Case cases[] = {
      {"Bel'Veth", {0, 0, 0, 0}, 1, "Q"},
      {"Ahri", {3, 1, 1, 0}, 6, "R"},
      {"Ahri", {3, 1, 1, 1}, 6, "E"},
      {"Aatrox", {1, 0, 0, 0}, 2, "W"},
      {"Aatrox", {5, 5, 5, 3}, 18, std::nullopt},  // every ability at its cap
      {"Nobody", {1, 1, 0, 0}, 3, "Q"},            // no order: highest rank that can level, Q first
      {"Nobody", {0, 0, 0, 0}, 6, "R"},
      {"Nobody", {1, 0, 2, 0}, 4, "Q"},
      {"Nobody", {3, 3, 3, 0}, 5, std::nullopt},
      {"Ahri", {2, 1, 1, 0}, 0, "E"},              // level 0 with four points tests as level 4
      {"Ahri", {-3, 0, 0, 0}, 1, "Q"},             // negative ranks count as 0
  };
  for (const Case& c : cases) {
    EXPECT_EQ(next_skill_to_level(c.champion, c.ranks, c.level), c.expected)
        << c.champion << " level " << c.level << " ranks " << c.ranks.q << c.ranks.w << c.ranks.e << c.ranks.r;
    // The panel's builder must give the same answer for the same input, including no value when
    // nothing can be levelled.
    EXPECT_EQ(build_skill_panel(c.champion, c.ranks, c.level), c.expected);
  }
}

TEST(SkillOrder, SkillCanLevel) {
  struct Case {
    const char* letter;
    AbilityRanks ranks;
    std::int64_t level;
    bool expected;
  };
  // Rank n of Q, W or E needs level 2n - 1 and stops at 5: with one rank in Q, the second is
  // refused at level 2 and allowed at 3. R needs 6, 11 and 16 and stops at 3. Letters match in
  // either case, and anything but one of these four is refused. The extreme levels must not upset
  // the arithmetic.
  const Case cases[] = {
      {"Q", {0, 0, 0, 0}, 1, true},  {"q", {1, 0, 0, 0}, 2, false}, {"Q", {1, 0, 0, 0}, 3, true},
      {"W", {0, 4, 0, 0}, 9, true},  {"W", {0, 5, 0, 0}, 18, false}, {"E", {0, 0, -2, 0}, 1, true},
      {"R", {0, 0, 0, 0}, 5, false}, {"R", {0, 0, 0, 0}, 6, true},  {"R", {0, 0, 0, 1}, 10, false},
      {"r", {0, 0, 0, 1}, 11, true}, {"R", {0, 0, 0, 2}, 16, true}, {"R", {0, 0, 0, 3}, 18, false},
      {"QW", {0, 0, 0, 0}, 1, false}, {"", {0, 0, 0, 0}, 1, false}, {"X", {0, 0, 0, 0}, 1, false},
      {"Q", {0, 0, 0, 0}, 0, false}, {"Q", {0, 0, 0, 0}, INT64_MAX, true}, {"R", {0, 0, 0, 0}, INT64_MIN, false},
  };
  for (const Case& c : cases) EXPECT_EQ(skill_can_level(c.letter, c.ranks, c.level), c.expected) << c.letter << c.level;
}

TEST(ItemValue, SumsPricedInventoriesOnly) {
  // One id without a price leaves the whole sum without a value, so 1001 with 999999 is not 300.
  // An empty inventory is worth 0, repeated items count each time, and a negative id must not be
  // read as its positive twin.
  const std::pair<std::vector<std::int64_t>, std::optional<std::uint64_t>> cases[] = {
      {{1001, 1004}, 500},
      {{1001, 999999}, std::nullopt},
      {{}, 0},
      {{3340}, 0},  // priced at 0: a hit, not a miss
      {{3340, 3340, 1055}, 450},
      {{-1001}, std::nullopt},
  };
  for (const auto& [ids, value] : cases) EXPECT_EQ(items_gold_value(ids), value) << ids.size();
}

TEST(HudLists, FilterAndMapInOrder) {
  std::vector<live::ObjectiveEvent> events = {
      {"dragon", "Fire", "ally", 1}, {"baron", {}, "ally", 2}, {"DRAGON", "Water", "enemy", 3}, {"dragons", {}, {}, 4}};
  std::vector<double> times;
  // The list holds pointers into events, so that vector must outlive it and stay unchanged. The
  // times 1 and 3 tell which events were picked: case is ignored, but "dragons" is another kind.
  for (const live::ObjectiveEvent* event : dragon_events(events)) times.push_back(event->game_time);
  EXPECT_EQ(times, (std::vector<double>{1, 3}));

  // Sized up front because the loop stores addresses of its elements; growing the vector
  // afterwards could move them and leave the pointers dangling.
  std::vector<live::LivePlayer> players(5);
  const char* positions[] = {" top ", "NONE", "", "Utility", "jungle"};
  const char* teams[] = {"ORDER", "order", "CHAOS", "Order", "BLUE"};
  const char* champions[] = {"Ahri", "Kai'Sa", "Zed", "Nobody", "Lux"};
  std::vector<const live::LivePlayer*> pointers;
  for (std::size_t i = 0; i < players.size(); ++i) {
    players[i].position = positions[i];
    players[i].team = teams[i];
    players[i].champion = champions[i];
    players[i].champion_key = live::champion_key_of(std::nullopt, champions[i]);
    pointers.push_back(&players[i]);
  }
  // Blank positions and "NONE" are dropped; the rest are trimmed, put in upper case and kept in
  // the players' order.
  EXPECT_EQ(player_positions(pointers), (std::vector<std::string>{"TOP", "UTILITY", "JUNGLE"}));
  // "Nobody" is on the ORDER side but resolves to no champion, so it is left out.
  EXPECT_EQ(team_champion_keys(players, true), (std::vector<std::string>{"Ahri", "Kaisa"}));
  // The other side is whatever isn't ORDER, which is how "BLUE" ends up next to CHAOS.
  EXPECT_EQ(team_champion_keys(players, false), (std::vector<std::string>{"Zed", "Lux"}));

  std::vector<std::string> keys = {"Ahri", "Zed", "Ahri", "Lux"};
  // Edits the list in place: both entries of "Ahri" go, the order of the others stays, and a name
  // that isn't in the list does no harm.
  remove_listed(keys, {"Ahri", "Garen"});
  EXPECT_EQ(keys, (std::vector<std::string>{"Zed", "Lux"}));
}

TEST(ContentKeys, ChangeWithEveryDrawnPart) {
  const ObjectiveTimerRow row{612.7, "dragon", "DRAKE", "1:05", false, false, true, ObjectiveKind::Dragon};
  // One copy for each field, each changed in just that field, so a field left out of the key shows
  // up as an equal pair. A new drawn field needs its own copy here.
  std::vector<ObjectiveTimerRow> changed(8, row);
  changed[0].spawn_at = 613.2;
  changed[1].icon = "dragon_ocean";
  changed[2].label = "DRAKE2";
  changed[3].text = "1:04";
  changed[4].due = true;
  changed[5].enemy = true;
  changed[6].banner = false;
  changed[7].kind = ObjectiveKind::Baron;
  for (const ObjectiveTimerRow& other : changed) EXPECT_NE(timer_row_key(other), timer_row_key(row));
  ObjectiveTimerRow same_second = row;
  // The key holds whole seconds, rounded down: 612.1 and 612.7 both count as 612, while 613.2
  // above doesn't. Rounding to the nearest would part the first two.
  same_second.spawn_at = 612.1;
  EXPECT_EQ(timer_row_key(same_second), timer_row_key(row));

  const BuffTimer buff{"BARON", {"Ahri", "Zed"}, 97.6, 5, false};
  std::vector<BuffTimer> buffs(4, buff);
  buffs[0].label = "ELDER";
  buffs[1].holders = {"Ahri"};
  // Remaining time follows the same rule: 97.6 and 97.1 share 97, and 96.9 falls to 96.
  buffs[2].remaining = 96.9;
  buffs[3].peak_holders = 4;
  for (const BuffTimer& other : buffs) EXPECT_NE(row_key_lines({other}), row_key_lines({buff}));
  BuffTimer same_second_buff = buff;
  same_second_buff.remaining = 97.1;
  EXPECT_EQ(row_key_lines({same_second_buff}), row_key_lines({buff}));
  EXPECT_EQ(objective_kind_name(ObjectiveKind::Camps), "Camps");

  const NextBenchRowKey next{"Infinity Edge", 3031, "Crit \"core\"", true, BuildSource::Client};
  // The exact text is fixed, so field order, spacing and the escaped quotes all count, not just
  // whether two keys differ.
  EXPECT_EQ(next_bench_row_key_text(next),
            R"(NextBenchRowKey { id: 3031, name: "Infinity Edge", path_label: "Crit \"core\"", adapted: true, )"
            R"(source: Some(Client) })");
  // Five fields but six copies, because the source is tried both with another value and with none.
  // The name that gains a trailing space shows that keys are not trimmed.
  std::vector<NextBenchRowKey> other_steps(6, next);
  other_steps[0].id = 3032;
  other_steps[1].name = "Infinity Edge ";
  other_steps[2].path_label = "Crit";
  other_steps[3].adapted = false;
  other_steps[4].source = BuildSource::Lumenvault;
  other_steps[5].source.reset();
  for (const NextBenchRowKey& other : other_steps) EXPECT_NE(next_bench_row_key_text(other), next_bench_row_key_text(next));

  const std::vector<NativeHudRelicRow> relics = {{"Anvil", false, true}, {"Augment", true, false}};
  EXPECT_EQ(relic_key_lines(relics).size(), 2u);
  // Three copies of the whole list, each with one field of one row changed; a flag must be set to
  // the opposite of its starting value or the copy would equal the original.
  std::vector<NativeHudRelicRow> other_relics[] = {relics, relics, relics};
  other_relics[0][0].label = "Anvil2";
  other_relics[1][0].augment = true;
  other_relics[2][1].picked = true;
  for (const auto& other : other_relics) EXPECT_NE(relic_key_lines(other), relic_key_lines(relics));
}

}  // namespace
}  // namespace lv::hud
