#pragma once
// hud-probe.log: the overlay windows' measurement lines, written as given (first 2,000 characters)
// with no repeat or size rules; errors go back to the caller.
#include <cstddef>
#include <string_view>

#include "util/result.h"

namespace lv::diag {

inline constexpr std::size_t HUD_METRICS_MAX_CHARS = 2000;

Status log_hud_metrics(std::string_view payload);
// The first `max_chars` Unicode scalar values of UTF-8 text.
std::string_view first_characters(std::string_view text, std::size_t max_chars);

// Registers the commands whose bodies live here (log_hud_metrics).
Status register_commands();

}  // namespace lv::diag
