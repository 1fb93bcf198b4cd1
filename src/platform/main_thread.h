#pragma once
// Work for the thread that owns the desktop (the shell's main loop). The platform layer knows no
// toolkit: the application installs the shell's run-on-main-thread call here. Until one is
// installed, posted work runs at once on the calling thread (single-threaded tests). A poster
// answers whether it took the work: the loop's error once it has ended and nothing runs it.
#include <functional>

#include "util/result.h"

namespace lv::platform {

using MainThreadWork = std::function<void()>;
// Result<void> is spelt out: Xlib's headers define a macro named Status.
using MainThreadPoster = std::function<Result<void>(MainThreadWork)>;

void set_main_thread_poster(MainThreadPoster poster);
bool main_thread_poster_installed();
// The installed poster's error when it refused the work (the work is dropped then).
Result<void> post_to_main(MainThreadWork work);

}  // namespace lv::platform
