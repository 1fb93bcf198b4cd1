#pragma once
// Arguments of the HUD setters, read from their JSON object form or from an array of the fields in
// declaration order. Optional fields take null as absent; defaulted fields take their default only
// when missing (a present null is refused); a reader that fails changes nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "commands/arg_kinds.h"
#include "hud/state/hud_switches.h"
#include "util/result.h"

namespace lv::hud {

// How a record carries one of its fields: sent always; taking a default when missing; or with null
// (or a missing key) as absent.
namespace carried {
struct Required {};
struct Defaulted {};
struct Optional {};
template <class Carried, class Kind>
using Value =
    std::conditional_t<std::is_same_v<Carried, Optional>, std::optional<typename Kind::type>, typename Kind::type>;
template <class Carried, class Kind, class Start>
Value<Carried, Kind> start_value(Start start) {
  if constexpr (std::is_same_v<Carried, Optional>) return std::nullopt;
  else return start;
}
}  // namespace carried

// One field per HUD switch (hud/state/hud_switches.h), in the list's order.
struct NativeHudModulesPayload {
  static constexpr const char* record_name = "NativeHudModulesPayload";
#define LV_HUD_SWITCH_COUNT(...) +1
  static constexpr std::size_t field_count = 0 LV_HUD_SWITCHES(LV_HUD_SWITCH_COUNT);
#undef LV_HUD_SWITCH_COUNT
#define LV_HUD_SWITCH_PAYLOAD(field, key, how, wire, type, start) \
  carried::Value<carried::how, commands::kind::wire> field =      \
      carried::start_value<carried::how, commands::kind::wire>(start);
  LV_HUD_SWITCHES(LV_HUD_SWITCH_PAYLOAD)
#undef LV_HUD_SWITCH_PAYLOAD
  static Result<NativeHudModulesPayload> read_record(commands::kind::RecordReader& in);
};

struct NativeHudNudgePayload {
  static constexpr const char* record_name = "NativeHudNudgePayload";
  static constexpr std::size_t field_count = 3;
  std::int32_t dx = 0;
  std::int32_t dy = 0;
  std::int32_t scale = 100;
  static Result<NativeHudNudgePayload> read_record(commands::kind::RecordReader& in);
};

struct NativeHudLayoutPayload {
  static constexpr const char* record_name = "NativeHudLayoutPayload";
  static constexpr std::size_t field_count = 4;
  NativeHudNudgePayload cs;
  NativeHudNudgePayload skill;
  NativeHudNudgePayload tab;
  std::optional<NativeHudNudgePayload> timers;
  static Result<NativeHudLayoutPayload> read_record(commands::kind::RecordReader& in);
};

struct NativeHudBuildStep {
  static constexpr const char* record_name = "NativeHudBuildStep";
  static constexpr std::size_t field_count = 2;
  std::int64_t id = 0;
  std::string name;
  bool operator==(const NativeHudBuildStep&) const = default;
  static Result<NativeHudBuildStep> read_record(commands::kind::RecordReader& in);
};

struct NativeHudUpgrade {
  static constexpr const char* record_name = "NativeHudUpgrade";
  static constexpr std::size_t field_count = 2;
  std::int64_t id = 0;
  std::vector<std::int64_t> into;
  static Result<NativeHudUpgrade> read_record(commands::kind::RecordReader& in);
};

struct NativeHudRouteStep {
  static constexpr const char* record_name = "NativeHudRouteStep";
  static constexpr std::size_t field_count = 2;
  std::string label;
  double est_finish_sec = 0;
  static Result<NativeHudRouteStep> read_record(commands::kind::RecordReader& in);
};

struct NativeHudRelicRow {
  static constexpr const char* record_name = "NativeHudRelicRow";
  static constexpr std::size_t field_count = 3;
  std::string label;
  bool augment = false;
  bool picked = false;
  bool operator==(const NativeHudRelicRow&) const = default;
  static Result<NativeHudRelicRow> read_record(commands::kind::RecordReader& in);
};

// Argument kinds of the dispatcher for these records.
using ModulesArg = commands::kind::Record<NativeHudModulesPayload>;
using LayoutArg = commands::kind::Record<NativeHudLayoutPayload>;
using BuildStepsArg = commands::kind::List<commands::kind::Record<NativeHudBuildStep>>;
using UpgradesArg = commands::kind::List<commands::kind::Record<NativeHudUpgrade>>;
using RouteStepsArg = commands::kind::List<commands::kind::Record<NativeHudRouteStep>>;
using RelicRowsArg = commands::kind::List<commands::kind::Record<NativeHudRelicRow>>;

inline Result<NativeHudModulesPayload> read_native_hud_modules_arg(const Json& value) { return ModulesArg::read(value); }
inline Result<NativeHudLayoutPayload> read_native_hud_layout_arg(const Json& value) { return LayoutArg::read(value); }

}  // namespace lv::hud
