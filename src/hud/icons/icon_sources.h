#pragma once
// Where each icon and document lives on the static-data CDN and the community mirror, and the
// champion document's spell images. Hosts come from the settings, read on every call.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace lv::hud {

using SpellIconKeys = std::array<std::string, 4>;

// One value as a single path segment: percent-encoded except the unreserved bytes, and "." or
// ".." fully encoded so that no value can climb the path. Real keys and versions pass unchanged.
std::string path_segment(std::string_view value);

std::string versions_list_url();
std::string champion_document_url(std::string_view version, std::string_view champion);
// By the key's prefix, tested in this order: "champ~" portrait, "item~" item, "obj~" objective
// icon on the mirror, anything else a spell icon.
std::string icon_url(std::string_view version, std::string_view icon_key);

// The spell list's element `index` -> image -> full, with every ".png" ending removed.
std::optional<std::string> spell_icon_file(const nlohmann::json& spells, std::size_t index);
// The four spell icon keys of the champion's data document (first member of "data" by name);
// nothing for any failure or a list of fewer than four spells. Blocks: loader thread only.
std::optional<SpellIconKeys> fetch_champion_spell_names(std::string_view version, std::string_view champion);
// The same four keys read from the champion document's text.
std::optional<SpellIconKeys> champion_spell_keys(std::string_view body);

}  // namespace lv::hud
