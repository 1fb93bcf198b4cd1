/*
 * Fetches the manifest and the package over HTTPS and installs a package after its checks pass.
 * Both requests go through https_get, with a Transfer carrying the destination, the size limit and
 * the reason for a stop between the caller and the libcurl callback. An install runs in a fixed
 * order: stage, download, check the status, verify the signature, compare the signed release with
 * the offer, rename. An error at any step before the rename returns early, and the StagedFile's
 * destructor then removes the download. The calls block until done.
 */
#include "updater/updater.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "updater/minisign.h"
#include "updater/release_comment.h"
#include "updater/staging.h"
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

// Where the body goes: a string (the manifest) or a file (the package), never past `limit`.
struct Transfer {
  // How an answer past the limit is named in the error: "update check failed: the manifest".
  std::string limited_answer;
  // Must be set by the caller: with the default of 0, the first byte of a body is already too
  // much.
  std::uint64_t limit = 0;
  // Stays at or below `limit`; once the transfer succeeds it is also the length of the staged
  // file.
  std::uint64_t received = 0;
  bool too_large = false;
  std::string body;
  // A descriptor the Transfer borrows and does not close; -1 sends the bytes to `body`.
  int file = -1;
  int write_error = 0;
  const ProgressSink* progress = nullptr;
  // Set by https_get, so that collect can ask for the announced length.
  CURL* handle = nullptr;
  bool started = false;
};

// write may take fewer bytes than asked, so the loop advances by what was written, and a call
// interrupted by a signal is repeated. `error` is set just on failure.
bool write_all(int fd, const char* data, std::size_t length, int& error) {
  while (length > 0) {
    const ssize_t written = ::write(fd, data, length);
    if (written < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    data += written;
    length -= static_cast<std::size_t>(written);
  }
  return true;
}

// The libcurl write callback, called once per piece of the body. Returning a count other than the
// one received makes libcurl abort, so a stop notes its reason in the Transfer and returns 0.
size_t collect(char* data, size_t size, size_t count, void* context) {
  auto* transfer = static_cast<Transfer*>(context);
  const size_t length = size * count;
  if (!transfer->started) {
    transfer->started = true;
    // Stays -1 when the server gives no length; the started event then carries none, and the
    // running check below alone enforces the limit.
    curl_off_t expected = -1;
    curl_easy_getinfo(transfer->handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    // A server that announces too much is stopped before any of it is stored.
    if (expected >= 0 && static_cast<std::uint64_t>(expected) > transfer->limit) {
      transfer->too_large = true;
      return 0;
    }
    if (transfer->progress != nullptr) {
      ProgressEvent started{ProgressKind::started, std::nullopt, 0};
      if (expected >= 0) started.content_length = static_cast<std::uint64_t>(expected);
      (*transfer->progress)(started);
    }
  }
  // Subtracting cannot wrap, because `received` never passes `limit`, whereas adding `length`
  // first could. With a limit of 100 and 90 received, a piece of 10 still fits and one of 11 is
  // refused.
  if (length > transfer->limit - transfer->received) {
    transfer->too_large = true;
    return 0;
  }
  transfer->received += length;
  if (transfer->file >= 0) {
    if (!write_all(transfer->file, data, length, transfer->write_error)) return 0;
  } else {
    transfer->body.append(data, length);
  }
  if (transfer->progress != nullptr) (*transfer->progress)(ProgressEvent{ProgressKind::progress, std::nullopt, length});
  return length;
}

// Sends one GET and feeds the body to `transfer`; answers the HTTP status.
Result<long> https_get(const UpdaterSettings& settings, const std::string& url, const char* accept,
                       Transfer& transfer) {
  if (!is_https(url)) return fail("update refused: " + url + " is not an https address");
  std::unique_ptr<CURL, CurlDeleter> handle(curl_easy_init());
  if (!handle) return fail("update failed: no HTTP client");
  transfer.handle = handle.get();
  std::unique_ptr<curl_slist, HeaderListDeleter> headers;
  if (accept != nullptr) headers.reset(curl_slist_append(nullptr, (std::string("Accept: ") + accept).c_str()));
  CURL* h = handle.get();
  curl_easy_setopt(h, CURLOPT_URL, url.c_str());
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
  // is_https saw just the first address; this keeps a redirect from leaving HTTPS.
  curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, 10000L);
  // A stalled download gives up instead of hanging the banner for ever.
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, 30L);
  // Keeps libcurl from using signals, which are unsuited to a program with several threads.
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
  if (headers) curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
  if (settings.extra_ca_file) curl_easy_setopt(h, CURLOPT_CAINFO, settings.extra_ca_file->c_str());
  const CURLcode code = curl_easy_perform(h);
  // These two reasons are tested before `code`, because libcurl reports both stops as the same
  // general write error.
  if (transfer.too_large)
    return fail(transfer.limited_answer + " is larger than the limit of " + std::to_string(transfer.limit) + " bytes");
  if (transfer.write_error != 0) return fail("update download failed: " + system_error_text(transfer.write_error));
  if (code != CURLE_OK) return fail(std::string("update failed: ") + curl_easy_strerror(code));
  long status = 0;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  // An empty body may never reach collect, so the started event is sent from here, with a length
  // of 0.
  if (transfer.progress != nullptr && !transfer.started) (*transfer.progress)(ProgressEvent{ProgressKind::started, 0, 0});
  // An answer such as 404 also arrives here as a success, with its page stored as the body;
  // judging the status is left to the caller.
  return status;
}

// Checks the signature over the staged file's bytes, mapped rather than read into memory;
// answers the signature's trusted comment.
Result<std::string> verify_staged(int fd, std::uint64_t length, std::string_view signature,
                                  std::string_view public_key) {
  // mmap refuses a length of zero, so an empty package goes to the signature check directly.
  if (length == 0) return verify_minisign("", signature, public_key);
  void* mapped = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE, fd, 0);
  if (mapped == MAP_FAILED) return fail("update download failed: " + system_error_text(errno));
  // The result owns its string, so it stays valid after the mapping is released.
  auto verified = verify_minisign(std::string_view(static_cast<const char*>(mapped), length), signature, public_key);
  ::munmap(mapped, length);
  return verified;
}

}  // namespace

Status updates_configured(const UpdaterSettings& settings) {
  if (settings.public_key.empty()) return fail("updates are not configured");
  return {};
}

Result<std::optional<UpdateOffer>> check_for_update(const UpdaterSettings& settings) {
  if (auto configured = updates_configured(settings); !configured) return std::move(configured).take_error();
  Transfer transfer;
  transfer.limited_answer = "update check failed: the manifest";
  transfer.limit = MAX_MANIFEST_BYTES;
  auto status = https_get(settings, settings.endpoint, "application/json", transfer);
  if (!status) return std::move(status).take_error();
  // The status goes along with the body, so what each HTTP answer means is settled where the
  // manifest is read.
  return read_update_manifest(*status, transfer.body, settings.current_version);
}

Status download_and_install(const UpdaterSettings& settings, const UpdateOffer& offer, const ProgressSink& progress) {
  if (auto configured = updates_configured(settings); !configured) return configured;
  // Tested ahead of https_get's own check so that a refused address creates no staging folder.
  if (!is_https(offer.url)) return fail("update refused: " + offer.url + " is not an https address");
  auto staged = StagedFile::create(settings.executable);
  if (!staged) return std::move(staged).take_error();
  Transfer transfer;
  transfer.limited_answer = "update download failed: the package";
  transfer.limit = settings.max_package_bytes;
  transfer.file = (*staged)->fd();
  transfer.progress = &progress;
  auto status = https_get(settings, offer.url, nullptr, transfer);
  if (!status) return std::move(status).take_error();
  // Without this, a server's error page would go on to the signature check as if it were the
  // package.
  if (*status < 200 || *status > 299) return fail("update download failed: server answered " + std::to_string(*status));
  // Reads through the descriptor the download wrote to, so the bytes checked are those of the
  // staged file, whatever its path names by now.
  auto verified = verify_staged((*staged)->fd(), transfer.received, offer.signature, settings.public_key);
  if (!verified) return std::move(verified).take_error();
  // Comes after the signature check, since the trusted comment means nothing until it is verified.
  if (auto named = check_release_comment(*verified, offer, settings.current_version); !named) return named;
  if (auto installed = (*staged)->install_as(settings.executable); !installed) return installed;
  // Sent after the install, so a listener that sees it knows the new executable is in place.
  progress(ProgressEvent{ProgressKind::finished, std::nullopt, 0});
  return {};
}

}  // namespace lv::updater
