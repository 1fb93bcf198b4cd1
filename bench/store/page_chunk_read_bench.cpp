// A page of the real shell walking a 200 MB match archive with archive_read_chunk through its
// bridge (window.__LUMENVAULT__.invoke), against a plain sequential read of the same file in the
// same process. Each round times the plain read and the page walks one after the other, the order
// turning every round; the report gives each walk's median speed as a share of the plain read's.
// Beside them it times what no bridge can beat: the page making strings of as many bytes of the
// archive's text, decoded from bytes it already holds, with no call at all.
// Needs a display: run under xvfb-run.
//   store_page_bench [rounds=5] [megabytes=200]
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "shell/gtk/testing.h"
#include "store/store_commands.h"

#include "match_records.h"
#include "shell_test_support.h"

namespace {

using namespace lv::shell::testing;

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// MB/s of reading the file with 64 KiB reads.
double plain_read(const std::filesystem::path& path) {
  std::vector<char> buffer(65'536);
  std::uint64_t total = 0;
  const auto start = std::chrono::steady_clock::now();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  for (ssize_t got; (got = ::read(fd, buffer.data(), buffer.size())) > 0;) total += static_cast<std::uint64_t>(got);
  ::close(fd);
  return static_cast<double>(total) / 1e6 / seconds_since(start);
}

struct Finished {
  bool done = false;
  std::string text;
};

void script_finished(GObject* source, GAsyncResult* result, gpointer data) {
  auto* finished = static_cast<Finished*>(data);
  GError* error = nullptr;
  JSCValue* value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(source), result, &error);
  if (value == nullptr) {
    finished->text = std::string("error: ") + (error != nullptr ? error->message : "no value");
    if (error != nullptr) g_error_free(error);
  } else {
    gchar* text = jsc_value_to_string(value);
    finished->text = text;
    g_free(text);
    g_object_unref(value);
  }
  finished->done = true;
}

// Runs `body` in the page and answers its text. The main loop blocks between events as the app's
// does: a polling wait would add its own sleep to every answer.
std::string run_in_page(lv::shell::Window& window, const std::string& body) {
  Finished finished;
  webkit_web_view_call_async_javascript_function(lv::shell::gtk::web_view_of(window), body.c_str(), -1, nullptr,
                                                 nullptr, nullptr, nullptr, script_finished, &finished);
  while (!finished.done) g_main_context_iteration(nullptr, TRUE);
  return finished.text;
}

// MB/s of the page's walk over the file in pieces of `piece` bytes, each piece's text touched; 0
// when the walk failed or did not reach the file's end.
double page_walk(lv::shell::Window& window, std::uint64_t piece, std::uint64_t file_bytes) {
  const std::string body = R"(
    const started = performance.now();
    let offset = 0;
    let characters = 0;
    for (;;) {
      const chunk = await window.__LUMENVAULT__.invoke("archive_read_chunk",
          {name: "matches-v1.ndjson", offset, maxBytes: )" +
                           std::to_string(piece) + R"(});
      characters += chunk.text.length;
      offset = chunk.nextOffset;
      if (chunk.eof) break;
    }
    return JSON.stringify({ms: performance.now() - started, bytes: offset, characters});)";
  const std::string answer = run_in_page(window, body);
  const auto walk = lv::Json::parse(answer, nullptr, false);
  if (walk.is_discarded() || walk.value("bytes", std::uint64_t{0}) != file_bytes) {
    std::fprintf(stderr, "page walk failed: %s\n", answer.c_str());
    return 0;
  }
  return static_cast<double>(file_bytes) / 1e6 / (walk["ms"].get<double>() / 1000);
}

// MB/s of the page decoding one piece of the file's text (read once through the bridge, then held
// as bytes) over and over until it has made as many bytes of strings as the file holds.
double page_decode_only(lv::shell::Window& window, std::uint64_t piece, std::uint64_t file_bytes) {
  const std::string body = R"(
    const chunk = await window.__LUMENVAULT__.invoke("archive_read_chunk",
        {name: "matches-v1.ndjson", offset: 0, maxBytes: )" +
                           std::to_string(piece) + R"(});
    const bytes = new TextEncoder().encode(chunk.text);
    const decoder = new TextDecoder();
    const started = performance.now();
    let made = 0;
    let characters = 0;
    while (made < )" + std::to_string(file_bytes) + R"() {
      characters += decoder.decode(bytes).length;
      made += bytes.length;
    }
    return JSON.stringify({ms: performance.now() - started, bytes: made, characters});)";
  const std::string answer = run_in_page(window, body);
  const auto made = lv::Json::parse(answer, nullptr, false);
  if (made.is_discarded() || made.value("bytes", std::uint64_t{0}) < file_bytes) {
    std::fprintf(stderr, "page decode failed: %s\n", answer.c_str());
    return 0;
  }
  return static_cast<double>(made["bytes"].get<std::uint64_t>()) / 1e6 / (made["ms"].get<double>() / 1000);
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const std::uint64_t megabytes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
  TempFolder temp;
  use_fresh_profile(temp.path());
  const auto path = temp.path() / "Lumenvault" / "archive" / "matches-v1.ndjson";
  std::filesystem::create_directories(path.parent_path());
  lv::bench::write_match_records(path, megabytes * 1024 * 1024);
  const auto file_bytes = std::filesystem::file_size(path);
  if (!lv::store::register_commands()) return 1;
  auto shell = build_test_shell();
  auto window = open_app_window(*shell, "main", "index.html");
  if (!window) return 1;

  // The web archive front's piece size, and the largest piece a call gives.
  const std::vector<std::pair<std::string, std::uint64_t>> walks = {{"page walk, 256 KiB pieces", 262'144},
                                                                    {"page walk, 1 MiB pieces", 1'048'576}};
  std::vector<double> plain;
  std::vector<std::vector<double>> paged(walks.size());
  std::vector<std::vector<double>> decoded(walks.size());
  plain_read(path);  // into the page cache
  page_walk(*window, walks[0].second, file_bytes);
  for (int round = 0; round < rounds; ++round) {
    std::vector<std::function<void()>> steps = {[&] { plain.push_back(plain_read(path)); }};
    for (std::size_t i = 0; i < walks.size(); ++i)
      steps.push_back([&, i] { paged[i].push_back(page_walk(*window, walks[i].second, file_bytes)); });
    for (std::size_t i = 0; i < walks.size(); ++i)
      steps.push_back([&, i] { decoded[i].push_back(page_decode_only(*window, walks[i].second, file_bytes)); });
    std::rotate(steps.begin(), steps.begin() + round % static_cast<int>(steps.size()), steps.end());
    for (const auto& step : steps) step();
  }

  std::printf("%d rounds over %.0f MB\n", rounds, static_cast<double>(file_bytes) / 1e6);
  std::printf("plain sequential read: %.0f MB/s (median)\n", median(plain));
  for (std::size_t i = 0; i < walks.size(); ++i) {
    std::printf("%s: %.0f MB/s (median), %.1f %% of the plain read\n", walks[i].first.c_str(), median(paged[i]),
                100.0 * median(paged[i]) / median(plain));
  }
  for (std::size_t i = 0; i < walks.size(); ++i) {
    // "page walk, " dropped: what is left names the piece size.
    std::printf("page decoding %s, no bridge: %.0f MB/s (median), %.1f %% of the plain read\n",
                walks[i].first.substr(11).c_str(), median(decoded[i]), 100.0 * median(decoded[i]) / median(plain));
  }
  window.reset();
  shell.reset();
  return 0;
}
