#include "updater/updater.h"

#include <curl/curl.h>

#include <memory>

#include "updater/minisign.h"
#include "util/atomic_file.h"

namespace lv::updater {
namespace {

bool is_https(std::string_view url) { return url.substr(0, 8) == "https://"; }

struct CurlDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct HeaderListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

struct Transfer {
  std::string body;
  const ProgressSink* progress = nullptr;
  CURL* handle = nullptr;
  bool started = false;
};

size_t collect(char* data, size_t size, size_t count, void* context) {
  auto* transfer = static_cast<Transfer*>(context);
  const size_t length = size * count;
  if (transfer->progress != nullptr) {
    if (!transfer->started) {
      transfer->started = true;
      curl_off_t expected = -1;
      curl_easy_getinfo(transfer->handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
      ProgressEvent started{ProgressKind::started, std::nullopt, 0};
      if (expected >= 0) started.content_length = static_cast<std::uint64_t>(expected);
      (*transfer->progress)(started);
    }
    (*transfer->progress)(ProgressEvent{ProgressKind::progress, std::nullopt, length});
  }
  transfer->body.append(data, length);
  return length;
}

struct HttpAnswer {
  long status = 0;
  std::string body;
};

Result<HttpAnswer> https_get(const UpdaterSettings& settings, const std::string& url, const char* accept,
                             const ProgressSink* progress) {
  if (!is_https(url)) return fail("update refused: " + url + " is not an https address");
  std::unique_ptr<CURL, CurlDeleter> handle(curl_easy_init());
  if (!handle) return fail("update failed: no HTTP client");
  Transfer transfer;
  transfer.progress = progress;
  transfer.handle = handle.get();
  std::unique_ptr<curl_slist, HeaderListDeleter> headers;
  if (accept != nullptr) headers.reset(curl_slist_append(nullptr, (std::string("Accept: ") + accept).c_str()));
  CURL* h = handle.get();
  curl_easy_setopt(h, CURLOPT_URL, url.c_str());
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, 10000L);
  // A stalled download gives up instead of hanging the banner for ever.
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, 30L);
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
  if (headers) curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
  if (settings.extra_ca_file) curl_easy_setopt(h, CURLOPT_CAINFO, settings.extra_ca_file->c_str());
  const CURLcode code = curl_easy_perform(h);
  if (code != CURLE_OK) return fail(std::string("update failed: ") + curl_easy_strerror(code));
  HttpAnswer answer;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &answer.status);
  answer.body = std::move(transfer.body);
  if (progress != nullptr && !transfer.started) (*progress)(ProgressEvent{ProgressKind::started, 0, 0});
  return answer;
}

}  // namespace

Result<std::optional<UpdateOffer>> check_for_update(const UpdaterSettings& settings) {
  if (settings.public_key.empty()) return fail("updates are not configured");
  auto answer = https_get(settings, settings.endpoint, "application/json", nullptr);
  if (!answer) return std::move(answer).take_error();
  return read_update_manifest(answer->status, answer->body, settings.current_version);
}

Status download_and_install(const UpdaterSettings& settings, const UpdateOffer& offer, const ProgressSink& progress) {
  if (settings.public_key.empty()) return fail("updates are not configured");
  auto answer = https_get(settings, offer.url, nullptr, &progress);
  if (!answer) return std::move(answer).take_error();
  if (answer->status < 200 || answer->status > 299)
    return fail("update download failed: server answered " + std::to_string(answer->status));
  if (auto verified = verify_minisign(answer->body, offer.signature, settings.public_key); !verified)
    return verified;
  if (auto written = write_file_atomic(settings.executable, answer->body, 0755); !written)
    return fail("update install failed: " + written.error());
  progress(ProgressEvent{ProgressKind::finished, std::nullopt, 0});
  return {};
}

}  // namespace lv::updater
