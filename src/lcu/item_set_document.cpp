/*
 * Builds the program's item set as JSON, splices it into the client's document as text, and picks
 * the set to read back for a champion and a map. For an edit, the parsed JSON decides which
 * entries stay while a small byte scanner finds where each one lies in the text. The two views are
 * joined by entry index, so they must list the same entries in the same order. Nothing here does
 * I/O or holds state between calls.
 */
#include "lcu/item_set_document.h"

#include <algorithm>
#include <charconv>

#include "lcu/json_read.h"

namespace lv::lcu {
namespace {

// The import's prefix includes the underscore and is compared case-sensitively; the read-back
// prefix is shorter and compared in upper case. An entry with uid "lumenvault-7" and an unrelated
// title is therefore reported as the program's on reading, but is not counted when an import
// trims.
constexpr std::string_view IMPORT_UID_PREFIX = "LUMENVAULT_";
constexpr std::string_view READ_BACK_UID_PREFIX = "LUMENVAULT";
constexpr std::string_view TITLE_PREFIX = "Lumenvault";

// An optional sign and one or more ASCII digits, nothing else, in the signed 64-bit range.
std::optional<std::int64_t> integer_text(const Json& value) {
  if (!value.is_string()) return std::nullopt;
  std::string_view text = value.get_ref<const std::string&>();
  // std::from_chars takes a minus sign but no plus sign, so a leading plus is dropped first: "+42"
  // reads as 42.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const std::string_view digits = !text.empty() && text.front() == '-' ? text.substr(1) : text;
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  std::int64_t number = 0;
  // Digits alone can still overflow: "9223372036854775808" is one past the signed maximum and
  // gives an error here, hence no value.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// Item ids need the text form because item_objects writes them as text.
std::optional<std::int64_t> integer_or_integer_text(const Json& value) {
  if (auto number = integer_value(value)) return number;
  return integer_text(value);
}

const Json* array_member(const Json& entry, const char* key) {
  const Json* found = find_member(entry, key);
  return found != nullptr && found->is_array() ? found : nullptr;
}

bool title_is_product(const Json& entry) {
  const std::string* title = text_member(entry, "title");
  return title != nullptr && title->starts_with(TITLE_PREFIX);
}

std::string ascii_upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

Json item_objects(const std::vector<std::int64_t>& ids) {
  Json items = Json::array();
  for (const std::int64_t id : ids) items.push_back(Json{{"id", std::to_string(id)}, {"count", 1}});
  return items;
}

// ---- byte spans of an already validated JSON text ----

struct Span {
  std::size_t begin = 0;
  std::size_t end = 0;
};

std::size_t skip_whitespace(std::string_view text, std::size_t at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) ++at;
  return at;
}

// Expects at to be on the opening quote and returns the offset after the closing one. The byte
// after a backslash is skipped unread, so an escaped quote does not end the string. Without a
// closing quote the result is the text's size.
std::size_t skip_string(std::string_view text, std::size_t at) {
  for (++at; at < text.size(); ++at) {
    if (text[at] == '\\') ++at;
    else if (text[at] == '"') return at + 1;
  }
  return text.size();
}

std::size_t skip_value(std::string_view text, std::size_t at) {
  if (at >= text.size()) return at;
  if (text[at] == '"') return skip_string(text, at);
  if (text[at] == '{' || text[at] == '[') {
    // Both bracket kinds share one counter, which is enough because the text has already parsed as
    // JSON and its brackets match. In [{"a":1}] the depth goes 1, 2, 1, 0.
    int depth = 0;
    while (at < text.size()) {
      const char c = text[at];
      // Strings are passed over whole, or a bracket inside a title would upset the depth.
      if (c == '"') {
        at = skip_string(text, at);
        continue;
      }
      if (c == '{' || c == '[') ++depth;
      if (c == '}' || c == ']') {
        if (--depth == 0) return at + 1;
      }
      ++at;
    }
    return at;
  }
  // Numbers, true, false and null have no closing mark of their own, so what follows them ends
  // them.
  while (at < text.size() && text[at] != ',' && text[at] != ']' && text[at] != '}' && text[at] != ' ' &&
         text[at] != '\t' && text[at] != '\n' && text[at] != '\r')
    ++at;
  return at;
}

// The value of the top-level member "itemSets" (the last one, as the parser keeps it).
std::optional<Span> item_sets_span(std::string_view text) {
  std::size_t at = skip_whitespace(text, 0);
  if (at >= text.size() || text[at] != '{') return std::nullopt;
  std::optional<Span> found;
  at = skip_whitespace(text, at + 1);
  while (at < text.size() && text[at] == '"') {
    const std::size_t key_end = skip_string(text, at);
    const Json key = Json::parse(text.substr(at, key_end - at), nullptr, false);
    at = skip_whitespace(text, key_end);
    if (at >= text.size() || text[at] != ':') return std::nullopt;
    at = skip_whitespace(text, at + 1);
    const std::size_t value_end = skip_value(text, at);
    if (key.is_string() && key.get_ref<const std::string&>() == "itemSets") found = Span{at, value_end};
    at = skip_whitespace(text, value_end);
    if (at < text.size() && text[at] == ',') at = skip_whitespace(text, at + 1);
  }
  return found;
}

// The span must start on the opening bracket. For [{"a":1}, 7] at offset 0 the result is {1, 8}
// and {10, 11}: ends are exclusive, and commas and blanks between entries belong to none.
std::vector<Span> element_spans(std::string_view text, Span array) {
  std::vector<Span> elements;
  std::size_t at = skip_whitespace(text, array.begin + 1);
  while (at < array.end && text[at] != ']') {
    const std::size_t end = skip_value(text, at);
    elements.push_back({at, end});
    at = skip_whitespace(text, end);
    if (at < array.end && text[at] == ',') at = skip_whitespace(text, at + 1);
  }
  return elements;
}

}  // namespace

const Json* client_item_sets(const Json& document) { return array_member(document, "itemSets"); }

Json build_item_set_blocks(const ItemSetPayload& payload) {
  Json blocks = Json::array();
  // Without blocks, the flat item list becomes a single block named after the set; when there are
  // blocks, payload.items is not written at all.
  if (payload.blocks.empty()) {
    blocks.push_back(Json{{"type", payload.title},
                          {"recMath", false},
                          {"showIfSummonerSpell", ""},
                          {"hideIfSummonerSpell", ""},
                          {"items", item_objects(payload.items)}});
    return blocks;
  }
  for (const ItemSetBlock& block : payload.blocks) {
    blocks.push_back(Json{{"type", block.title},
                          {"recMath", false},
                          {"recStatPresets", false},
                          {"showIfSummonerSpell", ""},
                          {"hideIfSummonerSpell", ""},
                          {"items", item_objects(block.items)}});
  }
  return blocks;
}

Json build_item_set_document(const ItemSetPayload& payload) {
  // Map and mode stay "any"; associatedMaps alone carries the target map, and item_set_targets
  // matches on it when reading back.
  return Json{{"uid", payload.uid},
              {"title", payload.title},
              {"type", "custom"},
              {"map", "any"},
              {"mode", "any"},
              {"priority", true},
              {"sortrank", 0},
              {"startedFrom", "blank"},
              {"associatedChampions", payload.associated_champions},
              {"associatedMaps", Json::array({payload.target_map_id})},
              {"blocks", build_item_set_blocks(payload)}};
}

bool counts_as_product_item_set(const Json& entry) {
  const std::string* uid = text_member(entry, "uid");
  if (uid != nullptr && uid->starts_with(IMPORT_UID_PREFIX)) return true;
  return title_is_product(entry);
}

std::size_t count_product_item_sets(const std::vector<const Json*>& entries) {
  return static_cast<std::size_t>(
      std::count_if(entries.begin(), entries.end(), [](const Json* entry) { return counts_as_product_item_set(*entry); }));
}

bool is_product_item_set(const Json& entry) {
  const std::string* uid = text_member(entry, "uid");
  if (uid != nullptr && uid->size() >= READ_BACK_UID_PREFIX.size() &&
      ascii_upper(std::string_view(*uid).substr(0, READ_BACK_UID_PREFIX.size())) == READ_BACK_UID_PREFIX)
    return true;
  return title_is_product(entry);
}

std::vector<std::size_t> remove_item_sets_by_uid(const Json& item_sets, std::string_view uid,
                                                 std::string_view plain_uid) {
  // Indexes are returned instead of entries because edit_item_set_document uses them to pick byte
  // spans. Removing both uids lets a repeated import replace the champion's earlier set; an entry
  // without a text uid is kept.
  std::vector<std::size_t> kept;
  for (std::size_t index = 0; index < item_sets.size(); ++index) {
    const std::string* entry_uid = text_member(item_sets[index], "uid");
    if (entry_uid != nullptr && (*entry_uid == uid || *entry_uid == plain_uid)) continue;
    kept.push_back(index);
  }
  return kept;
}

std::vector<std::size_t> kept_item_sets(const Json& item_sets, const ItemSetPayload& payload,
                                        std::int64_t champion_id) {
  std::vector<std::size_t> kept = remove_item_sets_by_uid(item_sets, payload.uid, plain_item_set_uid(champion_id));
  std::vector<const Json*> entries;
  for (const std::size_t index : kept) entries.push_back(&item_sets[index]);
  std::size_t product_count = count_product_item_sets(entries);
  // Room for the new set: the oldest of the program's own sets go first.
  while (product_count > MAX_PRODUCT_ITEM_SETS - 1) {
    const auto oldest = std::find_if(kept.begin(), kept.end(),
                                     [&](std::size_t index) { return counts_as_product_item_set(item_sets[index]); });
    // The iterator is valid here: the count covers just the entries of kept that pass this same
    // test, so one is still there while the count is above zero.
    kept.erase(oldest);
    --product_count;
  }
  return kept;
}

std::optional<std::string> edit_item_set_document(std::string_view document_text, const ItemSetPayload& payload,
                                                  std::int64_t champion_id) {
  const Json document = Json::parse(document_text, nullptr, false);
  const Json* item_sets = client_item_sets(document);
  if (item_sets == nullptr) return std::nullopt;
  const std::optional<Span> array = item_sets_span(document_text);
  if (!array) return std::nullopt;
  const std::vector<Span> elements = element_spans(document_text, *array);
  // The kept indexes are about to select spans, so a difference in count could copy the wrong
  // bytes or read past the vector.
  if (elements.size() != item_sets->size()) return std::nullopt;

  std::string list = "[";
  for (const std::size_t index : kept_item_sets(*item_sets, payload, champion_id)) {
    // Each kept entry brings its own comma because the new entry always follows; with nothing
    // kept, the list is just the new entry in brackets.
    list.append(document_text.substr(elements[index].begin, elements[index].end - elements[index].begin));
    list.push_back(',');
  }
  // Replace mode swaps invalid UTF-8 in the payload for U+FFFD; the default mode would throw.
  list.append(build_item_set_document(payload).dump(-1, ' ', false, Json::error_handler_t::replace));
  list.push_back(']');

  // Splicing by offset leaves the rest byte for byte: in {"a":1.0,"itemSets":[],"b":2} the span is
  // {20, 22}, and 1.0 is not rewritten.
  std::string edited(document_text.substr(0, array->begin));
  edited.append(list);
  edited.append(document_text.substr(array->end));
  return edited;
}

Json ClientItemSetMatch::to_json() const { return Json{{"order", order}, {"ours", ours}}; }

std::vector<ItemSetCandidate> item_set_targets(const Json& item_sets, std::int64_t champion_id, std::int64_t map_id) {
  std::vector<ItemSetCandidate> candidates;
  if (!item_sets.is_array()) return candidates;
  for (const Json& entry : item_sets) {
    // Candidates point into item_sets, which must outlive them. An entry lacking either list is
    // passed over, and an empty list matches nothing.
    const Json* champions = array_member(entry, "associatedChampions");
    const Json* maps = array_member(entry, "associatedMaps");
    if (champions == nullptr || maps == nullptr) continue;
    // Champion ids match as JSON integers only, while a map id may also be text such as "11".
    const bool for_champion = std::any_of(champions->begin(), champions->end(),
                                          [&](const Json& id) { return integer_value(id) == champion_id; });
    const bool for_map = std::any_of(maps->begin(), maps->end(),
                                     [&](const Json& id) { return integer_or_integer_text(id) == map_id; });
    if (for_champion && for_map) candidates.push_back({&entry, is_product_item_set(entry)});
  }
  // The player's own sets before the program's, each group in document order.
  std::stable_partition(candidates.begin(), candidates.end(), [](const ItemSetCandidate& c) { return !c.ours; });
  return candidates;
}

std::optional<ClientItemSetMatch> pick_client_item_set(const Json& item_sets, std::int64_t champion_id,
                                                       std::int64_t map_id) {
  // The first candidate with a usable id wins, so one of the program's sets is returned only when
  // no player's set for this champion and map has such an id.
  for (const ItemSetCandidate& candidate : item_set_targets(item_sets, champion_id, map_id)) {
    ClientItemSetMatch match{{}, candidate.ours};
    const Json* blocks = array_member(*candidate.entry, "blocks");
    if (blocks == nullptr) continue;
    for (const Json& block : *blocks) {
      const Json* items = array_member(block, "items");
      if (items == nullptr) continue;
      for (const Json& item : *items) {
        if (!item.is_object()) continue;
        const auto id_member = item.find("id");
        if (id_member == item.end()) continue;
        const std::optional<std::int64_t> id = integer_or_integer_text(*id_member);
        if (!id || *id < 1) continue;
        // Blocks are flattened in order and the first sighting of an id counts: blocks [1001,
        // 3006] and [3006, 3031] give 1001, 3006, 3031.
        if (std::find(match.order.begin(), match.order.end(), *id) == match.order.end()) match.order.push_back(*id);
      }
    }
    if (!match.order.empty()) return match;
  }
  return std::nullopt;
}

}  // namespace lv::lcu
