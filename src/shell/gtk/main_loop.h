#pragma once
// The main thread and its loop: who the main thread is, posting work to it from anywhere, and the
// shutdown flag after which nothing new is accepted.
#include <functional>

#include "util/result.h"

namespace lv::shell::gtk {

// Records the calling thread as the main thread (the one that opened the display).
void mark_main_thread();
bool is_main_thread();

void begin_shutdown();

// Queues `work` on the default main context; it runs on the main thread on a later iteration,
// never inline, even when called on the main thread.
Status post_to_main_thread(std::function<void()> work);

}  // namespace lv::shell::gtk
