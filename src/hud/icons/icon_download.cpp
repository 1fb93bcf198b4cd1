/*
 * Fetches one https URL into memory, giving either the whole body of a 2xx answer or nothing.
 * http_get_blocking sets up a fresh curl handle for each call and gives curl a Transfer on its own
 * stack; collect_body fills it while curl_easy_perform runs, and the outcome is judged once that
 * returns. Calls share just the one-time curl setup and the timeout.
 */
#include "hud/icons/icon_download.h"

#include <curl/curl.h>

#include <atomic>
#include <memory>
#include <mutex>

#include "config/settings.h"

namespace lv::hud {
namespace {

struct EasyDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

struct Transfer {
  CURL* handle = nullptr;
  ByteList body;
  bool refused = false;
};

bool status_accepted(long status) { return status >= 200 && status <= 299; }

// Keeps body.size() at or below ICON_BODY_LIMIT_BYTES, so the subtraction in the size test cannot
// wrap. Returning 0 for a chunk that holds bytes makes curl abandon the transfer with a write
// error.
size_t collect_body(char* data, size_t size, size_t count, void* context) {
  auto* transfer = static_cast<Transfer*>(context);
  const size_t length = size * count;
  long status = 0;
  curl_easy_getinfo(transfer->handle, CURLINFO_RESPONSE_CODE, &status);
  // Another status's body is of no use; a body past the limit is refused without storing more.
  if (!status_accepted(status) || length > ICON_BODY_LIMIT_BYTES - transfer->body.size()) {
    transfer->refused = true;
    return 0;
  }
  transfer->body.insert(transfer->body.end(), data, data + length);
  return length;
}

std::atomic<long> request_timeout_ms{ICON_REQUEST_TIMEOUT_MS};

// The function-local static runs curl_global_init once even when threads arrive together; a
// failure is remembered, and each later request then returns nothing.
bool curl_ready() {
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return ready;
}

}  // namespace

std::optional<ByteList> http_get_blocking(const std::string& url) {
  if (!curl_ready()) return std::nullopt;
  std::unique_ptr<CURL, EasyDeleter> handle(curl_easy_init());
  if (!handle) return std::nullopt;
  Transfer transfer;
  transfer.handle = handle.get();
  CURL* h = handle.get();
  const std::string ca_file = config::settings::cdn_ca_file();
  curl_easy_setopt(h, CURLOPT_URL, url.c_str());
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, request_timeout_ms.load());
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!ca_file.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, ca_file.c_str());
  // An announced length past the limit stops the transfer before any of the body arrives.
  curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(ICON_BODY_LIMIT_BYTES));
  // Timeouts without SIGALRM: this runs on a plain thread of a multi-threaded process.
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, collect_body);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
  const CURLcode code = curl_easy_perform(h);
  if (code != CURLE_OK || transfer.refused) return std::nullopt;
  // An answer without a body need not reach collect_body, so an empty 404 is turned away here.
  long status = 0;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  if (!status_accepted(status)) return std::nullopt;
  // A member is not moved implicitly on return; without std::move the body would be copied.
  return std::move(transfer.body);
}

namespace testing {
void set_icon_request_timeout(std::chrono::milliseconds limit) {
  request_timeout_ms.store(limit.count() > 0 ? static_cast<long>(limit.count()) : ICON_REQUEST_TIMEOUT_MS);
}
}  // namespace testing

}  // namespace lv::hud
