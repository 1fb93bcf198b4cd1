#pragma once
// The heap of a process that stays open all day.

namespace lv::app {

// Hands the free pages of every heap arena back to the system. Start-up builds the app context on
// a thread of its own and drops what it parsed on the way; glibc keeps those pages otherwise.
void return_free_heap();

}  // namespace lv::app
