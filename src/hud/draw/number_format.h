#pragma once
// Short number texts of the HUD panels.
#include <cstdint>
#include <string>

namespace lv::hud {

// 950, 1.2k, 2k, 9.9k, 10k, 123k.
std::string format_k(std::int64_t count);
// One decimal, ties as format_k rounds them: 7.0, 12.4, -0.5.
std::string format_one_decimal(double value);
// 12,345 and -1,234,567.
std::string format_grouped(std::int64_t number);

}  // namespace lv::hud
