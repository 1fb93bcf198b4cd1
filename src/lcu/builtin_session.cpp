/*
 * Turns a fixture text into a connected champion-select status. The text is parsed, refused if no
 * usable session identifier is found, and then read for queue and cell before the whole document
 * moves into the status. Syntax errors and a missing identifier come back as failed results, not
 * exceptions.
 */
#include "lcu/builtin_session.h"

#include <cmath>

#include "lcu/json_read.h"
#include "util/utf8.h"

namespace lv::lcu {
namespace {

constexpr std::int64_t FALLBACK_QUEUE_ID = 420;

// The web interface keys a lobby by the first of these that holds a value (String.trim rules).
bool is_script_trim_space(char32_t code_point) {
  // U+0085 has the Unicode White_Space property but String.trim keeps it; U+FEFF is the reverse
  // case, so both are handled apart from the table.
  if (code_point == 0x85) return false;
  return code_point == 0xFEFF || utf8::is_white_space(code_point);
}

bool non_blank(const std::string& value) {
  std::size_t offset = 0;
  while (offset < value.size()) {
    char32_t code_point = 0;
    offset += utf8::next_code_point(value, offset, code_point);
    if (!is_script_trim_space(code_point)) return true;
  }
  return false;
}

// A number must be above zero and a string must hold a non-blank character, so a gameId of 0 lets
// the search go on to the next key.
bool identifies_session(const Json& value) {
  if (value.is_number()) {
    const double number = value.get<double>();
    return std::isfinite(number) && number > 0;
  }
  return value.is_string() && non_blank(value.get_ref<const std::string&>());
}

bool has_session_identifier(const Json& document) {
  for (const char* key : {"gameId", "sessionId", "id"}) {
    const Json* value = find_member(document, key);
    if (value != nullptr && identifies_session(*value)) return true;
  }
  return false;
}

}  // namespace

Result<ChampSelectStatus> champ_select_status_from_fixture(std::string_view fixture) {
  Json document;
  try {
    document = Json::parse(fixture);
  } catch (const Json::parse_error& error) {
    return fail(std::string("release smoke fixture parse failed: ") + error.what());
  }
  if (!has_session_identifier(document)) {
    return fail(
        "release smoke fixture has no gameId/sessionId/id; the embedded Draft pipeline would never get a lobby "
        "session and the smoke could not pass");
  }
  ChampSelectStatus status;
  status.connected = true;
  const auto queue_id = integer_member(document, "queueId");
  status.queue_id = queue_id && *queue_id > 0 ? *queue_id : FALLBACK_QUEUE_ID;
  status.cell_id = integer_member(document, "localPlayerCellId");
  // Moved last, because the reads above still need the document.
  status.raw = std::move(document);
  return status;
}

Result<ChampSelectStatus> release_smoke_champ_select_status() {
  return champ_select_status_from_fixture(release_smoke_fixture());
}

}  // namespace lv::lcu
