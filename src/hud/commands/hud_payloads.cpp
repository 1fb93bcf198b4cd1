/*
 * Turns the records sent to the HUD setters into typed payloads. Each read_record starts from a
 * default-built record, lets a Fields helper read into it key by key, and ends with finish, which
 * yields either the filled record or the first error. The layout nests this: its nudges are
 * records with a read_record of their own.
 */
#include "hud/commands/hud_payloads.h"

#include <type_traits>
#include <utility>

namespace lv::hud {
namespace {

namespace kind = commands::kind;

// Reads the fields of one record in declaration order and keeps the first failure; once a field
// failed the later ones are not looked at.
class Fields {
 public:
  explicit Fields(kind::RecordReader& in) : in_(in) {}

  template <class Kind, class T>
  void required(std::string_view key, T& out) {
    if (!error_) keep(in_.field<Kind>(key), out);
  }
  // The current value of out goes in as the fallback, so the default for an absent key is whatever
  // the record was built with.
  template <class Kind, class T>
  void defaulted(std::string_view key, T& out) {
    if (!error_) keep(in_.defaulted_field<Kind>(key, out), out);
  }
  template <class Kind, class T>
  void optional(std::string_view key, T& out) {
    if (!error_) keep(in_.optional_field<Kind>(key), out);
  }

  // Chooses the reader at compile time from a tag type; a tag other than Required or Defaulted is
  // read as optional.
  template <class Carried, class Kind, class T>
  void carried_as(std::string_view key, T& out) {
    if constexpr (std::is_same_v<Carried, carried::Required>) required<Kind>(key, out);
    else if constexpr (std::is_same_v<Carried, carried::Defaulted>) defaulted<Kind>(key, out);
    else optional<Kind>(key, out);
  }

  // A stored error wins over the record, so a half-filled one never reaches the caller.
  template <class Record>
  Result<Record> finish(Record record) {
    if (error_) return std::move(*error_);
    return record;
  }

 private:
  // The one place where error_ is set; a failed read leaves out untouched.
  template <class Value, class T>
  void keep(Result<Value>&& value, T& out) {
    if (value) out = std::move(value).value();
    else error_ = std::move(value).take_error();
  }

  kind::RecordReader& in_;
  std::optional<Error> error_;
};

using Nudge = kind::Record<NativeHudNudgePayload>;

}  // namespace

Result<NativeHudModulesPayload> NativeHudModulesPayload::read_record(kind::RecordReader& in) {
  NativeHudModulesPayload out;
  Fields fields(in);
// Expands to one carried_as call per entry of LV_HUD_SWITCHES, so the entry itself fixes the key,
// the wire kind and whether it may be absent; type and start are not used here.
#define LV_HUD_SWITCH_READ(field, key, how, wire, type, start) \
  fields.carried_as<carried::how, kind::wire>(key, out.field);
  LV_HUD_SWITCHES(LV_HUD_SWITCH_READ)
#undef LV_HUD_SWITCH_READ
  return fields.finish(std::move(out));
}

Result<NativeHudNudgePayload> NativeHudNudgePayload::read_record(kind::RecordReader& in) {
  NativeHudNudgePayload out;
  Fields fields(in);
  // If dx is 4 and dy fails to read, out.dx is already 4, scale is skipped and finish returns the
  // error from dy.
  fields.required<kind::I32>("dx", out.dx);
  fields.required<kind::I32>("dy", out.dy);
  fields.defaulted<kind::I32>("scale", out.scale);
  return fields.finish(out);
}

Result<NativeHudLayoutPayload> NativeHudLayoutPayload::read_record(kind::RecordReader& in) {
  NativeHudLayoutPayload out;
  Fields fields(in);
  fields.required<Nudge>("cs", out.cs);
  fields.required<Nudge>("skill", out.skill);
  fields.required<Nudge>("tab", out.tab);
  // Unlike the other three, timers may be left out without failing the layout.
  fields.optional<Nudge>("timers", out.timers);
  return fields.finish(out);
}

Result<NativeHudBuildStep> NativeHudBuildStep::read_record(kind::RecordReader& in) {
  NativeHudBuildStep out;
  Fields fields(in);
  fields.required<kind::I64>("id", out.id);
  fields.required<kind::Text>("name", out.name);
  return fields.finish(std::move(out));
}

Result<NativeHudUpgrade> NativeHudUpgrade::read_record(kind::RecordReader& in) {
  NativeHudUpgrade out;
  Fields fields(in);
  fields.required<kind::I64>("id", out.id);
  fields.required<kind::List<kind::I64>>("into", out.into);
  return fields.finish(std::move(out));
}

Result<NativeHudRouteStep> NativeHudRouteStep::read_record(kind::RecordReader& in) {
  NativeHudRouteStep out;
  Fields fields(in);
  fields.required<kind::Text>("label", out.label);
  fields.required<kind::Number>("estFinishSec", out.est_finish_sec);
  return fields.finish(std::move(out));
}

Result<NativeHudRelicRow> NativeHudRelicRow::read_record(kind::RecordReader& in) {
  NativeHudRelicRow out;
  Fields fields(in);
  fields.required<kind::Text>("label", out.label);
  fields.defaulted<kind::Bool>("augment", out.augment);
  fields.defaulted<kind::Bool>("picked", out.picked);
  return fields.finish(std::move(out));
}

}  // namespace lv::hud
