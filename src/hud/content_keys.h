#pragma once
// Texts the render pass compares to decide whether a panel must be painted again. They are only
// compared, never stored or shown: any text that changes whenever a drawn part changes serves.
#include <string>
#include <vector>

#include "hud/objective_timers.h"

namespace lv::hud {

// Kind, icon, label, text, enemy, due, banner and the spawn second of one timer row.
std::string timer_row_key(const ObjectiveTimerRow& row);

// One line per buff row: label, remaining seconds rounded down, peak holders and the holders.
std::vector<std::string> row_key_lines(const std::vector<BuffTimer>& rows);

}  // namespace lv::hud
