// The libcurl functions the program calls, defined here and forwarded to libcurl, which is opened
// on the first call. Linked at start-up, libcurl and the dozen libraries it needs (TLS, LDAP, SSH,
// RTMP) added about a third to the dynamic loader's symbol lookups before the first window, for
// transfers that start only after the page is up.
#define CURL_DISABLE_TYPECHECK  // the checked variants are macros with the names defined below
#include <curl/curl.h>
#include <dlfcn.h>

#include <cstdarg>

namespace {

constexpr const char* kLibcurl = "libcurl.so.4";

struct Libcurl {
  decltype(&::curl_global_init) global_init = nullptr;
  decltype(&::curl_free) free = nullptr;
  decltype(&::curl_slist_append) slist_append = nullptr;
  decltype(&::curl_slist_free_all) slist_free_all = nullptr;
  decltype(&::curl_easy_init) easy_init = nullptr;
  decltype(&::curl_easy_setopt) easy_setopt = nullptr;
  decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&::curl_easy_perform) easy_perform = nullptr;
  decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&::curl_easy_strerror) easy_strerror = nullptr;
  decltype(&::curl_multi_init) multi_init = nullptr;
  decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
  decltype(&::curl_multi_perform) multi_perform = nullptr;
  decltype(&::curl_multi_poll) multi_poll = nullptr;
  decltype(&::curl_multi_wakeup) multi_wakeup = nullptr;
  decltype(&::curl_multi_info_read) multi_info_read = nullptr;
  decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
  decltype(&::curl_url) url = nullptr;
  decltype(&::curl_url_set) url_set = nullptr;
  decltype(&::curl_url_get) url_get = nullptr;
  decltype(&::curl_url_cleanup) url_cleanup = nullptr;
  decltype(&::curl_url_strerror) url_strerror = nullptr;
};

template <typename Function>
void find(void* library, const char* name, Function& slot) {
  slot = reinterpret_cast<Function>(::dlsym(library, name));
}

// Opened once and never closed: handles made by it live until the process ends. Without the
// library every call answers libcurl's own failure value, as a transfer that could not start.
const Libcurl& libcurl() {
  static const Libcurl loaded = [] {
    Libcurl functions;
    void* library = ::dlopen(kLibcurl, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return functions;
    find(library, "curl_global_init", functions.global_init);
    find(library, "curl_free", functions.free);
    find(library, "curl_slist_append", functions.slist_append);
    find(library, "curl_slist_free_all", functions.slist_free_all);
    find(library, "curl_easy_init", functions.easy_init);
    find(library, "curl_easy_setopt", functions.easy_setopt);
    find(library, "curl_easy_getinfo", functions.easy_getinfo);
    find(library, "curl_easy_perform", functions.easy_perform);
    find(library, "curl_easy_cleanup", functions.easy_cleanup);
    find(library, "curl_easy_strerror", functions.easy_strerror);
    find(library, "curl_multi_init", functions.multi_init);
    find(library, "curl_multi_add_handle", functions.multi_add_handle);
    find(library, "curl_multi_remove_handle", functions.multi_remove_handle);
    find(library, "curl_multi_perform", functions.multi_perform);
    find(library, "curl_multi_poll", functions.multi_poll);
    find(library, "curl_multi_wakeup", functions.multi_wakeup);
    find(library, "curl_multi_info_read", functions.multi_info_read);
    find(library, "curl_multi_cleanup", functions.multi_cleanup);
    find(library, "curl_url", functions.url);
    find(library, "curl_url_set", functions.url_set);
    find(library, "curl_url_get", functions.url_get);
    find(library, "curl_url_cleanup", functions.url_cleanup);
    find(library, "curl_url_strerror", functions.url_strerror);
    return functions;
  }();
  return loaded;
}

}  // namespace

CURLcode curl_global_init(long flags) {
  const auto forward = libcurl().global_init;
  return forward != nullptr ? forward(flags) : CURLE_FAILED_INIT;
}

void curl_free(void* pointer) {
  if (const auto forward = libcurl().free) forward(pointer);
}

curl_slist* curl_slist_append(curl_slist* list, const char* text) {
  const auto forward = libcurl().slist_append;
  return forward != nullptr ? forward(list, text) : nullptr;
}

void curl_slist_free_all(curl_slist* list) {
  if (const auto forward = libcurl().slist_free_all) forward(list);
}

CURL* curl_easy_init() {
  const auto forward = libcurl().easy_init;
  return forward != nullptr ? forward() : nullptr;
}

// curl.h fixes these two prototypes with an enum before the "..."; clang warns that the enum could
// be promoted, but both enums are int-sized, so va_start reads the arguments as libcurl's own does.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wvarargs"
#endif

// libcurl reads the one value after the option by the option's number range, and so does this.
CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...) {
  const auto forward = libcurl().easy_setopt;
  if (forward == nullptr) return CURLE_FAILED_INIT;
  va_list values;
  va_start(values, option);
  CURLcode code = CURLE_OK;
  if (option < CURLOPTTYPE_OBJECTPOINT) {
    code = forward(handle, option, va_arg(values, long));
  } else if (option < CURLOPTTYPE_FUNCTIONPOINT) {
    code = forward(handle, option, va_arg(values, void*));
  } else if (option < CURLOPTTYPE_OFF_T) {
    // Every callback type travels as one code address; libcurl converts it back to its own type.
    code = forward(handle, option, va_arg(values, void (*)()));
  } else if (option < CURLOPTTYPE_BLOB) {
    code = forward(handle, option, va_arg(values, curl_off_t));
  } else {
    code = forward(handle, option, va_arg(values, void*));
  }
  va_end(values);
  return code;
}

// Every piece of information is written through the one pointer after its name.
CURLcode curl_easy_getinfo(CURL* handle, CURLINFO info, ...) {
  const auto forward = libcurl().easy_getinfo;
  if (forward == nullptr) return CURLE_FAILED_INIT;
  va_list values;
  va_start(values, info);
  const CURLcode code = forward(handle, info, va_arg(values, void*));
  va_end(values);
  return code;
}

#if defined(__clang__)
#pragma clang diagnostic pop
#endif

CURLcode curl_easy_perform(CURL* handle) {
  const auto forward = libcurl().easy_perform;
  return forward != nullptr ? forward(handle) : CURLE_FAILED_INIT;
}

void curl_easy_cleanup(CURL* handle) {
  if (const auto forward = libcurl().easy_cleanup) forward(handle);
}

const char* curl_easy_strerror(CURLcode code) {
  const auto forward = libcurl().easy_strerror;
  return forward != nullptr ? forward(code) : "libcurl is not available";
}

CURLM* curl_multi_init() {
  const auto forward = libcurl().multi_init;
  return forward != nullptr ? forward() : nullptr;
}

CURLMcode curl_multi_add_handle(CURLM* multi, CURL* handle) {
  const auto forward = libcurl().multi_add_handle;
  return forward != nullptr ? forward(multi, handle) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* handle) {
  const auto forward = libcurl().multi_remove_handle;
  return forward != nullptr ? forward(multi, handle) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_perform(CURLM* multi, int* running) {
  const auto forward = libcurl().multi_perform;
  return forward != nullptr ? forward(multi, running) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_poll(CURLM* multi, curl_waitfd* extra, unsigned int count, int timeout_ms, int* ready) {
  const auto forward = libcurl().multi_poll;
  return forward != nullptr ? forward(multi, extra, count, timeout_ms, ready) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_wakeup(CURLM* multi) {
  const auto forward = libcurl().multi_wakeup;
  return forward != nullptr ? forward(multi) : CURLM_BAD_HANDLE;
}

CURLMsg* curl_multi_info_read(CURLM* multi, int* left) {
  const auto forward = libcurl().multi_info_read;
  return forward != nullptr ? forward(multi, left) : nullptr;
}

CURLMcode curl_multi_cleanup(CURLM* multi) {
  const auto forward = libcurl().multi_cleanup;
  return forward != nullptr ? forward(multi) : CURLM_BAD_HANDLE;
}

CURLU* curl_url() {
  const auto forward = libcurl().url;
  return forward != nullptr ? forward() : nullptr;
}

CURLUcode curl_url_set(CURLU* url, CURLUPart part, const char* content, unsigned int flags) {
  const auto forward = libcurl().url_set;
  return forward != nullptr ? forward(url, part, content, flags) : CURLUE_BAD_HANDLE;
}

CURLUcode curl_url_get(CURLU* url, CURLUPart part, char** content, unsigned int flags) {
  const auto forward = libcurl().url_get;
  return forward != nullptr ? forward(url, part, content, flags) : CURLUE_BAD_HANDLE;
}

void curl_url_cleanup(CURLU* url) {
  if (const auto forward = libcurl().url_cleanup) forward(url);
}

const char* curl_url_strerror(CURLUcode code) {
  const auto forward = libcurl().url_strerror;
  return forward != nullptr ? forward(code) : "libcurl is not available";
}
