/*
 * Writes a rune page into the client, by PUT over an existing page or by POST as a new one.
 * import_rune_page checks the self-test guard, credentials and mode first, then reads the page
 * list, and only then writes. rune_page_to_overwrite picks the target from that list. Each failure
 * returns its own message, and none before the final request has changed anything in the client.
 */
#include "lcu/rune_page_import.h"

#include <limits>

#include "lcu/http_client.h"
#include "lcu/import_common.h"
#include "lcu/resolve.h"
#include "lcu/url.h"
#include "smoke/release_smoke_guard.h"

namespace lv::lcu {

std::optional<std::int64_t> rune_page_to_overwrite(const Json& pages) {
  for (const Json& page : pages) {
    if (!page.is_object()) continue;
    const auto deletable = page.find("isDeletable");
    const auto name = page.find("name");
    // The flag must be a real boolean true; a missing flag or one of another type leaves the page
    // alone.
    if (deletable == page.end() || !deletable->is_boolean() || !deletable->get<bool>()) continue;
    if (name == page.end() || !name->is_string() || !name->get_ref<const std::string&>().starts_with("Lumenvault"))
      continue;
    const auto id = page.find("id");
    // The first matching page decides. If its id is unusable the search ends and a new page is
    // created, even when a later page would match.
    if (id == page.end()) return std::nullopt;
    // Tested first because nlohmann's is_number_integer is also true for unsigned numbers. Without
    // the range check, 9223372036854775808 would turn into a negative id.
    if (id->is_number_unsigned()) {
      const auto number = id->get<std::uint64_t>();
      if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
      return static_cast<std::int64_t>(number);
    }
    if (id->is_number_integer()) return id->get<std::int64_t>();
    return std::nullopt;
  }
  return std::nullopt;
}

Json rune_page_body(const RunePagePayload& page) {
  return Json{{"name", page.name},
              {"primaryStyleId", page.primary_style_id},
              {"subStyleId", page.sub_style_id},
              {"selectedPerkIds", page.selected_perk_ids},
              {"current", true}};
}

asio::awaitable<ClientActionResult> import_rune_page(RunePagePayload page) {
  if (smoke::release_smoke_enabled()) co_return ClientActionResult::failure(smoke::READ_ONLY_REFUSAL);
  const auto credentials = co_await resolve_lcu_credentials();
  if (!credentials) co_return ClientActionResult::failure(CLIENT_NOT_RUNNING);
  const auto mode = validate_mode_key(page.mode_key, page.target_map_id);
  if (!mode) co_return ClientActionResult::failure(mode.error());
  if (!mode->runes_ready) co_return ClientActionResult::failure(mode_not_ready_message(page.mode_key));

  const auto read = co_await lcu_http_get(credentials->port, RUNE_PAGES_PATH, credentials->password);
  // Without a readable list it is unknown whether a page of ours exists, so the import stops here
  // and doesn't risk adding a duplicate.
  if (!read) co_return ClientActionResult::failure("Could not read rune pages \u2014 import cancelled.");
  if (!read->success())
    co_return ClientActionResult::failure("Could not read rune pages (" + std::to_string(read->status) +
                                          ") \u2014 import cancelled.");
  const auto pages = parse_json_body(read->body);
  if (!pages) co_return ClientActionResult::failure("Could not read the League rune-page inventory.");
  if (!pages->is_array()) co_return ClientActionResult::failure("Could not validate the League rune-page inventory.");

  // With its default handler dump throws on invalid UTF-8, which a page name could contain;
  // replace writes U+FFFD in its place.
  const std::string body = rune_page_body(page).dump(-1, ' ', false, Json::error_handler_t::replace);
  const auto target = rune_page_to_overwrite(*pages);
  // A placeholder only: one of the two branches below assigns the real result.
  Result<HttpResponse> written = fail("not sent");
  if (target) {
    const std::string path = std::string(RUNE_PAGES_PATH) + "/" + encode_uri_component(std::to_string(*target));
    written = co_await lcu_http_put(credentials->port, path, credentials->password, body);
  } else {
    written = co_await lcu_http_post(credentials->port, RUNE_PAGES_PATH, credentials->password, body);
  }
  if (!written) co_return ClientActionResult::failure("Could not reach the League client.");
  if (!written->success())
    co_return ClientActionResult::failure(
        client_rejection_message("Client rejected the rune import", written->status, written->body));
  co_return ClientActionResult::success("Rune page \"" + page.name + "\" imported to the client.");
}

}  // namespace lv::lcu
