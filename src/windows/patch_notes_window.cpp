/*
 * Opens the patch notes address in a single labelled window. The raw address must pass the prefix
 * test before libcurl parses it, and the form libcurl writes back is the one the window loads. An
 * existing window is retitled and navigated, otherwise one is created; both ways end with
 * bring_to_front.
 */
#include "windows/patch_notes_window.h"

#include <curl/curl.h>

#include <memory>

#include "config/settings.h"
#include "util/utf8.h"

namespace lv::windows {

bool patch_notes_url_allowed(std::string_view url, std::string_view prefix) { return url.starts_with(prefix); }

std::string patch_notes_blocked_text(std::string_view domain) {
  return "blocked: only " + std::string(domain) + " patch notes are allowed";
}

std::string patch_notes_title(const std::optional<std::string>& title) {
  // Trimming is only a test for blankness; a title such as " News " keeps its spaces.
  if (title && !utf8::trim_white_space(*title).empty()) return *title;
  return std::string(PATCH_NOTES_DEFAULT_TITLE);
}

Result<std::string> parse_patch_notes_url(const std::string& url) {
  // The handle is owned by the unique_ptr, so every return below releases it. libcurl gives null
  // when it cannot allocate one.
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  if (!parsed) return fail("invalid patch notes url: out of memory");
  // With flags 0 libcurl does not guess a scheme, so an address without one is an error.
  if (const CURLUcode code = curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0); code != CURLUE_OK) {
    return fail(std::string("invalid patch notes url: ") + curl_url_strerror(code));
  }
  char* written = nullptr;
  if (const CURLUcode code = curl_url_get(parsed.get(), CURLUPART_URL, &written, 0); code != CURLUE_OK) {
    return fail(std::string("invalid patch notes url: ") + curl_url_strerror(code));
  }
  // libcurl allocated the text, so it is copied first and then released with curl_free, not with
  // delete or free.
  std::string address(written);
  curl_free(written);
  return address;
}

namespace {

shell::WindowOptions patch_notes_options(std::string address, std::string title) {
  shell::WindowOptions options;
  options.label = "patch-notes";
  options.url = std::move(address);
  options.title = std::move(title);
  options.width = 1040;
  options.height = 820;
  options.min_width = 720;
  options.min_height = 520;
  options.resizable = true;
  options.visible = true;
  options.decorations = true;
  options.transparent = false;
  options.focus = true;
  options.centered = true;
  options.skip_taskbar = false;
  return options;
}

}  // namespace

asio::awaitable<Result<Json>> open_patch_notes_window(shell::Shell& shell, std::string url,
                                                      std::optional<std::string> title) {
  // Refusal comes before any window is looked up, so an open patch notes window keeps its page.
  if (!patch_notes_url_allowed(url, config::settings::publisher_site_prefix())) {
    co_return fail(patch_notes_blocked_text(config::settings::publisher_domain()));
  }
  auto address = parse_patch_notes_url(url);
  if (!address) co_return std::move(address).take_error();
  std::string chosen_title = patch_notes_title(title);

  WindowPtr window = co_await find_window(shell, "patch-notes");
  if (!window) {
    auto made = co_await create_window(shell, patch_notes_options(*address, chosen_title));
    if (!made) co_return fail("patch notes window create failed: " + made.error());
    co_await bring_to_front(shell, std::move(made).value());
    co_return Json(nullptr);
  }
  // The closure owns copies of both strings because it runs on the main thread. A failed retitle
  // is ignored, while the result of the navigation is returned.
  auto retitle_and_go = [target = *address, chosen_title](shell::Window& open) -> Status {
    (void)open.set_title(chosen_title);
    return open.navigate(target);
  };
  // The pointer is copied here and moved only in the last use below, since bring_to_front still
  // needs the window.
  auto navigated = co_await window_op(shell, window, std::move(retitle_and_go));
  if (!navigated) co_return fail("patch notes navigate failed: " + navigated.error());
  co_await bring_to_front(shell, std::move(window));
  co_return Json(nullptr);
}

}  // namespace lv::windows
