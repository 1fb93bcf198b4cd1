#pragma once
// Texts the render pass compares to decide whether a panel must be painted again. They are only
// compared, never stored or shown: any text that changes whenever a drawn part changes serves.
#include <string>
#include <vector>

#include "hud/commands/hud_payloads.h"
#include "hud/figures/objective_timers.h"
#include "hud/state/build_feed.h"

namespace lv::hud {

// The identity of the bench panel's next-item row: the next build step with its path label,
// adapted flag and source.
using NextBenchRowKey = NextBuildStep;

// The record's name and each field with its value, texts quoted, the source as None,
// Some(Lumenvault) or Some(Client).
std::string next_bench_row_key_text(const NextBenchRowKey& key);

// One line per relic row: the label, then augment and picked as 0 or 1.
std::vector<std::string> relic_key_lines(const std::vector<NativeHudRelicRow>& rows);

// Kind, icon, label, text, enemy, due, banner and the spawn second of one timer row.
std::string timer_row_key(const ObjectiveTimerRow& row);

// One line per buff row: label, remaining seconds rounded down, peak holders and the holders.
std::vector<std::string> row_key_lines(const std::vector<BuffTimer>& rows);

}  // namespace lv::hud
