#pragma once
// Shared set-up of the store tests: a fresh LOCALAPPDATA per test, the store's commands in the
// dispatcher, a controllable clock and small file helpers.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>

#include "commands/json.h"
#include "store/records.h"
#include "store/store_clock.h"
#include "util/result.h"

namespace lv::store::testing {

class FakeClock final : public StoreClock {
 public:
  std::uint64_t wall_ms() override { return wall_.load(); }
  std::chrono::steady_clock::time_point monotonic() override {
    reads_.fetch_add(1);
    return std::chrono::steady_clock::time_point(std::chrono::milliseconds(mono_.fetch_add(step_.load())));
  }
  void set_wall_ms(std::uint64_t ms) { wall_.store(ms); }
  void advance(std::chrono::milliseconds by) { mono_.fetch_add(by.count()); }
  // Every monotonic read moves the clock on by `step` (lets a polling loop reach its deadline).
  void step_per_read(std::chrono::milliseconds step) { step_.store(step.count()); }
  int reads() const { return reads_.load(); }

 private:
  std::atomic<std::uint64_t> wall_{1'700'000'000'000};
  std::atomic<std::int64_t> mono_{1'000'000};
  std::atomic<std::int64_t> step_{0};
  std::atomic<int> reads_{0};
};

// A fresh folder in the system temp folder.
std::filesystem::path make_temp_folder(const std::string& prefix);

std::string read_bytes(const std::filesystem::path& path);
void write_bytes(const std::filesystem::path& path, const std::string& bytes);
bool exists_no_follow(const std::filesystem::path& path);

// Sends one request through the dispatcher and waits for its answer.
Result<Json> call(const std::string& name, Json payload = Json::object());
ArchiveTicket begin_ticket();
Json ticket_json(const ArchiveTicket& ticket);

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::filesystem::path data_folder() const { return local_app_data_ / "Lumenvault"; }
  std::filesystem::path archive_folder() const { return data_folder() / "archive"; }

  std::filesystem::path local_app_data_;
};

}  // namespace lv::store::testing
