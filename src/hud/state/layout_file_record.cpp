/*
 * Turns the text of the saved layout into a LayoutFile and back, and converts between that record
 * and the HUD's layout. Objects and arrays both go through read_field, which picks the target by
 * the key's position in KEYS, and the first value that does not fit ends the read with an error.
 * Parsing checks only shape and integer range; the HUD's own limits are applied later, in
 * layout_from_file. The version is parsed like other numbers, so a caller has to ask
 * layout_file_version_readable before using the record.
 */
#include "hud/state/layout_file_record.h"

#include <algorithm>
#include <limits>
#include <set>

#include "commands/json.h"

namespace lv::hud {
namespace {

// The record's keys in declaration order, which is also the element order of the array form.
constexpr std::array<std::string_view, 8> KEYS = {"version",  "cs",          "skill",  "tab",
                                                  "cs_scale", "skill_scale", "timers", "timers_scale"};
// The first four keys, version to tab, must be present. The later ones may be missing and then
// keep the start values of LayoutFile, so a text without timers can still be read.
constexpr std::size_t REQUIRED_FIELDS = 4;

bool known_key(std::string_view key) { return std::find(KEYS.begin(), KEYS.end(), key) != KEYS.end(); }

Error refused(std::string_view key, std::string_view reason) {
  return fail("`" + std::string(key) + "`: " + std::string(reason));
}

// A non-negative integer without fraction or exponent, at most `max`.
Result<std::uint64_t> read_count(const Json& value, std::string_view key, std::uint64_t max) {
  // The test is on how the number is written, not on its value: 1e2 is whole but is parsed as a
  // floating-point number, so it is refused.
  if (!value.is_number_integer()) return refused(key, "not an integer");
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > max) return refused(key, "out of range");
    return number;
  }
  // "-0" is the only signed text that names a non-negative number.
  if (value.get<std::int64_t>() != 0) return refused(key, "negative");
  return std::uint64_t{0};
}

// Gives both numbers or an error: [10, -20] is read as 10 and -20, while [10], [10, 20, 30] and
// [10, 2.5] are refused.
Result<OffsetPair> read_pair(const Json& value, std::string_view key) {
  if (!value.is_array()) return refused(key, "not a two-integer array");
  if (value.size() != 2) return refused(key, "not two elements");
  OffsetPair pair{};
  for (std::size_t i = 0; i < 2; ++i) {
    const Json& element = value[i];
    if (!element.is_number_integer()) return refused(key, "not an integer");
    constexpr auto low = std::numeric_limits<std::int32_t>::min();
    constexpr auto high = std::numeric_limits<std::int32_t>::max();
    // Each element is compared in the type it was parsed as. Reading 18446744073709551615 as
    // signed first would turn it into -1 and let it pass.
    if (element.is_number_unsigned() ? element.get<std::uint64_t>() > static_cast<std::uint64_t>(high)
                                     : element.get<std::int64_t>() < low)
      return refused(key, "out of the signed 32-bit range");
    pair[i] = static_cast<std::int32_t>(element.get<std::int64_t>());
  }
  return pair;
}

// The index is both the position in KEYS and the case number below, so the two must change
// together. The last case takes whatever is above 6; the callers keep the index below the size of
// KEYS.
Status read_field(LayoutFile& file, std::size_t index, const Json& value) {
  const std::string_view key = KEYS[index];
  const auto scale = [&](std::uint16_t& out) -> Status {
    // The bound is the range of the 16-bit field, which makes the cast below lossless. A scale of
    // 200 is therefore read as it stands and becomes 140 only in layout_from_file.
    auto number = read_count(value, key, std::numeric_limits<std::uint16_t>::max());
    if (!number) return std::move(number).take_error();
    out = static_cast<std::uint16_t>(*number);
    return {};
  };
  const auto pair = [&](OffsetPair& out) -> Status {
    auto read = read_pair(value, key);
    if (!read) return std::move(read).take_error();
    out = *read;
    return {};
  };
  switch (index) {
    case 0: {
      auto number = read_count(value, key, std::numeric_limits<std::uint32_t>::max());
      if (!number) return std::move(number).take_error();
      file.version = static_cast<std::uint32_t>(*number);
      return {};
    }
    case 1: return pair(file.cs);
    case 2: return pair(file.skill);
    case 3: return pair(file.tab);
    case 4: return scale(file.cs_scale);
    case 5: return scale(file.skill_scale);
    case 6: return pair(file.timers);
    default: return scale(file.timers_scale);
  }
}

// Looks up the known keys instead of walking the members, so their order does not matter and other
// keys are ignored. A key with a null value counts as present and is refused by its reader.
Result<LayoutFile> read_object(const Json& value) {
  LayoutFile file;
  for (std::size_t index = 0; index < KEYS.size(); ++index) {
    const auto found = value.find(std::string(KEYS[index]));
    if (found == value.end()) {
      if (index < REQUIRED_FIELDS) return refused(KEYS[index], "missing");
      continue;
    }
    if (auto read = read_field(file, index, *found); !read) return std::move(read).take_error();
  }
  return file;
}

// Elements are matched to KEYS by position alone. An array of six ends at skill_scale, so timers
// and timers_scale keep their start values.
Result<LayoutFile> read_array(const Json& value) {
  if (value.size() < REQUIRED_FIELDS || value.size() > KEYS.size())
    return fail("an array of " + std::to_string(value.size()) + " elements, expected 4 to 8");
  LayoutFile file;
  for (std::size_t index = 0; index < value.size(); ++index) {
    if (auto read = read_field(file, index, value[index]); !read) return std::move(read).take_error();
  }
  return file;
}

std::string pair_text(const OffsetPair& pair) {
  return "[\n    " + std::to_string(pair[0]) + ",\n    " + std::to_string(pair[1]) + "\n  ]";
}

std::uint16_t clamp_scale(std::uint16_t scale) { return std::clamp(scale, LAYOUT_SCALE_MIN, LAYOUT_SCALE_MAX); }

// Out-of-range values are moved to the limit, not refused: the pair [-2000, 15] with scale 30
// gives -800, 15 and 60.
LayoutNudge nudge_from_file(const OffsetPair& pair, std::uint16_t scale) {
  return {std::clamp(pair[0], -LAYOUT_OFFSET_LIMIT, LAYOUT_OFFSET_LIMIT),
          std::clamp(pair[1], -LAYOUT_OFFSET_LIMIT, LAYOUT_OFFSET_LIMIT), clamp_scale(scale)};
}

}  // namespace

Result<LayoutFile> parse_layout_file(std::string_view text) {
  // The JSON library skips a leading byte-order mark; this file must not have one.
  if (text.starts_with("\xEF\xBB\xBF")) return fail("a byte-order mark before the JSON text");
  // The library keeps the last of repeated keys; here a repeated field refuses the file.
  std::set<std::string, std::less<>> seen;
  bool repeated = false;
  // The callback sees each key while the text is parsed, when a repeat is still visible. Depth 1
  // means the members of the outermost object, so a key inside a nested value is not counted.
  const Json::parser_callback_t watch_keys = [&](int depth, Json::parse_event_t event, Json& parsed) {
    if (event == Json::parse_event_t::key && depth == 1 && parsed.is_string()) {
      const auto& key = parsed.get_ref<const std::string&>();
      // Only known keys are recorded, so a repeated unknown key does not refuse the file.
      if (known_key(key) && !seen.insert(key).second) repeated = true;
    }
    // Returning true keeps the value; false would drop it from the document.
    return true;
  };
  const Json value = Json::parse(text.begin(), text.end(), watch_keys, /*allow_exceptions=*/false);
  // Must come before the other checks, since a syntax error gives a discarded value and no
  // exception. Broken text is thus reported as such even when a key was also repeated.
  if (value.is_discarded()) return fail("not a JSON text");
  if (repeated) return fail("a repeated key");
  if (value.is_object()) return read_object(value);
  if (value.is_array()) return read_array(value);
  return fail("neither an object nor an array");
}

LayoutFile layout_file_of(const HudLayout& layout) {
  const auto pair = [](const LayoutNudge& nudge) { return OffsetPair{nudge.dx, nudge.dy}; };
  LayoutFile file;
  file.version = LAYOUT_FILE_VERSION;
  file.cs = pair(layout[LAYOUT_CS]);
  file.skill = pair(layout[LAYOUT_SKILL]);
  file.tab = pair(layout[LAYOUT_TAB]);
  file.cs_scale = clamp_scale(layout[LAYOUT_CS].scale);
  file.skill_scale = clamp_scale(layout[LAYOUT_SKILL].scale);
  file.timers = pair(layout[LAYOUT_TIMERS]);
  file.timers_scale = clamp_scale(layout[LAYOUT_TIMERS].scale);
  return file;
}

// The keys are spelled out here and not taken from KEYS, so a renamed key has to change in both
// places, or the reader no longer finds what was written.
std::string layout_file_text(const LayoutFile& file) {
  return "{\n  \"version\": " + std::to_string(file.version) + ",\n  \"cs\": " + pair_text(file.cs) +
         ",\n  \"skill\": " + pair_text(file.skill) + ",\n  \"tab\": " + pair_text(file.tab) +
         ",\n  \"cs_scale\": " + std::to_string(file.cs_scale) + ",\n  \"skill_scale\": " +
         std::to_string(file.skill_scale) + ",\n  \"timers\": " + pair_text(file.timers) +
         ",\n  \"timers_scale\": " + std::to_string(file.timers_scale) + "\n}";
}

std::string layout_file_text(const HudLayout& layout) { return layout_file_text(layout_file_of(layout)); }

HudLayout layout_from_file(const LayoutFile& file) {
  HudLayout layout;
  layout[LAYOUT_CS] = nudge_from_file(file.cs, file.cs_scale);
  layout[LAYOUT_SKILL] = nudge_from_file(file.skill, file.skill_scale);
  layout[LAYOUT_TAB] = LayoutNudge{};
  layout[LAYOUT_TIMERS] = nudge_from_file(file.timers, file.timers_scale);
  return layout;
}

// The upper bound has to follow LAYOUT_FILE_VERSION when that is raised, or load_layout_file would
// ignore the files this program saves.
bool layout_file_version_readable(std::uint32_t version) { return version >= 2 && version <= 4; }

}  // namespace lv::hud
