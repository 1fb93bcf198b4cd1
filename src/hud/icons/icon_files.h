#pragma once
// The per-user icon folder, one sub-folder per static-data version, and the loader's step for one
// icon: the file when it decodes, else a download that is decoded and then written. Loader thread
// only: this reads and writes files and blocks on the network.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "hud/icons/icon_png.h"

namespace lv::hud {

// Not empty, not "." or "..", without '/', '\\', ':' or NUL: only such a value becomes part of a path.
bool is_plain_file_name_part(std::string_view value);
// "champ~" -> "champ_", "item~" -> "item_", "obj~" -> "obj_" wherever they occur, then ".png".
std::string icon_file_name(std::string_view icon_key);
// <per-user data folder>/icons/<version>; none without a per-user folder.
std::optional<std::filesystem::path> icon_version_folder(std::string_view version);

std::optional<DecodedIcon> ensure_icon_file(std::string_view version, std::string_view icon_key);

}  // namespace lv::hud
