/*
 * Answers the item-set, rune-page and spell-selection requests of a fake League client from one
 * in-memory state. install registers the handlers, which share ownership of that state with the
 * returned pointer, so a test can seed and read it while requests change it. Request bodies are
 * parsed without exceptions, so malformed JSON becomes a 400 reply instead of a throw. Setters,
 * getters and handlers guard the changing state with one mutex; summoner_id_ is set before the
 * handlers exist and is read without it.
 */
#include "fakes/lcu/fake_loadouts.h"

namespace lv::fakes {
namespace {

constexpr const char* CURRENT_SUMMONER = "/lol-summoner/v1/current-summoner";
constexpr const char* ITEM_SETS_PREFIX = "/lol-item-sets/v1/item-sets/";
constexpr const char* PAGES = "/lol-perks/v1/pages";
constexpr const char* CURRENT_PAGE = "/lol-perks/v1/currentpage";
constexpr const char* MY_SELECTION = "/lol-champ-select/v1/session/my-selection";

ScriptedReply reply_with(int status, std::string body) { return ScriptedReply::answer(status, std::move(body)); }

// Turns "/lol-perks/v1/pages/1001" into 1001. An empty rest, a sign, a query or a further path
// segment gives nothing, which pages answers with 400. At most 18 digits are taken because a
// 19-digit number can overflow std::stoll.
std::optional<std::int64_t> page_id_of(const std::string& target) {
  const std::string prefix = std::string(PAGES) + "/";
  if (target.rfind(prefix, 0) != 0) return std::nullopt;
  const std::string rest = target.substr(prefix.size());
  if (rest.empty() || rest.size() > 18 || rest.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return std::stoll(rest);
}

}  // namespace

// The lambdas hold the state by shared pointer, so it lives on for them even if the test drops the
// returned one. The client is captured by reference and must still exist when the my-selection
// handler runs.
std::shared_ptr<FakeLoadouts> FakeLoadouts::install(FakeLeagueClient& client, std::int64_t summoner_id) {
  auto state = std::make_shared<FakeLoadouts>();
  state->summoner_id_ = summoner_id;
  client.set_handler("GET", CURRENT_SUMMONER, [](const SeenRequest& request) -> std::optional<ScriptedReply> {
    // Handlers match by prefix, so a longer target also arrives here and has to be passed on.
    if (request.target != CURRENT_SUMMONER) return std::nullopt;
    const Json summoner = {{"accountId", 13572468},   {"displayName", ""},
                           {"gameName", "Loadout Tester"}, {"tagLine", "EUW"},
                           {"puuid", "5b1f4d0e-7a63-4c1f-9d5e-0a8b2c3d4e5f"}, {"summonerId", SUMMONER_ID}};
    return reply_with(200, summoner.dump());
  });
  for (const char* method : {"GET", "PUT"}) {
    client.set_handler(method, ITEM_SETS_PREFIX, [state](const SeenRequest& r) { return state->item_sets(r); });
  }
  for (const char* method : {"GET", "POST", "PUT", "DELETE"}) {
    client.set_handler(method, PAGES, [state](const SeenRequest& r) { return state->pages(r); });
  }
  client.set_handler("PUT", CURRENT_PAGE, [state](const SeenRequest& r) { return state->current_page(r); });
  client.set_handler("PATCH", MY_SELECTION,
                     [state, &client](const SeenRequest& r) { return state->my_selection(r, client); });
  return state;
}

void FakeLoadouts::set_item_sets_text(std::string text) {
  std::lock_guard<std::mutex> lock(mutex_);
  item_sets_text_ = std::move(text);
}

std::string FakeLoadouts::item_sets_text() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return item_sets_text_;
}

void FakeLoadouts::set_item_sets_read_delay(std::chrono::milliseconds delay) {
  std::lock_guard<std::mutex> lock(mutex_);
  item_sets_read_delay_ = delay;
}

// Derives the current page from the "current" flags: the last flagged page wins, and without a
// flag there is no current page. Entries must be objects, since value() throws on other types.
void FakeLoadouts::set_rune_pages(Json pages) {
  std::lock_guard<std::mutex> lock(mutex_);
  pages_ = std::move(pages);
  current_page_id_.reset();
  for (const auto& page : pages_) {
    if (page.value("current", false)) current_page_id_ = page.value("id", std::int64_t{0});
  }
}

FakeLoadouts::Json FakeLoadouts::rune_pages() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return pages_;
}

std::optional<std::int64_t> FakeLoadouts::current_page_id() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return current_page_id_;
}

std::optional<FakeLoadouts::Json> FakeLoadouts::selection() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return selection_;
}

std::optional<ScriptedReply> FakeLoadouts::item_sets(const SeenRequest& request) {
  const std::string expected = std::string(ITEM_SETS_PREFIX) + std::to_string(summoner_id_) + "/sets";
  if (request.target != expected) return reply_with(404, client_error_body(404, "Summoner not found"));
  std::lock_guard<std::mutex> lock(mutex_);
  // The delay travels with the reply; nothing sleeps here while mutex_ is held, so other requests
  // can overlap with this one.
  if (request.method == "GET") return ScriptedReply::answer(200, item_sets_text_, item_sets_read_delay_);
  // The client takes a whole document whose "itemSets" is a list, and keeps it as sent.
  const Json document = Json::parse(request.body, nullptr, false);
  if (!document.is_object() || !document.contains("itemSets") || !document["itemSets"].is_array())
    return reply_with(400, client_error_body(400, "Invalid item set document"));
  // Keeping the body instead of document.dump() preserves whitespace and number spelling for the
  // next GET.
  item_sets_text_ = request.body;
  return reply_with(201, "");
}

// One lock covers the lookup and the change that follows, so no other request can come between
// them. Under a page id, the page is looked up before the method is judged, so an unknown id gives
// 404 either way.
std::optional<ScriptedReply> FakeLoadouts::pages(const SeenRequest& request) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (request.target == PAGES) {
    if (request.method == "GET") return reply_with(200, pages_.dump());
    if (request.method != "POST") return reply_with(405, client_error_body(405, "Method not allowed"));
    Json page = Json::parse(request.body, nullptr, false);
    if (!page.is_object()) return reply_with(400, client_error_body(400, "Invalid page"));
    // These fields override whatever the body carried: the first page posted gets id 1001 even if
    // it names another. The counter does not go back, so the id of a deleted page is not given out
    // again.
    page["id"] = next_page_id_++;
    page["isDeletable"] = true;
    page["isEditable"] = true;
    if (page.value("current", false)) current_page_id_ = page["id"].get<std::int64_t>();
    pages_.push_back(page);
    return reply_with(200, page.dump());
  }
  const auto id = page_id_of(request.target);
  if (!id) return reply_with(400, client_error_body(400, "Invalid page id"));
  for (auto it = pages_.begin(); it != pages_.end(); ++it) {
    // Ids from the path are not negative, so the default of -1 keeps a page without an id from
    // matching.
    if (it->value("id", std::int64_t{-1}) != *id) continue;
    if (request.method == "DELETE") {
      // A page without "isDeletable" counts as protected, so a seeded page must set it to be
      // removable.
      if (!it->value("isDeletable", false)) return reply_with(403, client_error_body(403, "Page is not deletable"));
      // Erasing invalidates the iterator, so the code below compares id and returns instead of
      // continuing the loop.
      pages_.erase(it);
      if (current_page_id_ == id) current_page_id_.reset();
      return reply_with(204, "");
    }
    if (request.method != "PUT") return reply_with(405, client_error_body(405, "Method not allowed"));
    const Json update = Json::parse(request.body, nullptr, false);
    if (!update.is_object()) return reply_with(400, client_error_body(400, "Invalid page"));
    // The merge is one level deep: absent fields stay and a nested list is replaced whole. The id
    // is restored afterwards, so {"id":5,"name":"B"} sent to page 1001 renames it but leaves its
    // id at 1001.
    for (const auto& [key, value] : update.items()) (*it)[key] = value;
    (*it)["id"] = *id;
    if (update.value("current", false)) current_page_id_ = *id;
    return reply_with(201, it->dump());
  }
  return reply_with(404, client_error_body(404, "Page not found"));
}

// The body is a bare JSON integer such as 1001, not an object. An id outside the inventory gives
// 404 and leaves the current page as it was.
std::optional<ScriptedReply> FakeLoadouts::current_page(const SeenRequest& request) {
  const Json id = Json::parse(request.body, nullptr, false);
  if (!id.is_number_integer()) return reply_with(400, client_error_body(400, "Invalid page id"));
  std::lock_guard<std::mutex> lock(mutex_);
  for (const auto& page : pages_) {
    if (page.value("id", std::int64_t{-1}) == id.get<std::int64_t>()) {
      current_page_id_ = id.get<std::int64_t>();
      return reply_with(204, "");
    }
  }
  return reply_with(404, client_error_body(404, "Page not found"));
}

std::optional<ScriptedReply> FakeLoadouts::my_selection(const SeenRequest& request, FakeLeagueClient& client) {
  if (request.target != MY_SELECTION) return std::nullopt;
  // Asked before mutex_ is taken, so this state's lock is not held during the call into the
  // champion-select object.
  if (!client.champ_select().session()) return reply_with(404, client_error_body(404, "No active delegate"));
  const Json body = Json::parse(request.body, nullptr, false);
  if (!body.is_object()) return reply_with(400, client_error_body(400, "Invalid selection"));
  std::lock_guard<std::mutex> lock(mutex_);
  // The latest body replaces the previous one without merging the two.
  selection_ = body;
  return reply_with(204, "");
}

}  // namespace lv::fakes
