#include "hud/state/layout_file.h"

#include <asio/post.hpp>
#include <condition_variable>
#include <mutex>

#include "runtime/background_work.h"
#include "runtime/runtime.h"
#include "util/atomic_file.h"
#include "util/paths.h"

namespace lv::hud {
namespace {

// Serialises the whole-file replacements of hud-layout.json.
std::mutex& file_lock() {
  static std::mutex lock;
  return lock;
}

struct SaveQueue {
  std::mutex mutex;
  std::condition_variable idle;
  bool pending = false;
  bool running = false;
};

SaveQueue& save_queue() {
  static SaveQueue queue;
  return queue;
}

// Runs on the blocking pool until no request is left. The layout is read when the save starts,
// after the request, so a change made during a save leads to one more save of the newer layout.
void run_saves(runtime::BackgroundWork) {
  SaveQueue& queue = save_queue();
  std::unique_lock<std::mutex> lock(queue.mutex);
  while (queue.pending) {
    queue.pending = false;
    lock.unlock();
    (void)save_current_layout();
    lock.lock();
  }
  queue.running = false;
  queue.idle.notify_all();
}

}  // namespace

std::optional<std::filesystem::path> layout_file_path() {
  auto folder = paths::data_folder();
  if (!folder) return std::nullopt;
  return *folder / "hud-layout.json";
}

namespace {

// With the file lock held.
Status write_layout_text(const HudLayout& layout) {
  const auto path = layout_file_path();
  if (!path) return fail("no LOCALAPPDATA");
  std::error_code error;
  std::filesystem::create_directories(path->parent_path(), error);
  return write_file_atomic(*path, layout_file_text(layout));
}

}  // namespace

Status write_layout_file(const HudLayout& layout) {
  std::lock_guard<std::mutex> lock(file_lock());
  return write_layout_text(layout);
}

// The layout is read under the file lock, so the last write is always of the newest layout.
Status save_current_layout() {
  std::lock_guard<std::mutex> lock(file_lock());
  return write_layout_text(read_hud_layout());
}

void request_layout_save() {
  SaveQueue& queue = save_queue();
  std::lock_guard<std::mutex> lock(queue.mutex);
  queue.pending = true;
  if (queue.running) return;
  queue.running = true;
  asio::post(runtime::blocking_pool(), [work = runtime::begin_background_work()]() mutable { run_saves(std::move(work)); });
}

bool wait_for_layout_saves(std::chrono::milliseconds limit) {
  SaveQueue& queue = save_queue();
  std::unique_lock<std::mutex> lock(queue.mutex);
  return queue.idle.wait_for(lock, limit, [&] { return !queue.pending && !queue.running; });
}

void load_layout_file() {
  const auto path = layout_file_path();
  if (!path) return;
  const auto text = read_file(*path);
  if (!text) return;
  const auto file = parse_layout_file(*text);
  if (!file || !layout_file_version_readable(file->version)) return;
  (void)apply_hud_layout(layout_from_file(*file));
}

}  // namespace lv::hud
