/*
 * Turns the drawn parts of a row into text, so that the render pass can tell by comparison whether
 * a panel has changed. The builders share the quoting and rounding helpers: names go through
 * quoting, flags become single digits, and running times are cut to whole seconds so that a clock
 * moving within one second leaves the text as it was. Nothing is kept between calls.
 */
#include "hud/panels/content_keys.h"

#include <algorithm>
#include <cmath>

namespace lv::hud {
namespace {

// Texts are quoted and escaped, so that no two lists give the same text.
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    // Without the backslash a single holder named a","b would read the same as the two holders a
    // and b.
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string quoted_list(const std::vector<std::string>& names) {
  std::string out = "[";
  for (std::size_t index = 0; index < names.size(); ++index) out += (index > 0 ? "," : "") + quoted(names[index]);
  return out + "]";
}

std::string whole_seconds(double seconds) {
  // NaN and infinity have no integer value, so they are caught before the cast. The clamp on the
  // next line keeps huge values within long long. 12.9 gives 12 and -0.5 gives -1.
  if (!std::isfinite(seconds)) return "-";
  return std::to_string(static_cast<long long>(std::floor(std::clamp(seconds, -1e15, 1e15))));
}

}  // namespace

std::string next_bench_row_key_text(const NextBenchRowKey& key) {
  const std::string source = key.source ? "Some(" + std::string(build_source_name(*key.source)) + ")" : "None";
  return "NextBenchRowKey { id: " + std::to_string(key.id) + ", name: " + quoted(key.name) +
         ", path_label: " + quoted(key.path_label) + ", adapted: " + (key.adapted ? "true" : "false") +
         ", source: " + source + " }";
}

std::vector<std::string> relic_key_lines(const std::vector<NativeHudRelicRow>& rows) {
  std::vector<std::string> lines;
  lines.reserve(rows.size());
  for (const NativeHudRelicRow& row : rows)
    lines.push_back(quoted(row.label) + (row.augment ? "1" : "0") + (row.picked ? "1" : "0"));
  return lines;
}

std::string timer_row_key(const ObjectiveTimerRow& row) {
  std::string key(objective_kind_name(row.kind));
  for (const std::string* part : {&row.icon, &row.label, &row.text}) key += quoted(*part);
  key += row.enemy ? "1" : "0";
  key += row.due ? "1" : "0";
  key += row.banner ? "1" : "0";
  // The @ part is left out when there is no spawn time, which keeps that case apart from a spawn
  // at second 0.
  if (row.spawn_at) key += "@" + whole_seconds(*row.spawn_at);
  return key;
}

std::vector<std::string> row_key_lines(const std::vector<BuffTimer>& rows) {
  std::vector<std::string> lines;
  lines.reserve(rows.size());
  for (const BuffTimer& row : rows) {
    // The slash keeps the two numbers apart: 1 and 23 would otherwise read like 12 and 3.
    lines.push_back(quoted(row.label) + whole_seconds(row.remaining) + "/" + std::to_string(row.peak_holders) +
                    quoted_list(row.holders));
  }
  return lines;
}

}  // namespace lv::hud
