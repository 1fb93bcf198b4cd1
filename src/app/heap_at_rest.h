#pragma once
// The heap and the mapped libraries of a process that stays open all day.

namespace lv::app {

// Hands the free pages of every heap arena back to the system. Start-up builds the app context on
// a thread of its own and drops what it parsed on the way; glibc keeps those pages otherwise.
void return_free_heap();

// Once start-up has settled, drops the resident pages of the loaded libraries' code and read-only
// data (image_pages.h): start-up ran much of it once, and the pages it shares with the web process
// would otherwise stay resident for both. What runs later maps its pages again from the page cache.
void trim_library_pages_after_start_up();

}  // namespace lv::app
