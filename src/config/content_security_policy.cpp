/*
 * Builds the page's content security policy and, separately, adds hashes to a policy given as
 * text. The base policy is assembled from the addresses compiled into the program, each cut down
 * to its origin. The hash step parses a policy into directives, extends the script and style
 * lists, and writes all directives back in their old order. Nothing is kept between calls, so both
 * results depend only on their arguments and the built values.
 */
#include <algorithm>
#include <utility>

#include "config/application_context.h"
#include "config/asset_server.h"
#include "config/settings.h"

namespace lv::config {

namespace {

struct Directive {
  std::string name;
  std::vector<std::string> sources;
};

// std::isspace would also accept a vertical tab and follow the locale; the policy syntax separates
// words by just these five characters.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

std::vector<std::string> split_blanks(std::string_view text) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && is_blank(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !is_blank(text[i])) ++i;
    // Trailing blanks leave i equal to start at the end of the text, and no empty word may be
    // stored for them.
    if (i > start) words.emplace_back(text.substr(start, i - start));
  }
  return words;
}

std::vector<Directive> parse_policy(std::string_view policy) {
  std::vector<Directive> directives;
  std::size_t start = 0;
  // The bound is inclusive because a policy ending in ';' leaves start equal to size, where substr
  // still gives an empty piece. The last piece sets start to size + 1, which ends the loop.
  while (start <= policy.size()) {
    auto end = policy.find(';', start);
    if (end == std::string_view::npos) end = policy.size();
    auto words = split_blanks(policy.substr(start, end - start));
    if (!words.empty()) {
      Directive directive{std::move(words.front()), {}};
      directive.sources.assign(std::make_move_iterator(words.begin() + 1), std::make_move_iterator(words.end()));
      directives.push_back(std::move(directive));
    }
    start = end + 1;
  }
  return directives;
}

void add_hash_sources(std::vector<Directive>& directives, std::string_view name,
                      const std::vector<std::string>& hashes) {
  // Without hashes the policy must stay as it is: a newly created directive would replace the
  // default-src fallback, and browsers ignore 'unsafe-inline' in a list that holds a hash.
  if (hashes.empty()) return;
  Directive* target = nullptr;
  for (auto& directive : directives) {
    if (directive.name == name) target = &directive;
  }
  if (target == nullptr) {
    directives.push_back(Directive{std::string(name), {}});
    // The pointer is taken after push_back, which may move the elements; nothing is added to
    // directives while it is in use.
    target = &directives.back();
  }
  bool has_self = false;
  for (const auto& source : target->sources) has_self = has_self || source == "'self'";
  if (!has_self) target->sources.insert(target->sources.begin(), "'self'");
  target->sources.insert(target->sources.end(), hashes.begin(), hashes.end());
}

// "https://host[:port]" of an address; the policy names origins, not paths.
std::string origin_of(const std::string& address) {
  const auto scheme_end = address.find("://");
  if (scheme_end == std::string::npos) return address;
  const auto path = address.find('/', scheme_end + 3);
  return path == std::string::npos ? address : address.substr(0, path);
}

}  // namespace

// Hashes are copied as given, so they must already carry their single quotes. With one script hash
// 'sha256-x', "default-src 'self'; script-src 'self'" becomes "default-src 'self'; script-src
// 'self' 'sha256-x';", the last directive also gaining its semicolon.
std::string apply_content_security_policy(std::string_view policy, const std::vector<std::string>& script_hashes,
                                          const std::vector<std::string>& style_hashes) {
  auto directives = parse_policy(policy);
  add_hash_sources(directives, "script-src", script_hashes);
  add_hash_sources(directives, "style-src", style_hashes);
  std::string out;
  for (const auto& directive : directives) {
    if (!out.empty()) out.push_back(' ');
    out += directive.name;
    for (const auto& source : directive.sources) {
      out.push_back(' ');
      out += source;
    }
    out.push_back(';');
  }
  return out;
}

namespace {

// The only hosts a page may send requests to: its own origin, the static-data CDN, the mirror,
// media, the statistics service when one is built in, and loopback, where the game and the
// program's test stand-ins answer. Everything else is refused, so an injected script has nowhere to
// send what it reads.
std::string connect_sources(std::vector<std::string> origins) {
  // A policy cannot name an IPv6 address: [::1] is left out.
  for (const char* loopback : {"http://127.0.0.1:*", "https://127.0.0.1:*", "http://localhost:*", "https://localhost:*"}) {
    origins.emplace_back(loopback);
  }
  std::vector<std::string> written{"'self'"};
  for (auto& origin : origins) {
    // Drops the empty origin of an unconfigured service and repeated origins, keeping the first of
    // each: {A, "", A} adds A once after 'self'.
    if (!origin.empty() && std::find(written.begin(), written.end(), origin) == written.end())
      written.push_back(std::move(origin));
  }
  std::string sources;
  for (const auto& source : written) sources += (sources.empty() ? "" : " ") + source;
  return sources;
}

}  // namespace

std::string content_security_policy() {
  // The built getters are used so that a run-time override cannot change which hosts the page may
  // reach.
  const std::string static_data = origin_of(settings::built_static_data_cdn());
  const std::string mirror = origin_of(settings::built_community_asset_mirror());
  const std::string media = origin_of(settings::media_cdn());
  const std::string stats = origin_of(settings::built_stats_service_url());
  return "default-src 'self' data: blob:; "
         "script-src 'self'; "
         "style-src 'self' 'unsafe-inline'; "
         "img-src 'self' data: " + static_data + " " + mirror + " " + media + "; "
         "media-src 'self' data: blob: " + media + "; "
         "connect-src " + connect_sources({static_data, mirror, media, stats}) + "; "
         "frame-src 'none'; "
         "object-src 'none';";
}

}  // namespace lv::config
