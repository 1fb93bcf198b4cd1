#pragma once
// Runs one piece of work on a thread with a stack of a chosen size and waits for it. Building the
// application context decompresses and hashes the embedded assets with deep recursion in places,
// more than the default stack of a secondary thread allows.
#include <pthread.h>

#include <cstddef>
#include <cstring>
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "util/result.h"

namespace lv::app {

inline constexpr std::size_t CONTEXT_THREAD_STACK_BYTES = 8 * 1024 * 1024;

// Starts a thread of `stack_bytes` running `work`; a failure to start answers
// "unable to create thread with 8MiB stack: <system error>". The work's own error (or an escaped
// exception) comes back as "the generated context failed during its creation: <cause>".
template <class T>
Result<T> run_with_stack(std::size_t stack_bytes, std::function<Result<T>()> work) {
  struct Job {
    std::function<Result<T>()> work;
    std::optional<Result<T>> result;
  } job{std::move(work), std::nullopt};
  const auto body = [](void* raw) -> void* {
    auto* job = static_cast<Job*>(raw);
    try {
      job->result.emplace(job->work());
    } catch (const std::exception& error) {
      job->result.emplace(fail(std::string("uncaught exception: ") + error.what()));
    } catch (...) {
      job->result.emplace(fail("uncaught exception"));
    }
    return nullptr;
  };
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  int error = pthread_attr_setstacksize(&attributes, stack_bytes);
  pthread_t thread{};
  if (error == 0) error = pthread_create(&thread, &attributes, body, &job);
  pthread_attr_destroy(&attributes);
  if (error != 0) return fail(std::string("unable to create thread with 8MiB stack: ") + std::strerror(error));
  pthread_join(thread, nullptr);
  if (!job.result) return fail("the generated context failed during its creation");
  if (!job.result->ok()) return fail("the generated context failed during its creation: " + job.result->error());
  return std::move(*job.result);
}

}  // namespace lv::app
