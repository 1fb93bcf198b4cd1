#pragma once

namespace lv::web_process {

// Drops the resident pages of the loaded libraries' code and read-only data that an idle page does
// not run again, as an idle process's working set is trimmed. They stay in the page cache: whatever
// runs next maps them again from there.
void trim_idle_working_set();

}  // namespace lv::web_process
