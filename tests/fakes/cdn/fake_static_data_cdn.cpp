/*
 * A plain HTTP loopback server answers three fixed paths with the JSON constants below and
 * everything else with a 404. answer() strips the query and records the path under the mutex
 * before matching it, so requested_paths() lists the refused requests too. The handler holds a raw
 * pointer to the fake, which therefore has to outlive the running server.
 */
#include "fakes/cdn/fake_static_data_cdn.h"

#include <string_view>

namespace lv::fakes {
namespace {

// The first entry, the "version" fields below and NEWEST_VERSION have to agree: answer() builds
// its paths from the constant, but these texts are literal.
constexpr std::string_view VERSIONS = R"(["16.17.1","16.16.1","16.15.1","lolpatch_7.20"])";

// Items 1036 and 3031 refer to each other through "into" and "from"; 2003 has neither member.
constexpr std::string_view ITEMS = R"({"type":"item","version":"16.17.1","data":{
"1036":{"name":"Long Sword","gold":{"base":350,"purchasable":true,"total":350,"sell":245},"into":["3031"],
  "tags":[],"maps":{"11":true},"stats":{"FlatPhysicalDamageMod":10}},
"2003":{"name":"Health Potion","gold":{"base":50,"purchasable":true,"total":50,"sell":20},
  "tags":["Consumable"],"maps":{"11":true},"stats":{}},
"3031":{"name":"Infinity Edge","gold":{"base":625,"purchasable":true,"total":3450,"sell":2415},"from":["1036"],
  "tags":[],"maps":{"11":true},"stats":{"FlatPhysicalDamageMod":65,"FlatCritChanceMod":0.25}}}})";

// MonkeyKing is the entry whose id differs from its display name, Wukong.
constexpr std::string_view CHAMPIONS = R"({"type":"champion","format":"standAloneComplex","version":"16.17.1","data":{
"Jinx":{"id":"Jinx","key":"222","name":"Jinx","tags":["Marksman"],"info":{"attack":9,"defense":2,"magic":4,"difficulty":6}},
"MonkeyKing":{"id":"MonkeyKing","key":"62","name":"Wukong","tags":["Fighter","Tank"],"info":{"attack":8,"defense":5,"magic":2,"difficulty":3}},
"Lux":{"id":"Lux","key":"99","name":"Lux","tags":["Mage","Support"],"info":{"attack":2,"defense":4,"magic":9,"difficulty":5}}}})";

ScriptedReply json(std::string_view body) {
  ScriptedReply reply = ScriptedReply::answer(200, std::string(body));
  // The page of the desktop shell has its own origin; the real CDN answers every origin too.
  reply.headers.emplace_back("Access-Control-Allow-Origin", "*");
  return reply;
}

}  // namespace

std::unique_ptr<FakeStaticDataCdn> FakeStaticDataCdn::start() {
  std::unique_ptr<FakeStaticDataCdn> cdn(new FakeStaticDataCdn());
  FakeStaticDataCdn* raw = cdn.get();
  // server_ is the last member declared and so the first destroyed, while the mutex and the path
  // list still exist.
  cdn->server_ = LoopbackTlsServer::start_plain([raw](const SeenRequest& request) { return raw->answer(request); });
  if (!cdn->server_) return nullptr;
  return cdn;
}

std::string FakeStaticDataCdn::base() const { return "http://127.0.0.1:" + std::to_string(server_->port()); }

std::vector<std::string> FakeStaticDataCdn::requested_paths() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return paths_;
}

ScriptedReply FakeStaticDataCdn::answer(const SeenRequest& request) {
  const std::string path = request.target.substr(0, request.target.find('?'));
  {
    std::lock_guard<std::mutex> lock(mutex_);
    paths_.push_back(path);
  }
  // The item document is found at /cdn/16.17.1/data/en_US/item.json; another version or language
  // gets the 404.
  const std::string data = std::string("/cdn/") + NEWEST_VERSION + "/data/en_US/";
  if (path == "/api/versions.json") return json(VERSIONS);
  if (path == data + "item.json") return json(ITEMS);
  if (path == data + "champion.json") return json(CHAMPIONS);
  ScriptedReply missing = ScriptedReply::answer(404, "");
  // A browser page on another origin can read the 404 status only if this header is present;
  // otherwise it sees just a failed request.
  missing.headers.emplace_back("Access-Control-Allow-Origin", "*");
  return missing;
}

}  // namespace lv::fakes
