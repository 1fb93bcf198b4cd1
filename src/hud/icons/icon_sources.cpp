/*
 * Builds the URLs of static-data files from a version and a key, and reduces a champion document
 * to four spell icon keys. fetch_champion_spell_names downloads the document and passes its text
 * to champion_spell_keys, which calls spell_icon_file for each slot. Such a key can then be given
 * to icon_url, which takes a key without a known prefix as a spell. Malformed JSON or a missing
 * member ends as an empty optional, not as an exception.
 */
#include "hud/icons/icon_sources.h"

#include <nlohmann/json.hpp>

#include "config/settings.h"
#include "hud/icons/icon_download.h"
#include "lcu/url.h"

namespace lv::hud {
namespace {

bool starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

std::string cdn_path(std::string_view version, std::string_view folder, std::string_view name) {
  return config::settings::static_data_cdn() + "/cdn/" + path_segment(version) + "/img/" + std::string(folder) + "/" +
         path_segment(name) + ".png";
}

}  // namespace

std::string path_segment(std::string_view value) {
  // Dots are unreserved bytes, which percent-encoding leaves alone, so these two values need their
  // own case.
  if (value == "." || value == "..") return value.size() == 1 ? "%2E" : "%2E%2E";
  return lcu::encode_uri_component(value);
}

std::string versions_list_url() { return config::settings::static_data_cdn() + "/api/versions.json"; }

std::string champion_document_url(std::string_view version, std::string_view champion) {
  return config::settings::static_data_cdn() + "/cdn/" + path_segment(version) + "/data/en_US/champion/" +
         path_segment(champion) + ".json";
}

std::string icon_url(std::string_view version, std::string_view icon_key) {
  // Each substr drops the prefix just matched, so its number must equal the prefix's length:
  // "item~1001" loses 5 characters and ends in /img/item/1001.png.
  if (starts_with(icon_key, "champ~")) return cdn_path(version, "champion", icon_key.substr(6));
  if (starts_with(icon_key, "item~")) return cdn_path(version, "item", icon_key.substr(5));
  if (starts_with(icon_key, "obj~")) {
    return config::settings::community_asset_mirror() + "/latest/game/assets/ux/minimap/icons/" +
           path_segment(icon_key.substr(4)) + ".png";
  }
  return cdn_path(version, "spell", icon_key);
}

std::optional<std::string> spell_icon_file(const nlohmann::json& spells, std::size_t index) {
  if (!spells.is_array() || index >= spells.size()) return std::nullopt;
  const nlohmann::json& spell = spells[index];
  if (!spell.is_object()) return std::nullopt;
  const auto image = spell.find("image");
  if (image == spell.end() || !image->is_object()) return std::nullopt;
  const auto full = image->find("full");
  if (full == image->end() || !full->is_string()) return std::nullopt;
  std::string key = full->get<std::string>();
  constexpr std::string_view ENDING = ".png";
  // The length test comes first so that the subtraction cannot wrap. "a.png.png" is cut twice to
  // "a", and a bare ".png" leaves an empty key, which is still returned as a value.
  while (key.size() >= ENDING.size() && key.compare(key.size() - ENDING.size(), ENDING.size(), ENDING) == 0) {
    key.resize(key.size() - ENDING.size());
  }
  return key;
}

std::optional<SpellIconKeys> fetch_champion_spell_names(std::string_view version, std::string_view champion) {
  const auto body = http_get_blocking(champion_document_url(version, champion));
  if (!body) return std::nullopt;
  return champion_spell_keys(std::string_view(reinterpret_cast<const char*>(body->data()), body->size()));
}

std::optional<SpellIconKeys> champion_spell_keys(std::string_view body) {
  // With exceptions off, broken JSON comes back as a discarded value, which is not an object and
  // so fails the next test.
  const nlohmann::json document = nlohmann::json::parse(body, nullptr, false);
  if (!document.is_object()) return std::nullopt;
  const auto data = document.find("data");
  // Members are held in name order, so the first is the one with the smallest name.
  if (data == document.end() || !data->is_object() || data->empty()) return std::nullopt;
  const nlohmann::json& entry = data->begin().value();
  if (!entry.is_object()) return std::nullopt;
  const auto spells = entry.find("spells");
  if (spells == entry.end() || !spells->is_array() || spells->size() < 4) return std::nullopt;
  SpellIconKeys keys;
  // One unreadable slot discards all four keys, so a caller never gets a partly filled array;
  // spells after the fourth are ignored.
  for (std::size_t index = 0; index < keys.size(); ++index) {
    auto key = spell_icon_file(*spells, index);
    if (!key) return std::nullopt;
    keys[index] = std::move(*key);
  }
  return keys;
}

}  // namespace lv::hud
