/*
 * Joins a page's request to the body registered for its name and sends back the body's result, or
 * the text of a std::exception it threw, through the reply. Bodies enter a shared store through
 * CommandRegistry::add; dispatch_command looks one up, then queues it on the command thread or
 * spawns it as a coroutine. The store's mutex guards the map alone and is released before a body
 * runs.
 */
#include "commands/dispatcher.h"

#include "commands/registry.h"
#include "runtime/runtime.h"

#include <pthread.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace lv::commands {
namespace {

// Synchronous bodies run here, one at a time in the order their requests arrived, so that file
// writes (fsync, the archive lock) never hold the thread that delivers requests: the shell's main
// loop keeps running while a body waits on the disk.
class CommandThread {
 public:
  CommandThread() : worker_([this] { serve(); }) {}

  void post(std::function<void()> job) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      jobs_.push_back(std::move(job));
    }
    queued_.notify_one();
  }

 private:
  [[noreturn]] void serve() {
    ::pthread_setname_np(::pthread_self(), "lv-commands");
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        // The condition is tested under the lock, so a job posted before the wait starts is not
        // missed.
        queued_.wait(lock, [this] { return !jobs_.empty(); });
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      // Runs with the mutex released, so post does not wait for a body to end.
      job();
    }
  }

  std::mutex mutex_;
  std::condition_variable queued_;
  std::deque<std::function<void()>> jobs_;
  // Declared last so that the mutex, the condition and the queue exist before the thread starts
  // using them.
  std::thread worker_;
};

CommandThread& command_thread() {
  // Never destroyed: the process ends while the thread waits for work.
  static CommandThread* instance = new CommandThread();
  return *instance;
}

// std::less<> lets find search by string_view without building a string.
struct Store {
  std::mutex mutex;
  std::map<std::string, Registered, std::less<>> bodies;
};

Store& store() {
  static Store instance;
  return instance;
}

}  // namespace

std::string invalid_args(std::string_view key, std::string_view command, std::string_view reason) {
  return "invalid args `" + std::string(key) + "` for command `" + std::string(command) + "`: " + std::string(reason);
}

std::string command_not_found(std::string_view name) { return "Command " + std::string(name) + " not found"; }

Status CommandRegistry::add(std::string_view name, Registered glue) {
  const CommandEntry* entry = find_command(name);
  if (entry == nullptr) return fail("no command named " + std::string(name) + " in the command table");
  if (entry->run != glue.run) return fail("command " + std::string(name) + " registered with the wrong run kind");
  std::lock_guard<std::mutex> lock(store().mutex);
  // Registering a name again replaces its earlier body.
  store().bodies.insert_or_assign(std::string(name), std::move(glue));
  return {};
}

const Registered* CommandRegistry::find(std::string_view name) const {
  if (find_command(name) == nullptr) return nullptr;
  std::lock_guard<std::mutex> lock(store().mutex);
  const auto found = store().bodies.find(name);
  // Entries are never removed, so the pointer stays valid after the lock is released.
  return found == store().bodies.end() ? nullptr : &found->second;
}

std::size_t CommandRegistry::size() const {
  std::lock_guard<std::mutex> lock(store().mutex);
  return store().bodies.size();
}

CommandRegistry& registry() {
  static CommandRegistry instance;
  return instance;
}

// The request is moved from only after the lookup succeeded, which is what leaves it untouched on
// false.
bool dispatch_command(CommandRequest& request) {
  const Registered* glue = registry().find(request.name);
  if (glue == nullptr) return false;
  if (glue->run == Run::sync) {
    command_thread().post([glue, request = std::move(request)] {
      // The reply is called outside the try, so an exception thrown by it does not lead to a
      // second answer.
      Result<Json> result = [&]() -> Result<Json> {
        try {
          return glue->sync(request);
        } catch (const std::exception& error) {
          return fail(std::string("internal error: ") + error.what());
        }
      }();
      request.reply(std::move(result));
    });
    return true;
  }
  // The coroutine reads its captures from the closure, so the closure has to live until the
  // coroutine ends.
  auto task = [glue, request = std::move(request)]() mutable -> asio::awaitable<void> {
    // Copied out first, because the request is moved into the body before the answer is sent.
    Reply reply = request.reply;
    Result<Json> result = fail("internal error");
    try {
      result = co_await glue->async(std::move(request));
    } catch (const std::exception& error) {
      result = fail(std::string("internal error: ") + error.what());
    }
    reply(std::move(result));
  };
  if (glue->start_on == StartOn::blocking_pool) runtime::spawn_on_blocking_pool(std::move(task));
  else runtime::spawn(std::move(task));
  return true;
}

}  // namespace lv::commands
