#pragma once
// Waits for what another thread or process brings about, without betting on how long it takes.
#include <chrono>
#include <thread>

namespace lv::testing_support {

template <class Check>
bool eventually(Check check, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (check()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return check();
}

}  // namespace lv::testing_support
