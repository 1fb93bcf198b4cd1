/*
 * Turns the update server's answer into an offer, no offer, or an error. The status is judged
 * first, then the versions are compared, and only a newer release has its package fields examined.
 */
#include "updater/manifest.h"

#include <nlohmann/json.hpp>

#include "config/application_context.h"

namespace lv::updater {
namespace {

// A missing key and a value of another type both give an empty string, so callers test only for
// empty.
std::string text_field(const nlohmann::json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

Result<std::optional<UpdateOffer>> read_update_manifest(long status, std::string_view body,
                                                        std::string_view current_version) {
  // Must come before the range check: 204 lies within 200 to 299 and has no body to parse.
  if (status == 204) return std::optional<UpdateOffer>{};
  if (status < 200 || status > 299) return fail("update check failed: server answered " + std::to_string(status));
  // The false argument turns parse exceptions off; bad JSON comes back as a discarded value.
  const auto manifest = nlohmann::json::parse(body, nullptr, false);
  if (manifest.is_discarded() || !manifest.is_object()) return fail("update check failed: the manifest is not a JSON object");
  const auto version_text = text_field(manifest, "version");
  auto offered = config::parse_semantic_version(version_text);
  if (!offered) return fail("update check failed: " + offered.error());
  auto running = config::parse_semantic_version(current_version);
  if (!running) return fail("update check failed: " + running.error());
  // With 1.4.0 running, an offered 1.4.0 or 1.3.9 ends here, even if its package fields are
  // missing.
  if (config::compare_versions(*offered, *running) <= 0) return std::optional<UpdateOffer>{};

  UpdateOffer offer{version_text, std::string(current_version), text_field(manifest, "notes"),
                    text_field(manifest, "pub_date"), {}, {}};
  const auto platforms = manifest.find("platforms");
  // Once "platforms" is an object, only its entry counts; a top-level url is not used as a
  // fallback.
  if (platforms != manifest.end() && platforms->is_object()) {
    const auto entry = platforms->find(PLATFORM_KEY);
    if (entry == platforms->end() || !entry->is_object())
      return fail(std::string("update check failed: the release has no package for ") + PLATFORM_KEY);
    offer.url = text_field(*entry, "url");
    offer.signature = text_field(*entry, "signature");
  } else {
    offer.url = text_field(manifest, "url");
    offer.signature = text_field(manifest, "signature");
  }
  // Catches absent, empty and non-string fields in either layout.
  if (offer.url.empty() || offer.signature.empty())
    return fail(std::string("update check failed: the release has no package for ") + PLATFORM_KEY);
  return std::optional<UpdateOffer>{std::move(offer)};
}

}  // namespace lv::updater
