#pragma once
// The kind of objective a timer row stands for; also picks the row's glyph.
#include <cstdint>

namespace lv::hud {

enum class ObjectiveKind : std::uint8_t { Dragon = 0, Baron = 1, Inhib = 2, Void = 3, Relic = 4, Camps = 5 };

}  // namespace lv::hud
