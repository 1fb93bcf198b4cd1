// Several windows writing the archive at once, through the dispatcher as the shell would call it.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "store/store_test_support.h"

namespace lv::store::testing {
namespace {

constexpr int WORKERS = 4;
constexpr int ROUNDS = 12;
constexpr int LINES_PER_RUN = 5;

// One parsed record: the writer, its round, the position k within that round's run, and the
// generation of the ticket it was written under.
struct Line {
  int worker, round, k;
  std::uint64_t generation;
};

// Lines look like "w1 r3 k0 g1700000000000".
std::vector<Line> parse(const std::string& text, bool drop_torn_tail) {
  std::vector<Line> lines;
  std::istringstream in(text);
  std::string raw;
  while (std::getline(in, raw)) {
    // getline reaches the end of the stream inside a piece only when that piece has no line end.
    // For "A\nB" the B is dropped; for "A\nB\n" both lines are kept, because the end is met by a
    // further, empty read that ends the loop.
    if (in.eof() && drop_torn_tail) break;  // a reader may catch an append half-way
    Line line{};
    if (std::sscanf(raw.c_str(), "w%d r%d k%d g%lu", &line.worker, &line.round, &line.k, &line.generation) != 4)
      ADD_FAILURE() << "unreadable line: " << raw;
    lines.push_back(line);
  }
  return lines;
}

// Runs never interleave, never repeat, start at k0 and are complete except possibly the last.
void check_runs(const std::vector<Line>& lines, bool last_may_be_open) {
  // i stands at the start of a run and j moves to its end. A run split by another writer's line
  // shows up either as a wrong k or as a key that is already in seen. With five lines of w0 r0
  // followed by k0 and k1 of w1 r0, the second run has length 2 and passes only when
  // last_may_be_open is set.
  std::set<std::pair<int, int>> seen;
  for (std::size_t i = 0; i < lines.size();) {
    const auto key = std::make_pair(lines[i].worker, lines[i].round);
    ASSERT_TRUE(seen.insert(key).second) << "run w" << key.first << " r" << key.second << " appears twice";
    std::size_t j = i;
    while (j < lines.size() && lines[j].worker == key.first && lines[j].round == key.second) {
      ASSERT_EQ(lines[j].k, static_cast<int>(j - i)) << "interleaved run w" << key.first << " r" << key.second;
      ASSERT_EQ(lines[j].generation, lines[i].generation);
      ++j;
    }
    const bool last = j == lines.size();
    if (!(last && last_may_be_open)) {
      ASSERT_EQ(j - i, static_cast<std::size_t>(LINES_PER_RUN));
    }
    i = j;
  }
  // A clear starts a new generation and empties the file, so lines of two generations together
  // would mean that a ticket from before the clear still wrote.
  for (const auto& line : lines) ASSERT_EQ(line.generation, lines.front().generation) << "lines of two generations";
}

class ConcurrencyTest : public StoreTest {};

TEST_F(ConcurrencyTest, WritersThroughTheDispatcherNeverOverlapAndNoPreClearTicketLands) {
  std::atomic<bool> workers_done{false};
  std::mutex ids_mutex;
  std::set<std::uint64_t> ticket_ids;
  std::atomic<int> stale_refusals{0};

  std::vector<std::thread> workers;
  for (int w = 0; w < WORKERS; ++w) {
    workers.emplace_back([&, w] {
      for (int round = 0; round < ROUNDS; ++round) {
        auto begun = call("archive_begin");
        ASSERT_TRUE(begun) << begun.error();
        // The same ticket serves the whole round, so a clear that falls between two appends leaves
        // the rest of the round with a stale one.
        const Json ticket = *begun;
        {
          std::lock_guard<std::mutex> lock(ids_mutex);
          ASSERT_TRUE(ticket_ids.insert(ticket["id"].get<std::uint64_t>()).second) << "ticket id issued twice";
        }
        for (int k = 0; k < LINES_PER_RUN; ++k) {
          const std::string line = "w" + std::to_string(w) + " r" + std::to_string(round) + " k" +
                                   std::to_string(k) + " g" + std::to_string(ticket["generation"].get<std::uint64_t>()) +
                                   "\n";
          auto appended = call("archive_append", Json{{"name", "matches-v1.ndjson"}, {"text", line}, {"ticket", ticket}});
          if (!appended) {
            // A stale generation is the one refusal allowed here. The rest of the round is given
            // up, because a later append with the same ticket would be refused too; the lines
            // already written went with the clear.
            ASSERT_EQ(appended.error(), "archive-stale-generation");
            ++stale_refusals;
            break;
          }
        }
        // The release must succeed for a stale ticket as well, since a round that was cut short
        // also ends here.
        ASSERT_TRUE(call("archive_release", Json{{"ticket", ticket}}));
      }
    });
  }

  // A fixed number of clears racing the workers' first rounds; the rounds after the last clear
  // leave the file that is checked at the end.
  std::uint64_t last_generation = 0;
  std::atomic<int> clears{0};
  std::thread clearer([&] {
    while (!workers_done.load() && clears.load() < 12) {
      auto snapshot = call("archive_read", Json{{"name", "matches-v1.ndjson"}});
      ASSERT_TRUE(snapshot);
      // The snapshot is taken while workers append, so both allowances are on: a half-written last
      // line is dropped and the last run may still be growing.
      check_runs(parse(snapshot->get<std::string>(), true), true);
      auto cleared = call("archive_clear_all");
      ASSERT_TRUE(cleared) << cleared.error();
      // Generations must rise strictly, otherwise a ticket from before a clear could match the
      // generation after it.
      ASSERT_GT(cleared->get<std::uint64_t>(), last_generation);
      last_generation = cleared->get<std::uint64_t>();
      ++clears;
      std::this_thread::sleep_for(std::chrono::milliseconds(7));  // pacing, not a check
    }
  });

  // The workers are joined before the flag is set and the clearer after it. From then on nothing
  // writes the file, and last_generation can be read without a lock.
  for (auto& worker : workers) worker.join();
  workers_done = true;
  clearer.join();

  const std::string final_text = read_bytes(archive_folder() / "matches-v1.ndjson");
  // Nothing is in flight any more, so an unfinished line or an open run is now an error. Runs cut
  // short by a clear left no lines behind, as the clear removed them.
  const auto lines = parse(final_text, false);
  check_runs(lines, false);
  for (const auto& line : lines) EXPECT_EQ(line.generation, last_generation);
  // Each begin must have answered its own id, rounds cut short included: 4 workers times 12 rounds
  // make 48.
  EXPECT_EQ(ticket_ids.size(), static_cast<std::size_t>(WORKERS * ROUNDS));
  RecordProperty("clears", clears.load());
  RecordProperty("stale_refusals", stale_refusals.load());
}

}  // namespace
}  // namespace lv::store::testing
