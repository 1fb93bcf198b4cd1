#pragma once
// The task that tells the pages whether a client process runs, on the client check's own pace and
// off the main thread; the last answer is remembered for pages that start listening later. Not
// started in self-test mode, where the client's answers come from a built-in session.
#include "shell/shell.h"

namespace lv::app {

void start_client_presence_task(shell::Shell& shell);

}  // namespace lv::app
