#pragma once
// Searches of the process table that share their listings of /proc: whenever one of them lists it,
// every other registered search reads the same listing and hands its answer to its owner, which
// keeps it as if it had searched then. The client check and the game check each search every few
// seconds; together they list /proc once where they listed it twice.
#include <functional>

#include "platform/young_process_scan.h"

namespace lv::platform {

struct ProcessSearch {
  // The process the search looks for.
  std::function<bool(long process_id)> wanted;
  // The owner's clock, which times its reuse of an answer and the settling of names.
  std::function<YoungProcessScan::Clock::time_point()> now;
  // Gets the answer of a listing another search made, with no lock of this module held. It must
  // not wait for its owner's lock: an owner busy with a search of its own may skip the answer.
  std::function<void(bool found)> noted;
};

using ProcessSearchId = int;

ProcessSearchId add_process_search(ProcessSearch search);
// Lists /proc once: answers search `id` at `now` and hands every other search its answer.
bool search_processes(ProcessSearchId id, YoungProcessScan::Clock::time_point now);
// Forgets the processes search `id` has seen settled.
void forget_settled_processes(ProcessSearchId id);

}  // namespace lv::platform
