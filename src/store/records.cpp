#include "store/records.h"

namespace lv::store {

using commands::kind::Text;
using commands::kind::U64;

Result<ArchiveTicket> ArchiveTicket::read_record(commands::kind::RecordReader& in) {
  auto id = in.field<U64>("id");
  if (!id) return std::move(id).take_error();
  auto generation = in.field<U64>("generation");
  if (!generation) return std::move(generation).take_error();
  return ArchiveTicket{*id, *generation};
}

Json ArchiveTicket::to_json() const { return Json{{"id", id}, {"generation", generation}}; }

Result<ArchiveWriteEntry> ArchiveWriteEntry::read_record(commands::kind::RecordReader& in) {
  auto name = in.field<Text>("name");
  if (!name) return std::move(name).take_error();
  auto text = in.field<Text>("text");
  if (!text) return std::move(text).take_error();
  return ArchiveWriteEntry{std::move(*name), std::move(*text)};
}

Json ArchiveFileStat::to_json() const { return Json{{"exists", exists}, {"bytes", bytes}, {"path", path}}; }

Json ArchiveChunk::to_json() && {
  Json out = Json::object();
  // The object's members live in a vector whose growth copies them (their keys are const, so a
  // member's move may throw): room for all three first, or the megabyte of text is copied.
  out.get_ref<Json::object_t&>().reserve(3);
  out["text"] = std::move(text);
  out["nextOffset"] = next_offset;
  out["eof"] = eof;
  return out;
}

}  // namespace lv::store
