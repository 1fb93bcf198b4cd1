/*
 * Finds a champion's key by cutting it out of the raw name or, failing that, by trying spellings
 * of the display name in the alias table; champion_key_of joins the two ways. The table is built
 * once and not changed afterwards, so views from resolve_champion_key stay valid while it lives.
 * Views from key_of_raw_champion_name point into the caller's text instead, and champion_key_of
 * copies either kind into a string.
 */
#include "live/champion_keys.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "live/name_text.h"
#include "util/utf8.h"

namespace lv::live {
namespace {

constexpr std::string_view RAW_NAME_PREFIX = "game_character_displayname_";

void erase_all(std::string& text, char unwanted) {
  text.erase(std::remove(text.begin(), text.end(), unwanted), text.end());
}

bool is_key_character(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

AliasTable parse_champion_aliases(std::string_view text) {
  // The false turns exceptions off: malformed text yields a discarded value, which is not an
  // object and so gives the empty table.
  const nlohmann::json document = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (!document.is_object()) return {};
  AliasTable table;
  for (const auto& [name, value] : document.items()) {
    // One value that is not a string drops the whole table, not just its entry.
    if (!value.is_string()) return {};
    table.emplace(name, value.get<std::string>());
  }
  return table;
}

// A function-local static: the first caller builds the table, a concurrent caller waits for it.
const AliasTable& CHAMPION_ALIASES() {
  static const AliasTable table = parse_champion_aliases(embedded_champion_aliases_json());
  return table;
}

std::array<std::string, 3> champion_name_spellings(std::string_view name) {
  std::string plain = ascii_lower(utf8::trim_white_space(name));
  std::string without_apostrophes = plain;
  erase_all(without_apostrophes, '\'');
  std::string without_blanks = without_apostrophes;
  erase_all(without_blanks, ' ');
  // "Kai'Sa" gives "kaisa", "kaisa", "kai'sa". The moves are safe because each later spelling was
  // copied from the earlier one before this line.
  return {std::move(without_apostrophes), std::move(without_blanks), std::move(plain)};
}

std::optional<std::string_view> resolve_champion_key(std::string_view name) {
  const AliasTable& aliases = CHAMPION_ALIASES();
  for (const std::string& spelling : champion_name_spellings(name)) {
    if (const auto found = aliases.find(spelling); found != aliases.end()) return std::string_view(found->second);
  }
  return std::nullopt;
}

std::optional<std::string_view> key_of_raw_champion_name(std::string_view raw) {
  if (!raw.starts_with(RAW_NAME_PREFIX)) return std::nullopt;
  const std::string_view key = raw.substr(RAW_NAME_PREFIX.size());
  // all_of is true for an empty range, hence the separate check for an empty key.
  if (key.empty() || !std::all_of(key.begin(), key.end(), is_key_character)) return std::nullopt;
  return key;
}

std::string champion_key_of(std::optional<std::string_view> raw, std::string_view display_name) {
  if (raw) {
    if (const auto key = key_of_raw_champion_name(*raw)) return std::string(*key);
  }
  if (const auto key = resolve_champion_key(display_name)) return std::string(*key);
  return {};
}

}  // namespace lv::live
