/*
 * Two loopback TLS servers share one handler, which counts a request under its path without the
 * query and returns the reply stored for that path, or a 404. start() brings up both servers, puts
 * their certificates into one temporary CA file and then loads the default replies. One mutex
 * guards the reply and count maps of both servers, so a test can script or read them while
 * requests are being answered. point_settings_here() steers the program to this fake through
 * environment variables, and clear_settings() undoes that.
 */
#include "fakes/cdn/fake_icon_sources.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "fakes/cdn/png_fixtures.h"

namespace lv::fakes {

const std::vector<std::string>& FakeIconSources::champion_spell_keys() {
  static const std::vector<std::string> keys{"JinxQ", "JinxW", "JinxE", "JinxR"};
  return keys;
}

const std::vector<std::string>& FakeIconSources::objective_icon_names() {
  static const std::vector<std::string> names{"grub",           "riftherald",      "dragon_cloud",
                                              "dragon_ocean",   "dragon_mountain", "dragon_infernal",
                                              "dragon_hextech", "dragon_chemtech", "dragon_elder"};
  return names;
}

const std::vector<long>& FakeIconSources::item_ids() {
  static const std::vector<long> ids{1036, 1055, 3006, 3031, 3046, 3094};
  return ids;
}

std::unique_ptr<FakeIconSources> FakeIconSources::start() {
  std::unique_ptr<FakeIconSources> fake(new FakeIconSources());
  // The handlers keep this bare pointer. It stays valid when the unique_ptr is moved to the
  // caller, because the object itself stays where it is on the heap.
  FakeIconSources* raw = fake.get();
  fake->cdn_.tls = LoopbackTlsServer::start([raw](const SeenRequest& r) { return raw->answer(Source::cdn, r); });
  fake->mirror_.tls = LoopbackTlsServer::start([raw](const SeenRequest& r) { return raw->answer(Source::mirror, r); });
  // An early return destroys the half-built object. The destructor copes with that by testing both
  // server pointers and the CA path before it uses them.
  if (!fake->cdn_.tls || !fake->mirror_.tls) return nullptr;

  // mkstemp() overwrites the six X characters in place, so the string must be writable, and
  // afterwards it holds the name of the file that was created.
  std::string pattern = (std::filesystem::temp_directory_path() / "lv-fake-cdn-ca-XXXXXX").string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return nullptr;
  ::close(fd);
  fake->ca_file_ = pattern;
  std::ofstream out(fake->ca_file_, std::ios::binary | std::ios::trunc);
  // Each server has its own certificate while the setting names a single CA file, so both go into
  // that one file.
  out << fake->cdn_.tls->certificate_pem() << fake->mirror_.tls->certificate_pem();
  // The flush makes a failed write show up here; left to the stream's destructor, it would pass
  // unnoticed.
  if (!out.flush()) return nullptr;
  fake->serve_one_match();
  return fake;
}

FakeIconSources::~FakeIconSources() {
  // Stop first: a hung or slow answer must not outlive the handler's object.
  if (cdn_.tls) cdn_.tls->stop();
  if (mirror_.tls) mirror_.tls->stop();
  if (!ca_file_.empty()) {
    std::error_code error;
    std::filesystem::remove(ca_file_, error);
  }
}

std::string FakeIconSources::base(Source source) const {
  return "https://127.0.0.1:" + std::to_string(server(source).tls->port());
}

void FakeIconSources::point_settings_here() const {
  // The last argument replaces a value that is already set. setenv() copies the text, so the
  // temporary string from base() may end with the statement.
  setenv("LUMENVAULT_STATIC_DATA_CDN", base(Source::cdn).c_str(), 1);
  setenv("LUMENVAULT_COMMUNITY_MIRROR", base(Source::mirror).c_str(), 1);
  setenv("LUMENVAULT_CDN_CA_FILE", ca_file_.c_str(), 1);
}

void FakeIconSources::clear_settings() {
  unsetenv("LUMENVAULT_STATIC_DATA_CDN");
  unsetenv("LUMENVAULT_COMMUNITY_MIRROR");
  unsetenv("LUMENVAULT_CDN_CA_FILE");
}

// The key must be a path without a query, since answer() cuts the query off before it looks.
// Serving a path again replaces its reply and leaves its count alone.
void FakeIconSources::serve(Source source, const std::string& path, ScriptedReply reply) {
  std::lock_guard<std::mutex> lock(mutex_);
  server(source).replies[path] = std::move(reply);
}

// Looks up with find(), so asking about a path that was never requested gives 0 and adds no entry.
std::size_t FakeIconSources::requests(Source source, const std::string& path) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto& counts = server(source).counts;
  const auto found = counts.find(path);
  return found == counts.end() ? 0 : found->second;
}

std::size_t FakeIconSources::png_requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::size_t total = 0;
  for (const Server* s : {&cdn_, &mirror_}) {
    for (const auto& [path, count] : s->counts) {
      // The length test comes first because size() - 4 would wrap around for a shorter path. For
      // "/a.png", with 6 characters, the comparison starts at position 2.
      if (path.size() >= 4 && path.compare(path.size() - 4, 4, ".png") == 0) total += count;
    }
  }
  return total;
}

std::string FakeIconSources::champion_document_path(const std::string& version, const std::string& champion) {
  return "/cdn/" + version + "/data/en_US/champion/" + champion + ".json";
}

std::string FakeIconSources::cdn_image_path(const std::string& version, const std::string& folder,
                                            const std::string& name) {
  return "/cdn/" + version + "/img/" + folder + "/" + name + ".png";
}

std::string FakeIconSources::objective_icon_path(const std::string& name) {
  return "/latest/game/assets/ux/minimap/icons/" + name + ".png";
}

// Builds the spell list once and repeats it for each champion. Names are inserted without JSON
// escaping, so they must not contain quotes or backslashes. For "Jinx" and "JinxQ.png" the data
// member is "Jinx", holding one spell whose id and image are both "JinxQ.png". The version in the
// text is fixed and does not follow any argument.
std::string FakeIconSources::champion_document(const std::vector<std::string>& champions,
                                               const std::vector<std::string>& spell_images) {
  std::string spells;
  for (const std::string& image : spell_images) {
    if (!spells.empty()) spells += ",";
    spells += R"({"id":")" + image + R"(","image":{"full":")" + image + R"(","group":"spell","w":64,"h":64}})";
  }
  std::string data;
  for (const std::string& champion : champions) {
    if (!data.empty()) data += ",";
    data += "\"" + champion + R"(":{"id":")" + champion + R"(","spells":[)" + spells + "]}";
  }
  return R"({"type":"champion","format":"standAloneComplex","version":"16.17.1","data":{)" + data + "}}";
}

ScriptedReply FakeIconSources::png(std::string bytes) {
  ScriptedReply reply = ScriptedReply::answer(200, std::move(bytes));
  reply.content_type = "image/png";
  return reply;
}

ScriptedReply FakeIconSources::json(std::string body) { return ScriptedReply::answer(200, std::move(body)); }

void FakeIconSources::serve_one_match() {
  const std::string version = VERSION;
  serve(Source::cdn, "/api/versions.json", json(R"(["16.17.1","16.16.1","16.15.1"])"));
  std::vector<std::string> images;
  // The document lists image file names with their extension, whereas cdn_image_path() appends
  // ".png" itself and so gets the bare key below.
  for (const std::string& key : champion_spell_keys()) images.push_back(key + ".png");
  serve(Source::cdn, champion_document_path(version, CHAMPION), json(champion_document({CHAMPION}, images)));
  serve(Source::cdn, cdn_image_path(version, "champion", CHAMPION), png(solid_rgba_png(120, 120, 200, 60, 140, 255)));
  // The red channel steps through 40, 90, 140 and 190, which gives the four ability icons
  // different pixels. A sixth key would wrap around to 34.
  std::uint8_t shade = 40;
  for (const std::string& key : champion_spell_keys()) {
    serve(Source::cdn, cdn_image_path(version, "spell", key), png(solid_rgba_png(64, 64, shade, 120, 220, 255)));
    shade = static_cast<std::uint8_t>(shade + 50);
  }
  for (const long id : item_ids()) {
    serve(Source::cdn, cdn_image_path(version, "item", std::to_string(id)),
          png(solid_rgba_png(64, 64, 220, 180, 60, 255)));
  }
  for (const std::string& name : objective_icon_names()) {
    serve(Source::mirror, objective_icon_path(name), png(solid_rgba_png(64, 64, 120, 40, 200, 255)));
  }
}

ScriptedReply FakeIconSources::answer(Source source, const SeenRequest& request) {
  // Without a '?' find() returns npos and substr() keeps the whole target; "/a.png?x=1" becomes
  // "/a.png".
  const std::string path = request.target.substr(0, request.target.find('?'));
  std::lock_guard<std::mutex> lock(mutex_);
  Server& s = server(source);
  // Counting comes before the lookup, so requests() includes those that end in a 404.
  ++s.counts[path];
  const auto found = s.replies.find(path);
  if (found != s.replies.end()) return found->second;
  return ScriptedReply::answer(404, "");
}

}  // namespace lv::fakes
