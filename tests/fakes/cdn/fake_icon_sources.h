#pragma once
// The static-data CDN and the community mirror as the icon pipeline reaches them: two loopback
// HTTPS servers with certificates of their own, trusted through a CA file this fake writes. Each
// path answers what the test scripts (404 when nothing is), and every request is counted by path.
//
// Out of the box both serve one match's worth for VERSION: the versions list, Jinx's champion
// document and portrait, her four ability icons, a few items and the objective icons.
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "fakes/tls/loopback_tls_server.h"

namespace lv::fakes {

class FakeIconSources {
 public:
  enum class Source { cdn, mirror };
  static constexpr const char* VERSION = "16.17.1";
  static constexpr const char* CHAMPION = "Jinx";
  static const std::vector<std::string>& champion_spell_keys();  // JinxQ, JinxW, JinxE, JinxR
  static const std::vector<std::string>& objective_icon_names();
  static const std::vector<long>& item_ids();

  // Nothing when a port, a certificate or the CA file cannot be made.
  static std::unique_ptr<FakeIconSources> start();
  ~FakeIconSources();

  std::string base(Source source) const;  // "https://127.0.0.1:<port>"
  const std::filesystem::path& ca_file() const { return ca_file_; }
  // Sets LUMENVAULT_STATIC_DATA_CDN, LUMENVAULT_COMMUNITY_MIRROR and LUMENVAULT_CDN_CA_FILE to this
  // fake; clear_settings() unsets them.
  void point_settings_here() const;
  static void clear_settings();

  void serve(Source source, const std::string& path, ScriptedReply reply);
  std::size_t requests(Source source, const std::string& path) const;
  // Requests for any path ending in ".png", on both servers.
  std::size_t png_requests() const;

  // Paths of the real sources.
  static std::string champion_document_path(const std::string& version, const std::string& champion);
  static std::string cdn_image_path(const std::string& version, const std::string& folder, const std::string& name);
  static std::string objective_icon_path(const std::string& name);

  // A champion document with one member in "data" per champion, each with these spell image names.
  static std::string champion_document(const std::vector<std::string>& champions,
                                       const std::vector<std::string>& spell_images);
  static ScriptedReply png(std::string bytes);
  static ScriptedReply json(std::string body);

 private:
  FakeIconSources() = default;
  struct Server {
    std::unique_ptr<LoopbackTlsServer> tls;
    std::map<std::string, ScriptedReply> replies;
    std::map<std::string, std::size_t> counts;
  };
  ScriptedReply answer(Source source, const SeenRequest& request);
  Server& server(Source source) { return source == Source::cdn ? cdn_ : mirror_; }
  const Server& server(Source source) const { return source == Source::cdn ? cdn_ : mirror_; }
  void serve_one_match();

  mutable std::mutex mutex_;
  Server cdn_;
  Server mirror_;
  std::filesystem::path ca_file_;
};

}  // namespace lv::fakes
