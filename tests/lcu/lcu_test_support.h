#pragma once
// Shared ground for the client-link tests: a temporary environment, a fake monotonic clock, a
// client process that counts as running and a process scan that finds nothing (so stand-ins of
// other tests are never seen), time limits no busy machine reaches, and helpers to run coroutines
// and dispatch commands.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <optional>

#include "commands/dispatcher.h"
#include "commands/json.h"
#include "fakes/lcu/client_environment.h"
#include "fakes/lcu/fake_league_client.h"
#include "fakes/lcu/stand_in_client_process.h"
#include "lcu/testing.h"
#include "runtime/runtime.h"
#include "support/fake_monotonic_clock.h"
#include "support/patient_client_limits.h"

namespace lv::lcu::test {

using FakeClock = test_support::FakeMonotonicClock<&testing::set_monotonic_clock>;

template <class T>
T run(asio::awaitable<T> task) {
  auto wrapped = [](asio::awaitable<T> inner) -> asio::awaitable<std::optional<T>> { co_return co_await std::move(inner); };
  return *runtime::run_sync(wrapped(std::move(task)));
}

inline Result<Json> invoke(const std::string& name, std::optional<Json> payload = Json::object()) {
  auto promise = std::make_shared<std::promise<Result<Json>>>();
  auto future = promise->get_future();
  commands::CommandRequest request{name, std::move(payload), {}, [promise](Result<Json> result) {
                                     promise->set_value(std::move(result));
                                   }};
  if (!commands::dispatch_command(request)) return fail("not registered: " + name);
  return future.get();
}

class LcuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::reset_caches();
    clock.install();
    testing::set_client_process_check([] { return true; });
    process_queries = std::make_shared<std::atomic<int>>(0);
    auto counter = process_queries;
    testing::set_client_process_query([counter]() -> std::optional<ProcessQueryOutput> {
      ++*counter;
      return ProcessQueryOutput{0, ""};
    });
  }
  void TearDown() override {
    testing::set_client_process_query({});
    testing::set_client_process_check({});
    testing::set_monotonic_clock({});
    testing::reset_caches();
  }

  std::unique_ptr<fakes::FakeLeagueClient> start_client(std::string password = fakes::FakeLeagueClient::DEFAULT_PASSWORD) {
    auto client = fakes::FakeLeagueClient::start(std::move(password));
    EXPECT_NE(client, nullptr);
    return client;
  }

  // A running client process for a reader in another process, which searches the real process
  // table; the test must hold the CTest resource lock "lcu_client_process".
  std::unique_ptr<fakes::StandInClientProcess> start_client_process() {
    auto process = fakes::StandInClientProcess::start(env.root() / "client-process", {});
    EXPECT_NE(process, nullptr);
    return process;
  }

  fakes::ClientEnvironment env;
  test_support::PatientClientLimits limits;
  FakeClock clock;
  std::shared_ptr<std::atomic<int>> process_queries;
};

}  // namespace lv::lcu::test
