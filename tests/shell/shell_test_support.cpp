/*
 * Sets up a throwaway profile and a small set of compressed pages, builds a shell on them and
 * drives its windows from test code. The environment has to be set before a shell is built, and
 * the asset table goes into the context that the shell takes over. Page loads and script results
 * arrive through the GLib main loop, which `wait_until` turns by itself, so the waiting helpers
 * belong on the thread that runs GTK. Building helpers throw on failure, `run_js` answers an
 * error, and `open_app_window` records a test failure.
 */
#include "shell_test_support.h"

#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "commands/dispatcher.h"
#include "shell/gtk/testing.h"

namespace lv::shell::testing {

// `index_page` puts this text between the script tags and `test_context` hashes it. A content
// policy hash covers every byte between the tags, the line breaks and spaces at both ends
// included, so both must use this one constant.
const char* const INLINE_VIEW_SCRIPT =
    "\n      const view = new URLSearchParams(location.search).get(\"view\");\n"
    "      if (view === \"overlay\") document.documentElement.classList.add(\"overlay-mode\");\n"
    "      else if (view === \"loading\") document.documentElement.classList.add(\"loading-mode\");\n    ";

namespace {

std::string index_page() {
  return std::string("<!doctype html>\n<html lang=\"en\">\n  <head>\n    <meta charset=\"UTF-8\" />\n    <script>") +
         INLINE_VIEW_SCRIPT +
         "</script>\n    <title>Lumenvault</title>\n    <script type=\"module\" src=\"/assets/main.js\"></script>\n"
         "  </head>\n  <body><div id=\"root\"></div></body>\n</html>\n";
}

// Keys are absolute paths with a leading slash. The worker imports its neighbour by relative path
// and posts 42, so it answers only if module loading works inside a worker too.
std::map<std::string, std::string> test_pages() {
  return {
      {"/index.html", index_page()},
      {"/assets/main.js", "window.moduleLoaded = true;\n"},
      {"/assets/answer.js", "export const answer = 42;\n"},
      {"/assets/worker.js", "import { answer } from \"./answer.js\";\nself.postMessage(answer);\n"},
      // Its inline script has no hash source, so the page policy must stop it.
      {"/unhashed.html", "<!doctype html><html><head><script>window.inlineRan = true;</script></head><body></body></html>"},
  };
}

}  // namespace

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "lv-shell-XXXXXX").string();
  // `mkdtemp` writes the chosen name over the six X's in place, so it needs a writable string, and
  // `pattern` holds the real path only after the call.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // A destructor must not throw, so a folder that cannot be fully removed is left behind silently.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string brotli(std::string_view text) {
  // `size` goes in as the room in `out` and comes back as the length written; the final `resize`
  // cuts off the unused zero bytes.
  std::string out(BrotliEncoderMaxCompressedSize(text.size()) + 64, '\0');
  std::size_t size = out.size();
  const bool ok = BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, text.size(),
                                        reinterpret_cast<const uint8_t*>(text.data()), &size,
                                        reinterpret_cast<uint8_t*>(out.data()));
  if (!ok) throw std::runtime_error("brotli failed");
  out.resize(size);
  return out;
}

std::string sha256_source(std::string_view text) {
  GChecksum* checksum = g_checksum_new(G_CHECKSUM_SHA256);
  g_checksum_update(checksum, reinterpret_cast<const guchar*>(text.data()), static_cast<gssize>(text.size()));
  // SHA-256 gives 32 bytes, which base64 turns into 44 characters, so the finished source is 8 +
  // 44 + 1 = 53 characters long with its quotes.
  guint8 digest[32];
  gsize length = sizeof digest;
  g_checksum_get_digest(checksum, digest, &length);
  g_checksum_free(checksum);
  gchar* encoded = g_base64_encode(digest, length);
  std::string source = std::string("'sha256-") + encoded + "'";
  g_free(encoded);
  return source;
}

std::unique_ptr<config::ApplicationContext> test_context(const std::map<std::string, std::string>& extra) {
  auto files = test_pages();
  // An extra file with the path of a test page replaces that page.
  for (const auto& [path, text] : extra) files[path] = text;
  config::AssetTable table;
  for (const auto& [path, text] : files) {
    table.entries.push_back({path, brotli(text)});
    // Hashes the plain text, not the Brotli stream, since the browser checks a script after
    // decoding it.
    if (path.ends_with(".js")) table.script_hashes.push_back(sha256_source(text));
  }
  // Only this page gets an inline hash, and it is fixed: an extra `/index.html` must carry the
  // same inline script, and inline scripts of other extra pages have no hash here.
  table.page_hashes["/index.html"] = {sha256_source(INLINE_VIEW_SCRIPT)};
  auto context = config::generate_app_context(std::move(table));
  if (!context) throw std::runtime_error("generate_app_context: " + context.error());
  return std::make_unique<config::ApplicationContext>(std::move(context).value());
}

// Overwrites values already set. Call it before other threads start, because `setenv` must not run
// while another thread reads the environment.
void use_fresh_profile(const std::filesystem::path& root) {
  ::setenv("LOCALAPPDATA", root.c_str(), 1);
  ::setenv("WEBVIEW2_USER_DATA_FOLDER", (root / "profile").c_str(), 1);
  ::setenv("WEBKIT_DISABLE_DMABUF_RENDERER", "1", 1);
  ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
}

bool wait_until(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // The condition is tested before the deadline, so one that already holds answers true even with
  // a timeout of zero.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    // Does not block, since a blocking turn could sleep past the deadline when no event comes. The
    // 2 ms pause applies only when nothing was dispatched. Other handlers may run during the wait.
    if (!g_main_context_iteration(nullptr, FALSE)) std::this_thread::sleep_for(2ms);
  }
  return true;
}

bool wait_loaded(Window& window, std::string_view prefix) {
  WebKitWebView* view = gtk::web_view_of(window);
  if (view == nullptr) return false;
  // Not loading is not enough: a view that has not begun its load is idle too, with no address or
  // a different one. The prefix tells the two apart.
  return wait_until([&] {
    const char* uri = webkit_web_view_get_uri(view);
    return !webkit_web_view_is_loading(view) && uri != nullptr && std::string_view(uri).starts_with(prefix);
  });
}

namespace {

// Result of one script call, filled by `js_finished` and read by `run_js` once `done` is set. An
// empty `error` means that `text` holds the answer.
struct Pending {
  bool done = false;
  std::string text;
  std::string error;
};

void js_finished(GObject* source, GAsyncResult* result, gpointer data) {
  // `data` is a heap-allocated share of the result, owned by this callback and deleted at its end.
  // It keeps the result alive if `run_js` has timed out and returned.
  auto* pending = static_cast<std::shared_ptr<Pending>*>(data);
  GError* error = nullptr;
  JSCValue* value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(source), result, &error);
  if (value == nullptr) {
    (*pending)->error = error != nullptr ? error->message : "no value";
    if (error != nullptr) g_error_free(error);
  } else {
    gchar* text = jsc_value_to_string(value);
    (*pending)->text = text;
    g_free(text);
    g_object_unref(value);
  }
  (*pending)->done = true;
  delete pending;
}

}  // namespace

Result<Json> run_js(Window& window, const std::string& body, std::chrono::milliseconds timeout) {
  WebKitWebView* view = gtk::web_view_of(window);
  if (view == nullptr) return fail("no web view");
  // The body `return 42;` gives `{"ok":true,"value":42}`, and `run_js` answers 42. Undefined
  // becomes null because JSON would drop the key. The line break after the body keeps a closing
  // line comment from swallowing the wrapper.
  const std::string wrapped =
      "try { const value = await (async () => {" + body +
      "\n})(); return JSON.stringify({ok: true, value: value === undefined ? null : value}); }"
      " catch (error) { return JSON.stringify({ok: false, error: typeof error === 'string' ? error : String(error)}); }";
  auto pending = std::make_shared<Pending>();
  webkit_web_view_call_async_javascript_function(view, wrapped.c_str(), -1, nullptr, nullptr, nullptr, nullptr,
                                                 js_finished, new std::shared_ptr<Pending>(pending));
  if (!wait_until([&] { return pending->done; }, timeout)) return fail("script timed out");
  if (!pending->error.empty()) return fail("script failed: " + pending->error);
  // Parsing with exceptions off gives a discarded value for bad text, which becomes an ordinary
  // error below.
  Json outcome = Json::parse(pending->text, nullptr, false);
  if (outcome.is_discarded()) return fail("script answered no JSON: " + pending->text);
  if (!outcome["ok"].get<bool>()) return fail(outcome["error"].get<std::string>());
  return outcome["value"];
}

std::unique_ptr<Shell> build_test_shell(std::unique_ptr<config::ApplicationContext> context) {
  Builder builder;
  builder.command_handler([](commands::CommandRequest& request) { return commands::dispatch_command(request); });
  auto shell = std::move(builder).build(std::move(context));
  if (!shell) throw std::runtime_error("build: " + shell.error());
  return std::move(shell).value();
}

std::shared_ptr<Window> open_app_window(Shell& shell, const std::string& label, const std::string& page) {
  WindowOptions options;
  options.label = label;
  options.url = page;
  options.title = label;
  options.width = 400;
  options.height = 300;
  // No window gives null, but a page that fails to load only records a failure and the window is
  // still returned, so callers check for null alone.
  auto window = shell.create_window(options);
  if (!window) {
    ADD_FAILURE() << "create_window(" << label << "): " << window.error();
    return nullptr;
  }
  EXPECT_TRUE(wait_loaded(**window)) << label << " did not load " << page;
  return *window;
}

}  // namespace lv::shell::testing
