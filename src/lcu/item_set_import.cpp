/*
 * Runs the two item-set exchanges with the client. An import resolves credentials and summoner,
 * validates the payload, and only then waits for its turn, which it holds from the GET to the PUT
 * so that no other import in this process writes the document in between. Its failures come back
 * as messages; the read-back answers its own with a JSON null instead.
 */
#include "lcu/item_set_import.h"

#include <asio/experimental/concurrent_channel.hpp>
#include <asio/use_awaitable.hpp>

#include "lcu/http_client.h"
#include "lcu/import_common.h"
#include "lcu/item_set_document.h"
#include "lcu/resolve.h"
#include "lcu/summoner.h"
#include "lcu/url.h"
#include "runtime/runtime.h"
#include "smoke/release_smoke_guard.h"

namespace lv::lcu {
namespace {

// A one-slot channel as a first-come-first-served lock that a coroutine can wait on without
// blocking its worker thread; the slot is freed when the holder goes out of scope.
class ImportQueue {
 public:
  class Turn {
   public:
    explicit Turn(ImportQueue* queue) : queue_(queue) {}
    // The moved-from Turn loses its queue, so the slot is freed once however often the Turn moves.
    Turn(Turn&& other) noexcept : queue_(std::exchange(other.queue_, nullptr)) {}
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
    Turn& operator=(Turn&&) = delete;
    ~Turn() {
      // A destructor cannot wait, so it takes the message out with try_receive; the channel then
      // lets the next waiting send into the slot.
      if (queue_ != nullptr) queue_->slot_.try_receive([](asio::error_code, int) {});
    }

   private:
    ImportQueue* queue_;
  };

  ImportQueue() : slot_(runtime::io().get_executor(), 1) {}

  asio::awaitable<Turn> wait_turn() {
    // The Turn is made after the send completes. A failed send throws here, so no Turn can free a
    // slot it never filled.
    co_await slot_.async_send(asio::error_code{}, 0, asio::use_awaitable);
    co_return Turn(this);
  }

 private:
  asio::experimental::concurrent_channel<void(asio::error_code, int)> slot_;
};

ImportQueue& item_set_import_queue() {
  // Built on the first call rather than at program start, since the constructor needs the
  // runtime's executor.
  static ImportQueue queue;
  return queue;
}

std::string sections_text(const ItemSetPayload& payload) {
  // Matches build_item_set_blocks, which writes one block when the payload has none.
  return std::to_string(payload.blocks.empty() ? std::size_t{1} : payload.blocks.size());
}

}  // namespace

std::string item_sets_path(std::int64_t summoner_id) {
  return "/lol-item-sets/v1/item-sets/" + encode_uri_component(std::to_string(summoner_id)) + "/sets";
}

asio::awaitable<ClientActionResult> import_item_set(ItemSetPayload payload) {
  if (smoke::release_smoke_enabled()) co_return ClientActionResult::failure(smoke::READ_ONLY_REFUSAL);
  const auto credentials = co_await resolve_lcu_credentials();
  if (!credentials) co_return ClientActionResult::failure(CLIENT_NOT_RUNNING);
  const auto summoner_id = co_await current_summoner_id(*credentials);
  if (!summoner_id) co_return ClientActionResult::failure("Could not read the current summoner from the client.");
  if (auto mode = validate_item_set_import(payload); !mode) co_return ClientActionResult::failure(mode.error());
  // front() needs a non-empty list, so this line depends on the validation above and must stay
  // behind it.
  const std::int64_t champion_id = payload.associated_champions.front();
  const std::string path = item_sets_path(*summoner_id);

  auto turn = co_await item_set_import_queue().wait_turn();
  const auto read = co_await lcu_http_get(credentials->port, path, credentials->password);
  if (!read) co_return ClientActionResult::failure("Could not reach the League client - import cancelled.");
  if (!read->success())
    co_return ClientActionResult::failure("Could not read item sets (" + std::to_string(read->status) +
                                          ") - import cancelled.");
  if (!parse_json_body(read->body)) co_return ClientActionResult::failure("Could not read the League item-set inventory.");
  // The raw body goes in, not the parsed document, because the kept entries are copied from its
  // text.
  const auto edited = edit_item_set_document(read->body, payload, champion_id);
  if (!edited) co_return ClientActionResult::failure("Could not validate the League item-set inventory.");

  const auto written = co_await lcu_http_put(credentials->port, path, credentials->password, *edited);
  if (!written) co_return ClientActionResult::failure("Could not reach the League client.");
  if (!written->success())
    co_return ClientActionResult::failure(
        client_rejection_message("Client rejected the item-set import", written->status, written->body));
  co_return ClientActionResult::success("Item set \"" + payload.title + "\" imported (" + sections_text(payload) +
                                        " sections).");
}

asio::awaitable<Json> read_client_item_set(std::int64_t champion_id, std::string mode_key, std::int64_t target_map_id) {
  const auto credentials = co_await resolve_lcu_credentials();
  if (!credentials) co_return Json();
  const auto summoner_id = co_await current_summoner_id(*credentials);
  if (!summoner_id) co_return Json();
  // The mode key is checked against the map but takes no part in the match: "aram" and "mayhem"
  // share map 12, so both read the same set for a champion.
  if (!validate_mode_key(mode_key, target_map_id)) co_return Json();
  const auto read = co_await lcu_http_get(credentials->port, item_sets_path(*summoner_id), credentials->password);
  if (!read) co_return Json();
  const auto document = parse_json_body(read->body);
  if (!document) co_return Json();
  const Json* item_sets = client_item_sets(*document);
  if (item_sets == nullptr) co_return Json();
  const auto match = pick_client_item_set(*item_sets, champion_id, target_map_id);
  co_return match ? match->to_json() : Json();
}

}  // namespace lv::lcu
