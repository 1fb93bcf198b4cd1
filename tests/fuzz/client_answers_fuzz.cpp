// The League client's answers: the champion-select session, the item-set document and the rune
// pages. The first byte picks the reader; the rest is the answer's body.
#include <cstddef>
#include <cstdint>
#include <string>

#include "lcu/champ_select_session.h"
#include "lcu/item_set_document.h"
#include "lcu/resolve.h"
#include "lcu/rune_page_import.h"

namespace {

// The results are discarded: the check is that session JSON of any shape is read without a crash
// or an escaping exception.
void read_session(const lv::Json& session) {
  (void)lv::lcu::local_action_id(session, "pick");
  (void)lv::lcu::local_action_id(session, "ban");
  (void)lv::lcu::local_ban_action(session, "ban");
  (void)lv::lcu::local_pick_from_session(session);
  (void)lv::lcu::session_summoner_ids(session, {1, 2, 3});
  (void)lv::lcu::session_queue_id(session);
}

void read_item_sets(const std::string& text, const lv::Json& document) {
  // A fixed, plausible payload whose champion 103 and map 11 match the arguments below, so only
  // the client's document varies.
  lv::lcu::ItemSetPayload payload;
  payload.title = "Lumenvault Ahri";
  payload.uid = "LUMENVAULT_AHRI_11";
  payload.target_map_id = 11;
  payload.associated_champions = {103};
  payload.items = {3020, 6655};
  // These calls need the list of sets to be found, while the edit below takes the raw text and
  // runs regardless.
  if (const lv::Json* sets = lv::lcu::client_item_sets(document)) {
    (void)lv::lcu::pick_client_item_set(*sets, 103, 11);
    (void)lv::lcu::kept_item_sets(*sets, payload, 103);
    (void)lv::lcu::remove_item_sets_by_uid(*sets, payload.uid, "LUMENVAULT");
  }
  (void)lv::lcu::edit_item_set_document(text, payload, 103);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
  const auto value = lv::lcu::parse_json_body(body);
  // The remainder picks the reader: a first byte of 4 gives 1, the item sets.
  switch (data[0] % 3) {
    case 0:
      if (value) read_session(*value);
      break;
    case 1:
      // Runs even when parsing failed, with a default Json in its place, so the text editor also
      // meets malformed bodies.
      read_item_sets(body, value.value_or(lv::Json()));
      break;
    default:
      if (value) (void)lv::lcu::rune_page_to_overwrite(*value);
      break;
  }
  return 0;
}
