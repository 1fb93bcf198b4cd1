/*
 * Drives the archive commands inside the helper process, once as a writer and once as a checker.
 * The writer sends its steps through the fault-injecting file operations and reports each outcome
 * on standard output, where a parent can still read it after a kill. The checker reads each
 * archive file in two ways, compares them, and then tries a further append and write. Both work
 * with a ticket handed in by the caller, which the writer replaces when a step begins a new one.
 */
#include "store/crash_steps.h"

#include <iostream>

#include "store/archive_lease.h"
#include "store/store_paths.h"
#include "store/store_test_support.h"

namespace lv::store::testing {
namespace {

inline constexpr const char* MATCHES = "matches-v1.ndjson";

// The web appender's rule: a file whose last byte is not a line end gets one first.
Json with_fresh_line(Json args) {
  // A name without a valid path goes on unchanged, so that the command itself gives the error.
  auto path = archive_file_path(args["name"].get<std::string>());
  if (!path) return args;
  const std::string bytes = read_bytes(*path);
  // After a torn {"n": the text {"n":3} is sent with a line end in front, so the torn piece
  // becomes a line of its own and the new record stays readable. An empty file gets no blank first
  // line.
  if (!bytes.empty() && bytes.back() != '\n') args["text"] = "\n" + args["text"].get<std::string>();
  return args;
}

Result<Json> run_step(const std::string& command, Json args, const ArchiveTicket& ticket) {
  if (command != "archive_clear_all") args["ticket"] = ticket.to_json();
  if (command == "archive_append") args = with_fresh_line(std::move(args));
  return call(command, std::move(args));
}

Result<std::string> read_in_chunks(const std::string& name) {
  std::string text;
  for (std::uint64_t offset = 0;;) {
    // The small limit forces several calls for longer files, so that the places where chunks join
    // are tested as well.
    auto chunk = call("archive_read_chunk", Json{{"name", name}, {"offset", offset}, {"maxBytes", 40}});
    if (!chunk) return chunk.error();
    text += (*chunk)["text"].get<std::string>();
    const auto next = (*chunk)["nextOffset"].get<std::uint64_t>();
    if ((*chunk)["eof"].get<bool>()) return text;
    // Without this check an offset that does not advance would repeat the same call forever. It
    // comes after the eof test, because the last chunk may leave the offset where it was.
    if (next <= offset) return fail("chunked read of " + name + " stood still at " + std::to_string(offset));
    offset = next;
  }
}

std::string next_write(const std::string& probe, const ArchiveTicket& ticket) {
  auto appended = run_step("archive_append", Json{{"name", MATCHES}, {"text", probe + "\n"}}, ticket);
  if (!appended) return "append: " + appended.error();
  auto written = run_step("archive_write", Json{{"name", "state-v1.json"}, {"text", probe}}, ticket);
  if (!written) return "write: " + written.error();
  auto matches = call("archive_read", Json{{"name", MATCHES}});
  if (!matches) return "read back: " + matches.error();
  const std::string text = matches->get<std::string>();
  // The length test comes first, since the subtraction is unsigned and would wrap for a shorter
  // text. With probe p1 and text "a\np1\n" of 5 bytes, the comparison starts at 5 - 2 - 1 = 2.
  if (text.size() < probe.size() + 1 || text.compare(text.size() - probe.size() - 1, std::string::npos, probe + "\n") != 0)
    return "the probe is not the match file's last line";
  // The byte before the probe, index 5 - 2 - 2 = 1 in that example, must be a line end. A file
  // that holds the probe alone has no such byte and passes.
  if (text.size() > probe.size() + 1 && text[text.size() - probe.size() - 2] != '\n')
    return "the probe does not start a line";
  return "ok";
}

}  // namespace

int run_steps(const Json& payload, const ArchiveTicket& ticket, FaultyFileOps& faulty) {
  set_file_ops(&faulty);
  ArchiveTicket current = ticket;
  for (const auto& step : payload["steps"]) {
    const std::string label = step["ack"].get<std::string>();
    const std::string command = step["command"].get<std::string>();
    // A clear makes the ticket worthless; a later step takes a fresh one as the web writer does.
    auto answer = command == "archive_begin" ? call(command) : run_step(command, step.value("args", Json::object()), current);
    // Later steps use this ticket; a failed begin keeps the old one, and the run goes on after any
    // failed step.
    if (answer && command == "archive_begin") current = {(*answer)["id"].get<std::uint64_t>(), (*answer)["generation"].get<std::uint64_t>()};
    // endl flushes each acknowledgement at once. Text still in the buffer would be lost when a
    // later step kills the process, and a finished write would then look unacknowledged.
    if (answer) std::cout << "ack " << label << std::endl;
    else std::cout << "failed " << label << ": " << answer.error() << std::endl;
  }
  set_file_ops(nullptr);
  std::cout << "calls " << faulty.total_calls() << std::endl;
  return 0;
}

int check_archive(const Json& payload, const ArchiveTicket& ticket) {
  Json files = Json::object();
  Json errors = Json::array();
  for (const auto name_view : ARCHIVE_FILES) {
    const std::string name(name_view);
    auto whole = call("archive_read", Json{{"name", name}});
    auto pieces = read_in_chunks(name);
    if (!whole) errors.push_back("read " + name + ": " + whole.error());
    if (!pieces) errors.push_back("chunked read " + name + ": " + pieces.error());
    if (whole && pieces && whole->get<std::string>() != *pieces)
      errors.push_back("whole and chunked reads of " + name + " differ");
    auto path = archive_file_path(name);
    // Null marks a file that does not exist or could not be read, which keeps it apart from an
    // existing empty file.
    files[name] = path && exists_no_follow(*path) && whole ? *whole : Json();
  }
  // The probe is written only after the texts were collected, so the report shows the files as
  // they were found.
  const Json report = {{"files", files}, {"errors", errors}, {"nextWrite", next_write(payload["probe"], ticket)}};
  std::cout << report.dump() << std::endl;
  return 0;
}

}  // namespace lv::store::testing
