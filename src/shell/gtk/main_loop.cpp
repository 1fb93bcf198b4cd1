#include "shell/gtk/main_loop.h"

#include <glib.h>

#include <atomic>
#include <cstdio>
#include <exception>
#include <thread>

namespace lv::shell::gtk {
namespace {

std::atomic<std::thread::id> main_thread_id{};
std::atomic<bool> stopping{false};

gboolean run_posted(gpointer data) {
  auto* work = static_cast<std::function<void()>*>(data);
  try {
    (*work)();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "main-thread task failed: %s\n", error.what());
  } catch (...) {
    std::fprintf(stderr, "main-thread task failed\n");
  }
  return G_SOURCE_REMOVE;
}

void free_posted(gpointer data) { delete static_cast<std::function<void()>*>(data); }

}  // namespace

void mark_main_thread() { main_thread_id.store(std::this_thread::get_id()); }

bool is_main_thread() { return main_thread_id.load() == std::this_thread::get_id(); }

void begin_shutdown() { stopping.store(true); }

Status post_to_main_thread(std::function<void()> work) {
  if (stopping.load()) return fail("the shell is shutting down");
  // An idle source rather than g_main_context_invoke: invoke runs the work inline on a thread
  // that manages to acquire the context, which a worker can while the main loop is between
  // iterations.
  g_idle_add_full(G_PRIORITY_DEFAULT, run_posted, new std::function<void()>(std::move(work)), free_posted);
  return {};
}

}  // namespace lv::shell::gtk
