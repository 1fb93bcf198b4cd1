#pragma once
// Work for the thread that owns the desktop (the shell's main loop). The platform layer knows no
// toolkit: the application installs the shell's run-on-main-thread call here. Until one is
// installed, posted work runs at once on the calling thread (single-threaded tests). A poster
// answers whether it took the work: false once the main loop has ended and nothing runs it.
#include <functional>

namespace lv::platform {

using MainThreadWork = std::function<void()>;
using MainThreadPoster = std::function<bool(MainThreadWork)>;

void set_main_thread_poster(MainThreadPoster poster);
bool main_thread_poster_installed();
// False when the installed poster refused the work (it is dropped then).
bool post_to_main(MainThreadWork work);

}  // namespace lv::platform
