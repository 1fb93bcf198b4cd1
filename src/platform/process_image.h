#pragma once
// What a running process says about itself, as the client link and the game probe read it.
#include <optional>
#include <string>
#include <vector>

namespace lv::platform {

// The numbers of the running processes, in ascending order. Processes come and go while the table
// is read: an error ends the listing with what was read.
std::vector<long> process_ids();

// What moves whenever a process starts: the newest process number given out in this process's PID
// namespace (threads take numbers too), and the number of processes on the machine when /proc shows
// another namespace. Equal stamps read some time apart mean no process started between them.
// Nothing when it cannot be read.
struct ProcessTableStamp {
  long newest_id = 0;
  unsigned long process_count = 0;
  bool operator==(const ProcessTableStamp&) const = default;
};
std::optional<ProcessTableStamp> process_table_stamp();

// The process's arguments, argv[0] first; nothing when the process is gone or its entry cannot
// be read.
std::optional<std::vector<std::string>> process_arguments(long process_id);

// The executable the process runs, as the process itself names it: the Windows path Wine keeps in
// argv[0] for a program it runs, else the file the process executes. Nothing when the process is
// gone or neither can be read (as a process of another user that cannot be opened).
std::optional<std::string> process_image(long process_id);

}  // namespace lv::platform
