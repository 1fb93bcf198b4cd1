#include "platform/main_thread.h"

#include <memory>
#include <mutex>

namespace lv::platform {
namespace {

std::mutex& poster_mutex() {
  static std::mutex mutex;
  return mutex;
}
std::shared_ptr<MainThreadPoster>& installed_poster() {
  static std::shared_ptr<MainThreadPoster> poster;
  return poster;
}

std::shared_ptr<MainThreadPoster> current_poster() {
  std::lock_guard<std::mutex> lock(poster_mutex());
  return installed_poster();
}

}  // namespace

void set_main_thread_poster(MainThreadPoster poster) {
  std::lock_guard<std::mutex> lock(poster_mutex());
  installed_poster() = poster ? std::make_shared<MainThreadPoster>(std::move(poster)) : nullptr;
}

bool main_thread_poster_installed() { return current_poster() != nullptr; }

Result<void> post_to_main(MainThreadWork work) {
  // The poster is copied out so that no lock is held while it (or the work) runs.
  if (auto poster = current_poster()) return (*poster)(std::move(work));
  work();
  return {};
}

}  // namespace lv::platform
