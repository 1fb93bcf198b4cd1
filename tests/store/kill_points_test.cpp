// The store under writers killed at random moments: each kill point of a kind of write picks one
// of the file calls it makes (a write call is cut at a random byte), SIGKILLs the writer child
// there, and a fresh child reads the archive back. Seeded, so a failing point can be run again.
// LV_KILL_POINTS (default 100, shared among the kinds) and LV_KILL_POINT_SEED (default 1) choose
// the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "store/crash_child.h"
#include "store/store_test_support.h"

namespace lv::store::testing {
namespace {

using Files = std::map<std::string, std::optional<std::string>>;

const std::string MATCHES = "matches-v1.ndjson";
const std::string STATE = "state-v1.json";
const std::string ADVICE = "advice-v1.ndjson";
const std::string LP = "lp-v1.ndjson";
const std::string EXPORT = "export-v1.json";

// One record line; multi-byte characters so that cuts land inside them too.
std::string record(const std::string& id, int version = 1) {
  return Json{{"id", id}, {"v", version}, {"text", "é€ " + std::string(static_cast<std::size_t>(40 + id.size() * 7), 'x')}}
             .dump() +
         "\n";
}
std::string records(const std::vector<std::string>& ids) {
  std::string text;
  for (const auto& id : ids) text += record(id);
  return text;
}
Json step(const std::string& command, Json args, const std::string& ack) {
  return Json{{"command", command}, {"args", std::move(args)}, {"ack", ack}};
}

// What one kind of write starts from, what it does, and what must hold after a kill.
struct Scenario {
  std::string name;
  Files before;
  std::vector<std::string> options;  // planted faults besides the kill
  Json steps;
  // Every file's allowed whole texts (none: absent), given the acknowledged steps; a file not
  // named here is checked record by record only.
  std::function<std::map<std::string, std::vector<std::optional<std::string>>>(const std::set<std::string>& acked)>
      allowed;
  // Records that must be visible, given the acknowledged steps: file → lines.
  std::function<std::map<std::string, std::vector<std::string>>(const std::set<std::string>& acked)> required;
};

const std::string BASE = records({"B-1", "B-2", "B-3"});
const std::string LATER_EXPORT = "{\"export\":9}";

// A later write after a kind's own step, so that a kill can land after its acknowledgement and
// the acknowledged state is checked; after a clear the writer first takes a fresh ticket.
void add_later_write(Scenario& s, bool fresh_ticket) {
  if (fresh_ticket) s.steps.push_back(step("archive_begin", Json::object(), "begin"));
  s.steps.push_back(step("archive_write", {{"name", EXPORT}, {"text", LATER_EXPORT}}, "later"));
  auto own = std::move(s.allowed);
  s.allowed = [own](const std::set<std::string>& acked) {
    auto allowed = own(acked);
    auto& texts = allowed[EXPORT];
    if (acked.count("later")) texts = {LATER_EXPORT};
    else if (texts.empty()) texts = {std::nullopt, LATER_EXPORT};
    else texts.push_back(LATER_EXPORT);
    return allowed;
  };
}

std::vector<Scenario> scenarios() {
  std::vector<Scenario> all;

  // Appends to the match file and both ledgers, in turn.
  {
    Scenario s{"append", {{MATCHES, BASE}, {ADVICE, record("D-0")}}, {}, Json::array(), {}, {}};
    const std::vector<std::pair<std::string, std::string>> appends = {
        {MATCHES, "A-1"}, {ADVICE, "D-1"}, {LP, "L-1"}, {MATCHES, "A-2"}, {ADVICE, "D-2"}, {LP, "L-2"}};
    for (const auto& [file, id] : appends) s.steps.push_back(step("archive_append", {{"name", file}, {"text", record(id)}}, id));
    s.allowed = [](const auto&) { return std::map<std::string, std::vector<std::optional<std::string>>>{}; };
    s.required = [appends](const std::set<std::string>& acked) {
      std::map<std::string, std::vector<std::string>> must = {{MATCHES, {record("B-1"), record("B-2"), record("B-3")}},
                                                              {ADVICE, {record("D-0")}}};
      for (const auto& [file, id] : appends)
        if (acked.count(id)) must[file].push_back(record(id));
      return must;
    };
    all.push_back(std::move(s));
  }

  // A transaction of the match file and the state, committed or (a rename fails) rolled back.
  for (const bool roll_back : {false, true}) {
    const std::string matches_new = BASE + records({"T-1", "T-2", "T-3"});
    Scenario s{roll_back ? "rollback" : "commit",
               {{MATCHES, BASE}, {STATE, "{\"rev\":0}"}},
               roll_back ? std::vector<std::string>{"--fault", "rename:2:eio"} : std::vector<std::string>{},
               Json::array({step("archive_transaction",
                                 {{"writes", Json::array({Json{{"name", MATCHES}, {"text", matches_new}},
                                                          Json{{"name", STATE}, {"text", "{\"rev\":1}"}}})}},
                                 "commit")}),
               {},
               {}};
    s.allowed = [matches_new](const std::set<std::string>& acked) {
      // A failed commit answered: every file is back as it was.
      if (acked.count("commit failed"))
        return std::map<std::string, std::vector<std::optional<std::string>>>{{MATCHES, {BASE}}, {STATE, {"{\"rev\":0}"}}};
      if (acked.count("commit"))
        return std::map<std::string, std::vector<std::optional<std::string>>>{{MATCHES, {matches_new}},
                                                                              {STATE, {"{\"rev\":1}"}}};
      return std::map<std::string, std::vector<std::optional<std::string>>>{
          {MATCHES, {BASE, matches_new}}, {STATE, {"{\"rev\":0}", "{\"rev\":1}"}}};
    };
    s.required = [](const auto&) {
      return std::map<std::string, std::vector<std::string>>{{MATCHES, {record("B-1"), record("B-2"), record("B-3")}}};
    };
    add_later_write(s, false);
    all.push_back(std::move(s));
  }

  // Compaction: the match file rewritten with one line per match, the torn tail dropped.
  {
    const std::string old_text = record("B-1") + record("B-2") + record("B-1", 2) + record("B-3") + "{\"id\":\"B-4\",\"v\":1,\"te";
    const std::string new_text = record("B-2") + record("B-1", 2) + record("B-3");
    Scenario s{"compaction", {{MATCHES, old_text}}, {},
               Json::array({step("archive_write", {{"name", MATCHES}, {"text", new_text}}, "compact")}), {}, {}};
    s.allowed = [old_text, new_text](const std::set<std::string>& acked) {
      if (acked.count("compact"))
        return std::map<std::string, std::vector<std::optional<std::string>>>{{MATCHES, {new_text}}};
      return std::map<std::string, std::vector<std::optional<std::string>>>{{MATCHES, {old_text, new_text}}};
    };
    s.required = [](const auto&) {
      return std::map<std::string, std::vector<std::string>>{{MATCHES, {record("B-2"), record("B-1", 2), record("B-3")}}};
    };
    add_later_write(s, false);
    all.push_back(std::move(s));
  }

  // The clear of every archive file, a leftover temp file among them.
  {
    const Files before = {{MATCHES, BASE}, {STATE, "{\"rev\":3}"}, {ADVICE, record("D-0")}, {LP, record("L-0")},
                          {EXPORT, "{\"export\":1}"}, {"matches-v1.tmp", record("B-9")}};
    Scenario s{"clear", before, {}, Json::array({step("archive_clear_all", Json::object(), "clear")}), {}, {}};
    s.allowed = [before](const std::set<std::string>& acked) {
      std::map<std::string, std::vector<std::optional<std::string>>> allowed;
      for (const auto& [name, text] : before) {
        if (name == "matches-v1.tmp") continue;
        allowed[name] = acked.count("clear") ? std::vector<std::optional<std::string>>{std::nullopt}
                                             : std::vector<std::optional<std::string>>{text, std::nullopt};
      }
      return allowed;
    };
    s.required = [](const auto&) { return std::map<std::string, std::vector<std::string>>{}; };
    add_later_write(s, true);
    all.push_back(std::move(s));
  }
  return all;
}

// The lines of a record file as the loader sees them: parsed records, and how many lines were
// not records (a cut tail, before or after a later append closed it).
struct Loaded {
  std::vector<std::string> records;
  int unreadable = 0;
};
Loaded load(const std::string& text) {
  Loaded loaded;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    const Json value = Json::parse(line, nullptr, false);
    if (value.is_object() && value.contains("id")) loaded.records.push_back(line + "\n");
    else ++loaded.unreadable;
  }
  return loaded;
}

std::set<std::string> acknowledged(const std::string& output) {
  std::set<std::string> acked;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("ack ", 0) == 0) acked.insert(line.substr(4));
    else if (line.rfind("failed ", 0) == 0) acked.insert(line.substr(7, line.find(':') - 7) + " failed");
  return acked;
}

int calls_of(const std::string& output) {
  const auto at = output.rfind("calls ");
  return at == std::string::npos ? 0 : std::stoi(output.substr(at + 6));
}

std::uint64_t env_number(const char* name, std::uint64_t fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::stoull(value) : fallback;
}

class KillPoints : public StoreTest {
 protected:
  void set_up(const Scenario& scenario) {
    std::filesystem::remove_all(archive_folder());
    std::filesystem::create_directories(archive_folder());
    for (const auto& [name, text] : scenario.before)
      if (text) write_bytes(archive_folder() / name, *text);
  }

  // Every check of one kill point; failures name the point so it can be run again.
  void check(const Scenario& scenario, const std::set<std::string>& acked, const std::string& point) {
    const std::string probe = Json{{"id", "P-1"}, {"v", 1}, {"text", "after é"}}.dump();
    const auto checker = run_helper({}, "check", Json{{"probe", probe}});
    ASSERT_EQ(checker.exit_code, 0) << point << checker.output;
    const Json report = Json::parse(checker.output, nullptr, false);
    ASSERT_TRUE(report.is_object()) << point << checker.output;
    EXPECT_EQ(report["errors"], Json::array()) << point;
    EXPECT_EQ(report["nextWrite"], "ok") << point;

    std::set<std::string> written;
    for (const auto& [name, text] : scenario.before)
      if (text) for (const auto& line : load(*text).records) written.insert(line);
    for (const auto& s : scenario.steps) {
      const Json& args = s["args"];
      if (args.contains("text")) for (const auto& line : load(args["text"]).records) written.insert(line);
      for (const auto& entry : args.value("writes", Json::array()))
        for (const auto& line : load(entry["text"]).records) written.insert(line);
    }
    const auto allowed = scenario.allowed(acked);
    const auto required = scenario.required(acked);
    for (const auto& [name, value] : report["files"].items()) {
      const std::optional<std::string> text = value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
      if (auto it = allowed.find(name); it != allowed.end()) {
        EXPECT_NE(std::find(it->second.begin(), it->second.end(), text), it->second.end())
            << point << name << " is neither of its allowed whole texts: " << value.dump();
      }
      const Loaded loaded = load(text.value_or(""));
      std::set<std::string> seen;
      for (const auto& line : loaded.records) {
        EXPECT_TRUE(written.count(line)) << point << "a record no step wrote whole in " << name << ": " << line;
        EXPECT_TRUE(seen.insert(line).second) << point << "a record twice in " << name << ": " << line;
      }
      if (auto it = required.find(name); it != required.end()) {
        for (const auto& line : it->second)
          EXPECT_TRUE(seen.count(line)) << point << "an acknowledged record is missing from " << name << ": " << line;
      }
    }
  }
};

// One case per kind of write, each with its share of the points and its own random sequence, so
// that no case runs all the child processes one after another.
class KillPointsOf : public KillPoints, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(KillPointsOf, EveryAcknowledgedRecordSurvivesAKillAtARandomFileCall) {
  const auto all = scenarios();
  const std::size_t index = GetParam();
  ASSERT_LT(index, all.size());
  const Scenario& scenario = all[index];
  const std::uint64_t points = (env_number("LV_KILL_POINTS", 100) + all.size() - 1) / all.size();
  const std::uint64_t seed = env_number("LV_KILL_POINT_SEED", 1);
  std::mt19937_64 random(seed * all.size() + index);

  // The scenario's file calls when nothing is killed.
  set_up(scenario);
  const auto whole = run_helper_with(scenario.options, "steps", Json{{"steps", scenario.steps}});
  ASSERT_EQ(whole.exit_code, 0) << scenario.name << whole.output;
  const int calls = calls_of(whole.output);
  ASSERT_GT(calls, 0) << scenario.name << whole.output;

  int torn_writes = 0;
  int after_acknowledgement = 0;
  for (std::uint64_t k = 0; k < points; ++k) {
    const int call = 1 + static_cast<int>(random() % static_cast<std::uint64_t>(calls));
    const std::uint64_t tear = random();
    const std::string point = "seed " + std::to_string(seed) + ", point " + std::to_string(k) + " (" + scenario.name +
                              ", call " + std::to_string(call) + ", tear " + std::to_string(tear) + "): ";
    set_up(scenario);
    auto options = scenario.options;
    options.insert(options.end(), {"--kill-at", std::to_string(call) + ":" + std::to_string(tear)});
    const auto writer = run_helper_with(options, "steps", Json{{"steps", scenario.steps}});
    ASSERT_TRUE(writer.killed) << point << writer.output;
    const auto acked = acknowledged(writer.output);
    if (acked.empty()) ++torn_writes;
    else ++after_acknowledgement;
    check(scenario, acked, point);
    if (HasFailure()) return;
  }
  std::printf("kill points of %s: %llu (seed %llu); %d before any acknowledgement, %d with acknowledged writes checked\n",
              scenario.name.c_str(), static_cast<unsigned long long>(points), static_cast<unsigned long long>(seed),
              torn_writes, after_acknowledgement);
  if (points >= 20) {
    EXPECT_GT(after_acknowledgement, 0) << scenario.name << ": no kill landed after an acknowledgement";
  }
}

INSTANTIATE_TEST_SUITE_P(EachKindOfWrite, KillPointsOf, ::testing::Range<std::size_t>(0, scenarios().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) { return scenarios()[info.param].name; });

}  // namespace
}  // namespace lv::store::testing
