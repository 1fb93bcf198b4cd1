// The game's allgamedata document, as the live endpoint answers it: the parse never fails, and
// what it yields can always be written out as the snapshot's JSON.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "commands/json_text.h"
#include "live/parse_live_game.h"
#include "live/snapshot_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  const auto snapshot = lv::live::parse_live_game_text(body);
  (void)lv::commands::compact_json(lv::live::to_json(snapshot));
  return 0;
}
