#pragma once
// The loadout side of the fake League client: the summoner's item-set document (kept as the
// very text last written, as the client does), the rune-page inventory with its current page,
// and the champion-select spell selection. Installs prefix handlers on a FakeLeagueClient; the
// handlers share the state with the returned object.
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "fakes/lcu/fake_league_client.h"

namespace lv::fakes {

class FakeLoadouts {
 public:
  using Json = nlohmann::ordered_json;

  static constexpr std::int64_t SUMMONER_ID = 24681357;

  // The item sets belong to the summoner `summoner_id`.
  static std::shared_ptr<FakeLoadouts> install(FakeLeagueClient& client, std::int64_t summoner_id = SUMMONER_ID);

  // The item-set document as text; "{"itemSets":[],"timestamp":0}" to begin with.
  void set_item_sets_text(std::string text);
  std::string item_sets_text() const;
  // Every answer to the item-set GET waits this long (so that imports overlap).
  void set_item_sets_read_delay(std::chrono::milliseconds delay);

  // The inventory; POST gives new pages the next free id above 1000.
  void set_rune_pages(Json pages);
  Json rune_pages() const;
  std::optional<std::int64_t> current_page_id() const;

  // The last spell selection patched during champion select.
  std::optional<Json> selection() const;

 private:
  std::optional<ScriptedReply> item_sets(const SeenRequest& request);
  std::optional<ScriptedReply> pages(const SeenRequest& request);
  std::optional<ScriptedReply> current_page(const SeenRequest& request);
  std::optional<ScriptedReply> my_selection(const SeenRequest& request, FakeLeagueClient& client);

  std::int64_t summoner_id_ = SUMMONER_ID;
  mutable std::mutex mutex_;
  std::string item_sets_text_ = R"({"itemSets":[],"timestamp":0})";
  std::chrono::milliseconds item_sets_read_delay_{0};
  Json pages_ = Json::array();
  std::int64_t next_page_id_ = 1001;
  std::optional<std::int64_t> current_page_id_;
  std::optional<Json> selection_;
};

}  // namespace lv::fakes
