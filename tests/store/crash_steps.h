#pragma once
// The two sides of the kill-point run, both inside the crash helper process: a writer that runs
// a list of store writes and says which ones were acknowledged, and a fresh reader that reads the
// archive back and tries the next write.
#include "commands/json.h"
#include "store/faulty_file_ops.h"
#include "store/records.h"

namespace lv::store::testing {

// Payload {"steps":[{"command", "args", "ack"}]}: runs each command with the ticket, in order; an
// "archive_begin" step takes a fresh ticket for the steps after it.
// Appends start on a fresh line when the file ends inside a line, as the web appender does.
// Prints "ack <label>" once a step's call succeeded and "failed <label>: <error>" when it did
// not, then "calls <n>", the number of file calls made. Answers the exit code.
int run_steps(const Json& payload, const ArchiveTicket& ticket, FaultyFileOps& faulty);

// Payload {"probe": line}: prints one JSON line {"files": {name: whole text or null}, "errors":
// [...], "nextWrite": "ok" or the error}. Each file is read whole and in small chunks (the two
// must agree); then the probe line is appended to the match file and read back.
int check_archive(const Json& payload, const ArchiveTicket& ticket);

}  // namespace lv::store::testing
