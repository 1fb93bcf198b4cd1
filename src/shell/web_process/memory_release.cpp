// Loaded into the app's web processes. It gives the app's own pages one function,
// `lumenvaultReleaseMemory()`, which asks the engine, once the page's script has returned, for the
// release it otherwise makes only when the process nears its memory limit: a full collection, the
// compiled code of functions not running, the caches and the free malloc pages. Without it what the
// pages a player left behind hold stays until the engine next collects, which an idle window may
// never make happen.
#include <dlfcn.h>
#include <webkit2/webkit-web-extension.h>

#include <cstring>
#include <string>

#include "shell/web_process/idle_trim.h"

namespace {

// The app's own origin, handed over by the desktop process; no other page gets the function.
std::string app_origin;

// The engine's own release entry point, the one its memory check calls. It is not public API, so it
// is looked up by name; a WebKit that lacks it leaves the function doing nothing.
using Singleton = void* (*)();
using ReleaseMemory = void (*)(void* handler, bool critical, bool synchronous);

void release_memory() {
  static const auto singleton =
      reinterpret_cast<Singleton>(dlsym(RTLD_DEFAULT, "_ZN3WTF21MemoryPressureHandler9singletonEv"));
  static const auto release = reinterpret_cast<ReleaseMemory>(
      dlsym(RTLD_DEFAULT, "_ZN3WTF21MemoryPressureHandler13releaseMemoryENS_8CriticalENS_11SynchronousE"));
  if (singleton == nullptr || release == nullptr) return;
  release(singleton(), true, true);
}

guint pending_release = 0;

gboolean release_when_idle(gpointer) {
  pending_release = 0;
  release_memory();
  lv::web_process::trim_idle_working_set();
  return G_SOURCE_REMOVE;
}

// Called from the page's script: the release itself waits until the script has returned, so that no
// function of the page is running while its compiled code is dropped.
void release_soon() {
  if (pending_release == 0) pending_release = g_idle_add(release_when_idle, nullptr);
}

void expose_to_page(WebKitScriptWorld* world, WebKitWebPage*, WebKitFrame* frame, gpointer) {
  const char* uri = webkit_frame_get_uri(frame);
  if (!webkit_frame_is_main_frame(frame) || uri == nullptr || app_origin.empty() ||
      std::strncmp(uri, app_origin.c_str(), app_origin.size()) != 0) {
    return;
  }
  JSCContext* context = webkit_frame_get_js_context_for_script_world(frame, world);
  JSCValue* function = jsc_value_new_function(context, "lumenvaultReleaseMemory", G_CALLBACK(release_soon), nullptr,
                                              nullptr, G_TYPE_NONE, 0);
  jsc_context_set_value(context, "lumenvaultReleaseMemory", function);
  g_object_unref(function);
  g_object_unref(context);
}

}  // namespace

extern "C" G_MODULE_EXPORT void webkit_web_extension_initialize_with_user_data(WebKitWebExtension*, GVariant* origin) {
  if (origin == nullptr || !g_variant_is_of_type(origin, G_VARIANT_TYPE_STRING)) return;
  app_origin = std::string(g_variant_get_string(origin, nullptr)) + "/";
  g_signal_connect(webkit_script_world_get_default(), "window-object-cleared", G_CALLBACK(expose_to_page), nullptr);
}
