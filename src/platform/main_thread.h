#pragma once
// Work for the thread that owns the desktop (the shell's main loop). The platform layer knows no
// toolkit: the application installs the shell's run-on-main-thread call here. Until one is
// installed, posted work runs at once on the calling thread (single-threaded tests).
#include <functional>

namespace lv::platform {

using MainThreadWork = std::function<void()>;
using MainThreadPoster = std::function<void(MainThreadWork)>;

void set_main_thread_poster(MainThreadPoster poster);
bool main_thread_poster_installed();
void post_to_main(MainThreadWork work);

}  // namespace lv::platform
