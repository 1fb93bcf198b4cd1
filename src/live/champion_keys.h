#pragma once
// Champions by their key, the static data's name for them ("MonkeyKing"). The game names each
// player's champion twice: `championName` in the client's language ("Wukong", "齐天大圣") and
// `rawChampionName` ("game_character_displayname_MonkeyKing"), which holds the key in every language.
// Display names are looked up in the alias table only when the key is not given.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace lv::live {

using AliasTable = std::unordered_map<std::string, std::string>;

// Member name: a lower-case spelling of a champion name; value: the champion key. Parsed from the
// embedded JSON on first use, once per process; a text that does not parse gives an empty table.
const AliasTable& CHAMPION_ALIASES();
AliasTable parse_champion_aliases(std::string_view json);
std::string_view embedded_champion_aliases_json();

// The spellings a champion name is looked up under, in order: trimmed and ASCII lower-cased
// without apostrophes, that without blanks, then the trimmed lower-cased name itself.
std::array<std::string, 3> champion_name_spellings(std::string_view name);

// The key for a champion display name ("Kai'Sa" -> "Kaisa"), none when unknown.
std::optional<std::string_view> resolve_champion_key(std::string_view name);

// The key inside a `rawChampionName`; none unless it has the display-name prefix followed by
// ASCII letters and digits only (the key goes into icon file names and addresses).
std::optional<std::string_view> key_of_raw_champion_name(std::string_view raw);

// The key of a champion named both ways: the raw name's when it has one, else the display
// name's through the alias table, else empty.
std::string champion_key_of(std::optional<std::string_view> raw, std::string_view display_name);

}  // namespace lv::live
