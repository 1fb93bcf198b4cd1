#include "app/heap_at_rest.h"

#include <glib.h>
#include <malloc.h>

#include "util/image_pages.h"

namespace lv::app {
namespace {

// Start-up is over well before this: the first paint, the home page's first answers and the web
// process's own trim after its quiet start.
constexpr guint kSettledAfterSeconds = 10;

}  // namespace

void return_free_heap() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

void trim_library_pages_after_start_up() {
  g_timeout_add_seconds_full(
      G_PRIORITY_LOW, kSettledAfterSeconds,
      [](gpointer) -> gboolean {
        // Reading the page map and dropping the pages takes tens of milliseconds: not on the
        // thread that draws the windows.
        g_thread_unref(g_thread_new(
            "lv-trim",
            [](gpointer) -> gpointer {
              (void)image_pages::trim_loaded_images();
              return nullptr;
            },
            nullptr));
        return G_SOURCE_REMOVE;
      },
      nullptr, nullptr);
}

}  // namespace lv::app
