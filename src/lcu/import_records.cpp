/*
 * Reads item-set and rune-page payloads field by field from a command's record, and checks an item
 * set before it may be imported. Each read_record stops at the first field that is refused and
 * returns that refusal, so a caller never gets a half-filled payload. Reading covers only the
 * fields' presence and kinds; the rules that link fields to each other are in
 * validate_item_set_import.
 */
#include "lcu/import_records.h"

#include "util/utf8.h"

namespace lv::lcu {
namespace {

namespace kind = commands::kind;
using IdList = kind::List<kind::I64>;

// Moves a read field into `target`, or hands back its refusal.
template <class T>
bool take(Result<T> read, T& target, Error& refusal) {
  // On failure the target stays untouched and the reason lands in refusal, which the caller must
  // return at once.
  if (!read) {
    refusal = std::move(read).take_error();
    return false;
  }
  target = std::move(read).value();
  return true;
}

}  // namespace

Result<ItemSetBlock> ItemSetBlock::read_record(kind::RecordReader& in) {
  ItemSetBlock block;
  Error refusal;
  if (!take(in.field<kind::Text>("title"), block.title, refusal)) return refusal;
  if (!take(in.field<IdList>("items"), block.items, refusal)) return refusal;
  return block;
}

Result<ItemSetPayload> ItemSetPayload::read_record(kind::RecordReader& in) {
  ItemSetPayload payload;
  Error refusal;
  if (!take(in.field<kind::Text>("title"), payload.title, refusal)) return refusal;
  if (!take(in.field<kind::Text>("modeKey"), payload.mode_key, refusal)) return refusal;
  if (!take(in.field<kind::I64>("targetMapId"), payload.target_map_id, refusal)) return refusal;
  if (!take(in.field<kind::Text>("uid"), payload.uid, refusal)) return refusal;
  if (!take(in.field<IdList>("associatedChampions"), payload.associated_champions, refusal)) return refusal;
  if (!take(in.defaulted_field<kind::List<kind::Record<ItemSetBlock>>>("blocks"), payload.blocks, refusal))
    return refusal;
  if (!take(in.defaulted_field<IdList>("items"), payload.items, refusal)) return refusal;
  if (!take(in.defaulted_field<kind::List<kind::Text>>("missingItems"), payload.missing_items, refusal))
    return refusal;
  return payload;
}

Result<RunePagePayload> RunePagePayload::read_record(kind::RecordReader& in) {
  RunePagePayload page;
  Error refusal;
  if (!take(in.field<kind::Text>("name"), page.name, refusal)) return refusal;
  if (!take(in.field<kind::Text>("modeKey"), page.mode_key, refusal)) return refusal;
  if (!take(in.field<kind::I64>("targetMapId"), page.target_map_id, refusal)) return refusal;
  if (!take(in.field<kind::I64>("primaryStyleId"), page.primary_style_id, refusal)) return refusal;
  if (!take(in.field<kind::I64>("subStyleId"), page.sub_style_id, refusal)) return refusal;
  if (!take(in.field<IdList>("selectedPerkIds"), page.selected_perk_ids, refusal)) return refusal;
  return page;
}

// Returns the mode looked up from the payload's key and map, so a caller need not look it up
// again. Checks run in order and the first failure decides the message.
Result<LoadoutMode> validate_item_set_import(const ItemSetPayload& payload) {
  auto mode = validate_mode_key(payload.mode_key, payload.target_map_id);
  if (!mode) return mode;
  if (!mode->item_sets_ready) return fail(mode_not_ready_message(payload.mode_key));
  if (payload.associated_champions.size() != 1)
    return fail("Item-set import blocked: exactly one champion is required.");
  const std::int64_t champion_id = payload.associated_champions.front();
  if (champion_id <= 0) return fail("Item-set import blocked: invalid champion id.");
  // The uid is rebuilt from the mode and champion and must match exactly, which ties the payload
  // to the mode and champion it names.
  const std::string expected_uid = mode_item_set_uid(*mode, champion_id);
  if (payload.uid != expected_uid)
    return fail("Item-set import blocked: invalid mode-specific uid (expected " + expected_uid + ").");
  // Blank names are ignored; a single name with visible text blocks the whole import.
  for (const std::string& name : payload.missing_items) {
    if (!utf8::trim_white_space(name).empty())
      return fail("Item-set import blocked: one or more recommended items could not be mapped.");
  }
  bool any_id = false;
  bool invalid_id = false;
  const auto inspect = [&](const std::vector<std::int64_t>& ids) {
    for (const std::int64_t id : ids) {
      any_id = true;
      if (id < 1) invalid_id = true;
    }
  };
  // The flat item list counts only when there are no blocks. With one empty block and items
  // {1001}, nothing is inspected and the set is refused as having no mapped items.
  if (payload.blocks.empty()) {
    inspect(payload.items);
  } else {
    for (const ItemSetBlock& block : payload.blocks) inspect(block.items);
  }
  // Both flags are gathered over all lists first: no ids at all gives this message, while {1001,
  // 0} passes here and is refused by the next check.
  if (!any_id) return fail("Item-set import blocked: the set has no mapped items.");
  if (invalid_id) return fail("Item-set import blocked: the set contains an invalid item id.");
  return mode;
}

}  // namespace lv::lcu
