/*
 * Runs the lv-invoke program as a child process and judges it by its exit code, its output and the
 * files it leaves in the data folder. The first fixture starts a new process for each command, so
 * what one run passes to the next goes through files in the scratch folders. The derived fixture
 * keeps processes open with `--script` and exchanges one request line for one JSON line, which
 * lets a test hold an archive ticket over several commands or set two processes against each
 * other. The last test calls the background work counter directly in the test process.
 */
#include <gtest/gtest.h>

#include <map>
#include <thread>

#include "app/child_process.h"
#include "commands/json.h"
#include "fakes/discord/fake_discord.h"
#include "runtime/background_work.h"
#include "smoke/scratch.h"
#include "util/atomic_file.h"

namespace lv::app {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::ChildResult;
using lv::Json;
using testing_support::environment_with;
using testing_support::ScratchFolder;

// Both folders are members, so each test starts with empty ones, while several runs within one
// test share them. That sharing lets a later run find a layout which an earlier one saved.
class LvInvoke : public ::testing::Test {
 protected:
  ChildResult invoke(std::vector<std::string> arguments,
                     std::map<std::string, std::optional<std::string>> changes = {}) {
    // `emplace` keeps an entry that is already there, so a caller's value wins over these
    // defaults. With `self_test()` passed in, LUMENVAULT_RELEASE_SMOKE stays "1" and the `nullopt`
    // below has no effect.
    changes.emplace("LOCALAPPDATA", local_.path().string());
    changes.emplace("TMPDIR", temp_.path().string());
    changes.emplace("XDG_CONFIG_HOME", (local_.path() / "config").string());
    changes.emplace("LUMENVAULT_RELEASE_SMOKE", std::nullopt);
    return testing_support::run_child(LV_INVOKE_PATH, arguments, environment_with(changes));
  }
  // The root lies in `temp_`, the same folder `invoke` hands over as TMPDIR, and not in `local_`.
  // A test can therefore look for what self-test mode creates without mixing it with saved data.
  std::map<std::string, std::optional<std::string>> self_test() const {
    return {{"LUMENVAULT_RELEASE_SMOKE", "1"},
            {"LUMENVAULT_RELEASE_SMOKE_ROOT", (temp_.path() / "lumenvault-release-smoke-cli").string()}};
  }

  ScratchFolder local_;
  ScratchFolder temp_;
};

TEST_F(LvInvoke, PrintsTheAnswer) {
  // The payload is a JSON string that itself holds JSON, hence the escaped quotes. The log must
  // hold it with one level of escaping removed, after a space and at the end of its line.
  const auto answer = invoke({"log_hud_metrics", R"({"payload":"{\"zone\":\"tab\"}"})"});
  EXPECT_EQ(answer.exit_code, 0) << answer.err;
  EXPECT_EQ(answer.out, "null\n");
  const auto logged = read_file(local_.path() / "Lumenvault" / "hud-probe.log");
  ASSERT_TRUE(logged.ok());
  EXPECT_NE(logged->find(" {\"zone\":\"tab\"}\n"), std::string::npos);
}

TEST_F(LvInvoke, FollowsTheSelfTestSwitch) {
  // The arguments object may be left out: this run gives the command alone, the next one passes an
  // empty object, and both are answered.
  EXPECT_EQ(invoke({"release_smoke_enabled"}).out, "false\n");
  auto changes = self_test();
  EXPECT_EQ(invoke({"release_smoke_enabled", "{}"}, changes).out, "true\n");
  EXPECT_TRUE(fs::is_directory(temp_.path() / "lumenvault-release-smoke-cli" / "webview-profile"));
  // The switch must be exactly "1"; with a trailing space the mode stays off even though the root
  // is still set.
  changes["LUMENVAULT_RELEASE_SMOKE"] = "1 ";
  EXPECT_EQ(invoke({"release_smoke_enabled"}, changes).out, "false\n");
}

TEST_F(LvInvoke, Failures) {
  // `error_start` is only the beginning of the expected message, so a case can leave out the
  // detail that follows, such as the parser's own words.
  struct Case {
    std::vector<std::string> arguments;
    std::map<std::string, std::optional<std::string>> changes;
    std::string error_start;
  };
  const std::vector<Case> cases = {
      {{"log_hud_metrics", R"({"payload":3})"}, {}, "invalid args `payload` for command `log_hud_metrics`: "},
      {{"log_hud_metrics", "{}"}, {}, "invalid args `payload` for command `log_hud_metrics`: command log_hud_metrics missing required key payload"},
      {{"Log_hud_metrics"}, {}, "Command Log_hud_metrics not found"},
      // Commands that act for a window are refused: lv-invoke has none.
      {{"open_meta_window"}, {}, "command open_meta_window needs a desktop window; lv-invoke runs without one"},
      {{"release_smoke_report", "{}"}, {}, "command release_smoke_report needs a desktop window"},
      {{"log_hud_metrics", "{not json"}, {}, "lv-invoke: the arguments are not valid JSON"},
      // A record's field given twice is refused as the page bridge refuses it, not reduced to the last.
      {{"release_smoke_report", R"({"surface":"main","snapshot":{"main":1,"main":2}})"},
       {},
       "invalid args `snapshot` for command `release_smoke_report`: duplicate field `main`"},
      {{"release_smoke_enabled"},
       {{"LUMENVAULT_RELEASE_SMOKE", "1"}, {"LUMENVAULT_RELEASE_SMOKE_ROOT", std::nullopt}},
       "invalid Lumenvault release smoke environment: LUMENVAULT_RELEASE_SMOKE_ROOT is required when "
       "LUMENVAULT_RELEASE_SMOKE=1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments[0]);
    const auto answer = invoke(c.arguments, c.changes);
    EXPECT_EQ(answer.exit_code, 1);
    EXPECT_EQ(answer.out, "");
    // `rfind` with position 0 can match only at the very start, so this is a "starts with" test.
    EXPECT_EQ(answer.err.rfind(c.error_start, 0), 0u) << answer.err;
  }
  // A call without any command has its own exit code, 2, apart from the 1 of a command that
  // failed.
  EXPECT_EQ(invoke({}).exit_code, 2);
}

TEST_F(LvInvoke, AnAppliedHudLayoutIsTheNextRunsStartLayout) {
  const fs::path file = local_.path() / "Lumenvault" / "hud-layout.json";
  const auto set = invoke({"set_native_hud_layout",
                           R"({"layout":{"cs":{"dx":1200,"dy":-5,"scale":20},"skill":[3,4],"tab":[30,40]}})"});
  EXPECT_EQ(set.exit_code, 0) << set.err;
  EXPECT_EQ(set.out, "null\n");
  // Values out of range are pulled to a limit: dx 1200 becomes 800 and scale 20 becomes 60, while
  // dy -5 stays. The pair [3,4] is read as dx 3, dy 4 with scale 100. `timers` was not given and
  // gets 0, 0 and 100, and the `tab` that was given does not appear in the answer.
  const std::string applied = R"({"cs":{"dx":800,"dy":-5,"scale":60},"skill":{"dx":3,"dy":4,"scale":100},)"
                              R"("timers":{"dx":0,"dy":0,"scale":100}})";
  EXPECT_EQ(invoke({"get_native_hud_layout"}).out, applied + "\n");
  const std::string text = read_file(file).value_or("");
  // The comparison is exact, so key order, indentation and the lack of a final newline all count.
  // The file keeps each scale under its own key beside a plain pair, and `tab` is written as 0, 0
  // although 30, 40 was sent.
  EXPECT_EQ(text,
            "{\n  \"version\": 4,\n  \"cs\": [\n    800,\n    -5\n  ],\n  \"skill\": [\n    3,\n    4\n  ],\n"
            "  \"tab\": [\n    0,\n    0\n  ],\n  \"cs_scale\": 60,\n  \"skill_scale\": 100,\n"
            "  \"timers\": [\n    0,\n    0\n  ],\n  \"timers_scale\": 100\n}");

  // Self-test mode neither loads the saved layout nor changes it.
  const auto refused = invoke({"set_native_hud_layout", R"({"layout":{"cs":[1,1],"skill":[1,1],"tab":[1,1]}})"},
                              self_test());
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_EQ(refused.err, "blocked: release smoke is read-only\n");
  // The saved file is still in `local_` during this run, so an answer made of defaults shows that
  // it was not loaded.
  EXPECT_EQ(invoke({"get_native_hud_layout"}, self_test()).out,
            R"({"cs":{"dx":0,"dy":0,"scale":100},"skill":{"dx":0,"dy":0,"scale":100},)"
            R"("timers":{"dx":0,"dy":0,"scale":100}})" "\n");
  EXPECT_EQ(read_file(file).value_or(""), text);
}

// Drives `lv-invoke --script` line by line, as an outside check does: each answer is read before
// the next line is written.
class LvInvokeScript : public LvInvoke {
 protected:
  std::unique_ptr<testing_support::Child> start(std::map<std::string, std::optional<std::string>> changes = {}) {
    // As in `invoke`, a caller's entry wins; the two-session test relies on this to give its
    // second process another runtime folder.
    changes.emplace("LOCALAPPDATA", local_.path().string());
    changes.emplace("TMPDIR", temp_.path().string());
    changes.emplace("XDG_RUNTIME_DIR", (temp_.path() / "run").string());
    changes.emplace("LUMENVAULT_RELEASE_SMOKE", std::nullopt);
    // The runtime folder has to exist before the child starts, and the Discord test later places
    // its fake socket in it.
    fs::create_directories(temp_.path() / "run");
    return std::make_unique<testing_support::Child>(LV_INVOKE_PATH, std::vector<std::string>{"--script"},
                                                    environment_with(changes), true);
  }
  // Sends one line and answers the JSON line it produced.
  Json ask(testing_support::Child& child, const std::string& line) {
    child.send(line + "\n");
    // The child's output is kept whole, so the answer to the nth request is the nth line. For the
    // third request the loop waits until three lines are there and takes `lines[2]`. This holds
    // only while each request gives exactly one line and all of them go through `ask`.
    const std::size_t asked = ++asked_[&child];
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    std::vector<std::string> lines;
    while (std::chrono::steady_clock::now() < deadline) {
      lines = output_lines(child.so_far().out);
      // With exceptions turned off, a line that is not JSON gives a discarded value, which then
      // fails the caller's comparison instead of throwing.
      if (lines.size() >= asked) return Json::parse(lines[asked - 1], nullptr, false);
      std::this_thread::sleep_for(5ms);
    }
    // A fatal assertion cannot be used in a function that returns a value, so the failure is
    // recorded and a null value returned.
    ADD_FAILURE() << "no answer to " << line << "; stderr: " << child.so_far().err;
    return Json();
  }
  // Only lines that have their newline are returned: "a\nb" gives just "a". `ask` therefore cannot
  // take a half-written answer for a whole one.
  static std::vector<std::string> output_lines(const std::string& out) {
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
      lines.push_back(out.substr(start, end - start));
    return lines;
  }

  // Keyed by the child's address, so two children open at the same time are counted separately.
  std::map<const testing_support::Child*, std::size_t> asked_;
};

TEST_F(LvInvokeScript, KeepsTheArchiveLeaseAcrossLines) {
  auto child = start();
  const Json begun = ask(*child, "archive_begin");
  ASSERT_EQ(begun["ok"], true) << begun.dump();
  // The value answered by `archive_begin` is the ticket, and it is passed back unchanged with the
  // write.
  const Json write = {{"name", "matches-v1.ndjson"}, {"text", "one\ntwo\n"}, {"ticket", begun["value"]}};
  EXPECT_EQ(ask(*child, "archive_write " + write.dump()).dump(), R"({"ok":true,"value":null})");
  // The file holds 8 bytes. Four of them are "one\n", so the next offset is 4 and the end is not
  // reached; the later read allows 16, gets all 8 and reports the end.
  EXPECT_EQ(ask(*child, R"(archive_read_chunk {"name":"matches-v1.ndjson","offset":0,"maxBytes":4})").dump(),
            R"({"ok":true,"value":{"text":"one\n","nextOffset":4,"eof":false}})");
  EXPECT_EQ(ask(*child, "release_smoke_enabled").dump(), R"({"ok":true,"value":false})");
  EXPECT_EQ(ask(*child, "open_meta_window {}").dump(), R"({"ok":false,"error":"command open_meta_window needs a desktop window; lv-invoke runs without one"})");
  EXPECT_EQ(ask(*child, "log_hud_metrics {not json").dump(),
            R"({"ok":false,"error":"lv-invoke: the arguments are not valid JSON"})");
  // Written as raw text because a Json object built here could not hold the key `id` twice.
  const Json repeated = ask(*child, R"(archive_write {"name":"matches-v1.ndjson","text":"x\n","ticket":{"id":1,"id":2}})");
  EXPECT_EQ(repeated.value("error", ""), "invalid args `ticket` for command `archive_write`: duplicate field `id`")
      << repeated.dump();
  EXPECT_EQ(ask(*child, R"(archive_read_chunk {"name":"matches-v1.ndjson","offset":0,"maxBytes":16})").dump(),
            R"({"ok":true,"value":{"text":"one\ntwo\n","nextOffset":8,"eof":true}})")
      << "the refused write wrote nothing";
  child->close_input();
  const auto ended = child->wait(30s);
  EXPECT_EQ(ended.exit_code, 0) << ended.err;
  // Eight requests were sent, and the refused ones answer with one line each too. Adding a request
  // above changes this number.
  EXPECT_EQ(output_lines(ended.out).size(), 8u) << ended.out;
}

// A crash mid-append leaves the match file ending inside a character; the next append puts that
// cut line mid-file. Whole-file and chunked reads give the same text at both moments.
TEST_F(LvInvokeScript, WholeAndChunkedReadsAgreeOnATornCharacter) {
  const fs::path matches = local_.path() / "Lumenvault" / "archive" / "matches-v1.ndjson";
  fs::create_directories(matches.parent_path());
  // The text ends in the first two bytes of a three-byte character. The file is 16 bytes long and
  // the torn pair is bytes 14 and 15.
  ASSERT_TRUE(write_file_atomic(matches, "{\"n\":1}\n{\"n\":\"\xE2\x82"));
  auto child = start();
  const auto read_both = [&](const std::string& expected) {
    const Json whole = ask(*child, R"(archive_read {"name":"matches-v1.ndjson"})");
    EXPECT_EQ(whole, (Json{{"ok", true}, {"value", expected}})) << whole.dump();
    std::string pieces;
    // The loop goes on from the offset the program answers, not from the length of the text: the
    // replacement character takes three bytes where the file has two. A failed read returns at
    // once, since it has no `value` to go on from.
    for (std::uint64_t offset = 0;;) {
      const Json chunk = ask(*child, "archive_read_chunk " +
                                         Json{{"name", "matches-v1.ndjson"}, {"offset", offset}, {"maxBytes", 4}}.dump());
      if (!chunk.value("ok", false)) {
        ADD_FAILURE() << chunk.dump();
        return;
      }
      pieces += chunk["value"]["text"].get<std::string>();
      offset = chunk["value"]["nextOffset"].get<std::uint64_t>();
      if (chunk["value"]["eof"].get<bool>()) break;
    }
    EXPECT_EQ(pieces, expected);
  };
  read_both("{\"n\":1}\n{\"n\":\"\xEF\xBF\xBD");

  const Json begun = ask(*child, "archive_begin");
  const Json append = {{"name", "matches-v1.ndjson"}, {"text", "\n{\"n\":3}\n"}, {"ticket", begun["value"]}};
  // The appended text begins with a newline, which ends the cut line, so the new record gets a
  // line of its own and the torn bytes now lie mid-file.
  EXPECT_EQ(ask(*child, "archive_append " + append.dump()).dump(), R"({"ok":true,"value":null})");
  read_both("{\"n\":1}\n{\"n\":\"\xEF\xBF\xBD\n{\"n\":3}\n");
  child->close_input();
  EXPECT_EQ(child->wait(30s).exit_code, 0);
}

// Two processes from different sessions (each with its own runtime folder) on one data folder:
// only one may write at a time, and every write acknowledged to either survives both.
TEST_F(LvInvokeScript, OneWriterPerDataFolderAcrossSessions) {
  fs::create_directories(temp_.path() / "run-b");
  auto first = start();
  // Both processes get the same `local_` but different runtime folders, so a lock kept in the
  // runtime folder would not stop the second one.
  auto second = start({{"XDG_RUNTIME_DIR", (temp_.path() / "run-b").string()}});
  const std::string matches = R"("name":"matches-v1.ndjson")";
  const auto append = [&](testing_support::Child& child, const Json& ticket, const std::string& line) {
    return ask(child, "archive_append " + Json{{"name", "matches-v1.ndjson"}, {"text", line}, {"ticket", ticket}}.dump());
  };
  const Json first_ticket = ask(*first, "archive_begin");
  ASSERT_EQ(first_ticket["ok"], true) << first_ticket.dump();
  EXPECT_EQ(append(*first, first_ticket["value"], "A-1\n")["ok"], true);
  // The same file read for a compaction in the first while the second tries to write.
  const Json read = ask(*first, "archive_read {" + matches + "}");
  for (const char* command : {"archive_begin", "archive_clear_all"}) {
    const Json refused = ask(*second, std::string(command));
    EXPECT_EQ(refused["ok"], false) << command << ": " << refused.dump();
    const std::string error = refused.value("error", "");
    // The refusal has to carry both a fixed word to recognise it by and the path of the data
    // folder concerned.
    EXPECT_NE(error.find("archive-busy"), std::string::npos) << error;
    EXPECT_NE(error.find((local_.path() / "Lumenvault").string()), std::string::npos) << error;
  }
  EXPECT_EQ(ask(*second, "archive_read {" + matches + "}"), read) << "reads stay open to everyone";
  const Json compacted = {{"name", "matches-v1.ndjson"}, {"text", read["value"]}, {"ticket", first_ticket["value"]}};
  EXPECT_EQ(ask(*first, "archive_write " + compacted.dump())["ok"], true);
  // No command gives the lease back; it is the end of the process that frees the folder. The wait
  // must come before the second `archive_begin`, which could otherwise still be refused.
  first->close_input();
  EXPECT_EQ(first->wait(30s).exit_code, 0);

  // Once the first has ended the folder is free for the second.
  const Json second_ticket = ask(*second, "archive_begin");
  ASSERT_EQ(second_ticket["ok"], true) << second_ticket.dump();
  EXPECT_EQ(append(*second, second_ticket["value"], "B-1\n")["ok"], true);
  second->close_input();
  EXPECT_EQ(second->wait(30s).exit_code, 0);
  EXPECT_EQ(read_file(local_.path() / "Lumenvault" / "archive" / "matches-v1.ndjson").value_or(""), "A-1\nB-1\n");
}

TEST_F(LvInvokeScript, APresenceUpdateReachesDiscordBeforeTheToolEnds) {
  auto child = start();
  // The fake must listen in the runtime folder that `start` created, and before the update is
  // sent.
  auto discord = fakes::FakeDiscord::start(temp_.path() / "run" / "discord-ipc-0");
  ASSERT_NE(discord, nullptr);
  const Json update = {{"state", "In Champion Select"}, {"details", "Ahri"}};
  EXPECT_EQ(ask(*child, "update_discord_presence " + update.dump()).dump(), R"({"ok":true,"value":null})");
  child->close_input();
  const auto ended = child->wait(30s);
  EXPECT_EQ(ended.exit_code, 0) << ended.err;
  // The command's `null` answer does not show that anything was delivered. The requests are
  // counted after the child has ended, so the update must have arrived by then, and exactly once.
  const auto activities = discord->activity_requests();
  ASSERT_EQ(activities.size(), 1u);
  EXPECT_EQ(activities.front()["args"]["activity"]["state"], "In Champion Select") << activities.front().dump();
}

TEST(BackgroundWork, WaitIsBounded) {
  EXPECT_TRUE(runtime::wait_for_background_work(0ms));
  // Held by pointer so that the token can be moved out first and the emptied object destroyed at a
  // chosen moment.
  auto work = std::make_unique<runtime::BackgroundWork>(runtime::begin_background_work());
  EXPECT_EQ(runtime::pending_background_work(), 1);
  EXPECT_FALSE(runtime::wait_for_background_work(50ms));
  // The thread now owns the token. Moving it into a local ends the work when the body returns,
  // after about 30 ms; `mutable` is needed to move from a captured value.
  std::thread worker([token = std::move(*work)]() mutable {
    std::this_thread::sleep_for(30ms);
    runtime::BackgroundWork done = std::move(token);
  });
  // Destroying the moved-from object must not count as finished work. If it did, the count would
  // drop twice and the check for 0 below would fail.
  work.reset();
  EXPECT_TRUE(runtime::wait_for_background_work(5s));
  EXPECT_EQ(runtime::pending_background_work(), 0);
  worker.join();
}

}  // namespace
}  // namespace lv::app
