#pragma once
// The client keeps every item set of a summoner in one document. These pure steps build the
// program's entry, edit the "itemSets" list and pick the set the client holds for a champion and
// a map. The edit works on the document's text: entries and keys it does not remove go back
// exactly as the client wrote them.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/json.h"
#include "lcu/import_records.h"

namespace lv::lcu {

// The document's "itemSets" when the document is an object and that member is an array.
const Json* client_item_sets(const Json& document);

Json build_item_set_blocks(const ItemSetPayload& payload);
// The entry an import appends.
Json build_item_set_document(const ItemSetPayload& payload);

// Import test: "uid" begins with "LUMENVAULT_" (11+ bytes), else "title" begins with
// "Lumenvault" (10+ bytes); both case-sensitive.
bool counts_as_product_item_set(const Json& entry);
std::size_t count_product_item_sets(const std::vector<const Json*>& entries);
// Read-back test: "uid" of 10+ bytes whose ASCII upper case begins with "LUMENVAULT", else the
// import's title test.
bool is_product_item_set(const Json& entry);

// Most product sets an import leaves behind, its own included.
inline constexpr std::size_t MAX_PRODUCT_ITEM_SETS = 15;

// The positions of the entries that stay, in order, after the uid removal and the trimming.
std::vector<std::size_t> remove_item_sets_by_uid(const Json& item_sets, std::string_view uid,
                                                 std::string_view plain_uid);
std::vector<std::size_t> kept_item_sets(const Json& item_sets, const ItemSetPayload& payload,
                                        std::int64_t champion_id);

// The whole edited document as text: `document_text` with its "itemSets" array replaced by the
// kept entries (their original text) and `new_entry` at the end. Nothing when the text does not
// hold an object with an "itemSets" array.
std::optional<std::string> edit_item_set_document(std::string_view document_text, const ItemSetPayload& payload,
                                                  std::int64_t champion_id);

struct ClientItemSetMatch {
  std::vector<std::int64_t> order;
  bool ours = false;

  Json to_json() const;
};

struct ItemSetCandidate {
  const Json* entry = nullptr;
  bool ours = false;
};
std::vector<ItemSetCandidate> item_set_targets(const Json& item_sets, std::int64_t champion_id, std::int64_t map_id);
std::optional<ClientItemSetMatch> pick_client_item_set(const Json& item_sets, std::int64_t champion_id,
                                                       std::int64_t map_id);

}  // namespace lv::lcu
