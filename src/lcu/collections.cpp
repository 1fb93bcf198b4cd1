/*
 * Turns the client's skin and ward skin documents into the JSON lists that the collection queries
 * answer. A query resolves credentials and the summoner id, fetches an array for that summoner,
 * then filters and reshapes its elements; the two detailed skin lists also look up rarities in a
 * separate asset document. Without a summoner id or an array the list stays empty, which ends in a
 * log line and a null answer. Only get_owned_skins has a second source to fall back on.
 */
#include "lcu/collections.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <vector>

#include "diag/debug_log.h"
#include "lcu/json_read.h"
#include "lcu/resolve.h"
#include "lcu/summoner.h"
#include "lcu/url.h"

namespace lv::lcu {
namespace {

std::string count_text(std::size_t n) { return std::to_string(n); }

// An optional sign, then digits only, within the signed 64-bit range.
std::optional<std::int64_t> decimal_key(std::string_view key) {
  bool negative = false;
  if (!key.empty() && (key.front() == '+' || key.front() == '-')) {
    negative = key.front() == '-';
    key.remove_prefix(1);
  }
  // A bare sign has become empty by now and is refused, and so is a second sign, as in "+-5".
  if (key.empty() || key.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  std::uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), magnitude);
  if (error != std::errc() || end != key.data() + key.size()) return std::nullopt;
  constexpr std::uint64_t LIMIT = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  if (!negative) {
    if (magnitude > LIMIT) return std::nullopt;
    return static_cast<std::int64_t>(magnitude);
  }
  // The negative range reaches one further than the positive one: 9223372036854775808 is accepted
  // only with a minus. It is returned as min() directly, because it doesn't fit the signed type
  // and so can't be cast first and negated after.
  if (magnitude > LIMIT + 1) return std::nullopt;
  return magnitude == LIMIT + 1 ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(magnitude);
}

// Null stands both for a missing map and for an id the map doesn't hold, so a failed asset fetch
// costs the rarities but not the list.
Json rarity_of(const std::optional<SkinRarityMap>& rarities, std::int64_t id) {
  if (!rarities) return Json();
  auto found = rarities->find(id);
  return found == rarities->end() ? Json() : Json(found->second);
}

std::string name_of(const Json& element) {
  const std::string* name = text_member(element, "name");
  return name != nullptr ? *name : std::string();
}

// The credentials and the summoner id every per-summoner path needs.
asio::awaitable<std::optional<std::int64_t>> resolved_summoner_id() {
  auto credentials = co_await resolve_lcu_credentials();
  if (!credentials) co_return std::nullopt;
  co_return co_await current_summoner_id(*credentials);
}

// Anything but an array counts as no document, so callers can iterate the result without a type
// check.
asio::awaitable<std::optional<Json>> array_document(std::string path) {
  auto document = co_await lcu_get_json(std::move(path));
  if (!document || !document->is_array()) co_return std::nullopt;
  co_return document;
}

// Meant for lists from skin_collection_entries or ward_skin_entries, which write owned in each
// entry; the const lookup here can't add a missing key.
std::size_t owned_count(const Json& entries) {
  return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(),
                                                [](const Json& entry) { return entry["owned"] == true; }));
}

// A missing value, a non-integer, zero and negative numbers are skipped silently; duplicates are
// kept.
void collect_positive(std::vector<std::int64_t>& ids, const Json* value) {
  if (value == nullptr) return;
  if (const auto id = integer_value(*value); id && *id > 0) ids.push_back(*id);
}

Json id_list_or_null(const std::vector<std::int64_t>& ids) {
  if (ids.empty()) return Json();
  Json out = Json::array();
  for (const std::int64_t id : ids) out.push_back(id);
  return out;
}

}  // namespace

std::string skins_minimal_path(std::int64_t summoner_id) {
  return "/lol-champions/v1/inventories/" + encode_uri_component(std::to_string(summoner_id)) + "/skins-minimal";
}

std::string ward_skins_path(std::int64_t summoner_id) {
  return "/lol-collections/v1/inventories/" + encode_uri_component(std::to_string(summoner_id)) + "/ward-skins";
}

std::optional<SkinRarityMap> read_skin_rarity_map(const Json& assets) {
  if (!assets.is_object()) return std::nullopt;
  std::vector<const std::string*> keys;
  for (const auto& [key, entry] : assets.items()) keys.push_back(&key);
  // Sorting makes the result independent of the document's order when two keys give the same id.
  // With "+1" and "1", "+1" sorts first, so the rarity under "1" overwrites it.
  std::sort(keys.begin(), keys.end(), [](const std::string* a, const std::string* b) { return *a < *b; });
  SkinRarityMap map;
  for (const std::string* key : keys) {
    const Json& entry = assets.at(*key);
    auto id = decimal_key(*key);
    // A key that reads as a number is the id; the entry's own id member is consulted only for
    // other keys.
    if (!id) id = integer_member(entry, "id");
    // One entry without a usable id rejects the whole document, while an entry without a rarity
    // text is merely left out.
    if (!id) return std::nullopt;
    if (const std::string* rarity = text_member(entry, "rarity")) map[*id] = *rarity;
  }
  if (map.empty()) return std::nullopt;
  return map;
}

asio::awaitable<std::optional<SkinRarityMap>> skin_rarity_map() {
  auto assets = co_await lcu_get_json(SKIN_ASSETS_PATH);
  if (!assets) co_return std::nullopt;
  co_return read_skin_rarity_map(*assets);
}

Json skin_collection_entries(const Json& skins_minimal, const std::optional<SkinRarityMap>& rarities) {
  Json entries = Json::array();
  for (const Json& element : skins_minimal) {
    const auto id = integer_member(element, "id");
    if (!id || *id <= 0) continue;
    // Base skins are left out. Without an isBase flag, a multiple of 1000 counts as one: 103000 is
    // dropped, while 103001 stays and, if championId is missing too, gets champion 103.
    if (bool_member(element, "isBase").value_or(*id % 1000 == 0)) continue;
    Json entry = Json::object();
    entry["id"] = *id;
    entry["championId"] = integer_member(element, "championId").value_or(*id / 1000);
    entry["name"] = name_of(element);
    entry["owned"] = owned_by_ownership(element);
    entry["rarity"] = rarity_of(rarities, *id);
    entries.push_back(std::move(entry));
  }
  return entries.empty() ? Json() : entries;
}

// Unlike skin_collection_entries, this drops skins that aren't owned, keeps base skins and marks
// them with isBase, and falls back to champion 0 instead of id / 1000.
Json owned_skin_details(const Json& skins_minimal, const std::optional<SkinRarityMap>& rarities) {
  Json entries = Json::array();
  for (const Json& element : skins_minimal) {
    if (!owned_by_ownership(element)) continue;
    const auto id = integer_member(element, "id");
    if (!id || *id <= 0) continue;
    Json entry = Json::object();
    entry["id"] = *id;
    entry["championId"] = integer_member(element, "championId").value_or(0);
    entry["name"] = name_of(element);
    entry["isBase"] = bool_member(element, "isBase").value_or(*id % 1000 == 0);
    entry["rarity"] = rarity_of(rarities, *id);
    entries.push_back(std::move(entry));
  }
  return entries.empty() ? Json() : entries;
}

Json ward_skin_entries(const Json& ward_skins) {
  Json entries = Json::array();
  for (const Json& element : ward_skins) {
    const auto id = integer_member(element, "id");
    // Zero is accepted as a ward skin id, unlike in the champion skin lists.
    if (!id || *id < 0) continue;
    Json entry = Json::object();
    entry["id"] = *id;
    entry["name"] = name_of(element);
    entry["owned"] = owned_by_ownership(element);
    entries.push_back(std::move(entry));
  }
  return entries.empty() ? Json() : entries;
}

asio::awaitable<Json> get_skin_collection() {
  Json entries;
  if (auto summoner_id = co_await resolved_summoner_id()) {
    if (auto catalogue = co_await array_document(skins_minimal_path(*summoner_id))) {
      // Rarities are fetched only once the catalogue has arrived, and they are optional: without
      // them the entries still come back, with rarity null.
      const auto rarities = co_await skin_rarity_map();
      entries = skin_collection_entries(*catalogue, rarities);
    }
  }
  // Null covers each way to end up with nothing: no summoner id, no array, or a builder that kept
  // no entry.
  if (entries.is_null()) {
    diag::append_lcu_debug_log("koleksiyon(kostum): katalog ucu satir dondurmedi");
    co_return Json();
  }
  diag::append_lcu_debug_log("koleksiyon(kostum): " + count_text(entries.size()) + " katalog, " +
                             count_text(owned_count(entries)) + " sahip");
  co_return entries;
}

asio::awaitable<Json> get_owned_skins_detailed() {
  Json entries;
  if (auto summoner_id = co_await resolved_summoner_id()) {
    if (auto catalogue = co_await array_document(skins_minimal_path(*summoner_id))) {
      const auto rarities = co_await skin_rarity_map();
      entries = owned_skin_details(*catalogue, rarities);
    }
  }
  if (entries.is_null()) {
    diag::append_lcu_debug_log("kostum(detay): zengin uc satir dondurmedi");
    co_return Json();
  }
  const auto with_rarity = std::count_if(entries.begin(), entries.end(),
                                         [](const Json& entry) { return !entry["rarity"].is_null(); });
  diag::append_lcu_debug_log("kostum(detay): " + count_text(entries.size()) + " sahip, " +
                             count_text(static_cast<std::size_t>(with_rarity)) + " rarity cozuldu");
  co_return entries;
}

asio::awaitable<Json> get_owned_skins() {
  std::vector<std::int64_t> ids;
  if (auto summoner_id = co_await resolved_summoner_id()) {
    if (auto catalogue = co_await array_document(skins_minimal_path(*summoner_id))) {
      for (const Json& element : *catalogue) {
        // Base skins are not filtered out here, so their ids are part of the answer.
        if (owned_by_ownership(element)) collect_positive(ids, find_member(element, "id"));
      }
    }
  }
  // The inventory is asked whenever the first source gave no id, be it for want of a summoner id,
  // an array or an owned skin. Its path holds no summoner id, so it can still be tried when that
  // lookup failed.
  if (ids.empty()) {
    if (auto inventory = co_await array_document(SKIN_INVENTORY_PATH)) {
      for (const Json& element : *inventory) {
        // Only an explicit "owned": false leaves an item out.
        if (bool_member(element, "owned") == false) continue;
        collect_positive(ids, find_member(element, "itemId"));
      }
    }
  }
  if (ids.empty()) {
    diag::append_lcu_debug_log("kostum: hicbir uc satir dondurmedi (uclar bayat olabilir)");
    co_return Json();
  }
  diag::append_lcu_debug_log("kostum: " + count_text(ids.size()) + " sahip olunan");
  co_return id_list_or_null(ids);
}

asio::awaitable<Json> get_ward_skin_collection() {
  Json entries;
  if (auto summoner_id = co_await resolved_summoner_id()) {
    if (auto ward_skins = co_await array_document(ward_skins_path(*summoner_id))) entries = ward_skin_entries(*ward_skins);
  }
  if (entries.is_null()) {
    diag::append_lcu_debug_log("koleksiyon(ward): katalog ucu satir dondurmedi");
    co_return Json();
  }
  diag::append_lcu_debug_log("koleksiyon(ward): " + count_text(entries.size()) + " katalog, " +
                             count_text(owned_count(entries)) + " sahip");
  co_return entries;
}

}  // namespace lv::lcu
