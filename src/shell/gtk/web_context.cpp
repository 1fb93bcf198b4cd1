#include "shell/gtk/web_context.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "config/application_context.h"
#include "config/asset_server.h"
#include "shell/bridge_protocol.h"
#include "shell/web_profile.h"

namespace lv::shell::gtk {
namespace {

void finish_with_error(WebKitURISchemeRequest* request, GQuark domain, int code, const std::string& message) {
  GErrorPtr error(g_error_new_literal(domain, code, message.c_str()));
  webkit_uri_scheme_request_finish_error(request, error.get());
}

bool addressed_to_localhost(WebKitURISchemeRequest* request) {
  GErrorPtr error;
  GError* raw = nullptr;
  GUri* uri = g_uri_parse(webkit_uri_scheme_request_get_uri(request), G_URI_FLAGS_NONE, &raw);
  error.reset(raw);
  if (uri == nullptr) return false;
  const char* host = g_uri_get_host(uri);
  const bool local = host != nullptr && std::strcmp(host, "localhost") == 0 && g_uri_get_port(uri) == -1;
  g_uri_unref(uri);
  return local;
}

void free_answer_bytes(gpointer data) { delete static_cast<std::string*>(data); }

// The main window's web process needs about 60 MB of its own at rest, of which WebKit counts about
// 37 MB (its anonymous dirty pages). Past the conservative share of this limit WebKit drops what it
// only caches (unused resources, font and width caches) and returns free malloc pages; past half of
// it it also collects garbage and drops compiled code; it never ends the process. A third (the
// engine's default, 63 MB) was never reached after every page was opened (about 62 MB), so the
// malloc pages the pages left free stayed with the process: at 30 % (58 MB) the first look after
// the pages returns them, and the home page alone stays well below. It looks every 30 s (the
// engine's own default): each look reads all of /proc/self/smaps, and at 10 s that was the web
// process's largest cost at rest.
constexpr guint kWebProcessMemoryLimitMb = 192;
constexpr double kReleaseCachesShare = 0.30;
constexpr double kMemoryPollSeconds = 30.0;

struct MemoryPressureSettingsFree {
  void operator()(WebKitMemoryPressureSettings* settings) const { webkit_memory_pressure_settings_free(settings); }
};

GObjectPtr<WebKitWebContext> new_web_context(WebKitWebsiteDataManager* data_manager) {
  std::unique_ptr<WebKitMemoryPressureSettings, MemoryPressureSettingsFree> memory(
      webkit_memory_pressure_settings_new());
  webkit_memory_pressure_settings_set_memory_limit(memory.get(), kWebProcessMemoryLimitMb);
  webkit_memory_pressure_settings_set_conservative_threshold(memory.get(), kReleaseCachesShare);
  webkit_memory_pressure_settings_set_poll_interval(memory.get(), kMemoryPollSeconds);
  return GObjectPtr<WebKitWebContext>(WEBKIT_WEB_CONTEXT(g_object_new(WEBKIT_TYPE_WEB_CONTEXT, "website-data-manager",
                                                                      data_manager, "memory-pressure-settings",
                                                                      memory.get(), nullptr)));
}

// The web process loads the modules in the folder `web-process` beside the program: one gives the
// app's page a way to ask for the memory release (web_process/memory_release.cpp). A program without
// the folder runs as before.
void load_web_process_modules(WebKitWebContext* context) {
  GCharPtr program(g_file_read_link("/proc/self/exe", nullptr));
  if (!program) return;
  GCharPtr folder(g_path_get_dirname(program.get()));
  GCharPtr modules(g_build_filename(folder.get(), "web-process", nullptr));
  if (!g_file_test(modules.get(), G_FILE_TEST_IS_DIR)) return;
  webkit_web_context_set_web_extensions_directory(context, modules.get());
  const std::string origin(APP_ORIGIN);
  webkit_web_context_set_web_extensions_initialization_user_data(context, g_variant_new_string(origin.c_str()));
}

}  // namespace

Result<std::unique_ptr<WebContext>> WebContext::create(const config::ApplicationContext& context) {
  std::unique_ptr<WebContext> made(new WebContext(context));
  auto profile = web_profile_folder(context.config.identifier);
  if (!profile) return fail("no folder for the web profile: neither LOCALAPPDATA, XDG_DATA_HOME nor HOME is set");
  made->profile_ = *profile;
  made->arguments_ = browser_arguments_from_environment();

  const std::string data_folder = web_profile_data_folder(made->profile_).string();
  const std::string cache_folder = web_profile_cache_folder(made->profile_).string();
  made->data_manager_.reset(WEBKIT_WEBSITE_DATA_MANAGER(webkit_website_data_manager_new(
      "base-data-directory", data_folder.c_str(), "base-cache-directory", cache_folder.c_str(), nullptr)));
  // Cookies live with the rest of the profile, as in a browser profile, not only in memory.
  const std::string cookie_file = (web_profile_data_folder(made->profile_) / "Cookies").string();
  webkit_cookie_manager_set_persistent_storage(webkit_website_data_manager_get_cookie_manager(made->data_manager_.get()),
                                               cookie_file.c_str(), WEBKIT_COOKIE_PERSISTENT_STORAGE_SQLITE);
  made->web_context_ = new_web_context(made->data_manager_.get());
  WebKitWebContext* web_context = made->web_context_.get();
  load_web_process_modules(web_context);

  const std::string scheme(APP_SCHEME);
  webkit_web_context_register_uri_scheme(web_context, scheme.c_str(), &WebContext::answer_scheme_request,
                                         made.get(), nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(web_context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());

  made->settings_.reset(webkit_settings_new());
  webkit_settings_set_enable_javascript(made->settings_.get(), TRUE);
  webkit_settings_set_javascript_can_open_windows_automatically(made->settings_.get(), FALSE);
  if (made->arguments_.disable_gpu) {
    webkit_settings_set_hardware_acceleration_policy(made->settings_.get(), WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  }
  if (made->arguments_.refuse_host_names) {
    if (auto refused = made->refuse_host_names(); !refused) return std::move(refused).take_error();
  }
  return made;
}

WebContext::~WebContext() {
  if (dead_end_socket_ >= 0) ::close(dead_end_socket_);
}

// WebKitGTK has no host-resolver hook, so every load goes through a proxy on a loopback port that
// is bound but never listening (connections are refused at once), and only IP literals bypass it.
Status WebContext::refuse_host_names() {
  dead_end_socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (dead_end_socket_ < 0) return fail(std::string("cannot reserve a loopback port: ") + std::strerror(errno));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (::bind(dead_end_socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::getsockname(dead_end_socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    return fail(std::string("cannot reserve a loopback port: ") + std::strerror(errno));
  }
  const std::string proxy = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  const char* const ip_literals[] = {"0.0.0.0/0", "::/0", nullptr};
  WebKitNetworkProxySettings* settings = webkit_network_proxy_settings_new(proxy.c_str(), ip_literals);
  webkit_website_data_manager_set_network_proxy_settings(data_manager_.get(), WEBKIT_NETWORK_PROXY_MODE_CUSTOM,
                                                         settings);
  webkit_network_proxy_settings_free(settings);
  return {};
}

void WebContext::answer_scheme_request(WebKitURISchemeRequest* request, gpointer self) {
  const auto& owner = *static_cast<WebContext*>(self);
  if (!addressed_to_localhost(request)) {
    finish_with_error(request, G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "only lumenvault://localhost/ is served");
    return;
  }
  auto answer = config::answer_asset_request(owner.context_, webkit_uri_scheme_request_get_path(request));
  if (!answer) {
    finish_with_error(request, G_IO_ERROR, G_IO_ERROR_NOT_FOUND, answer.error());
    return;
  }
  auto* bytes = new std::string(std::move(answer->bytes));
  GBytes* body = g_bytes_new_with_free_func(bytes->data(), bytes->size(), free_answer_bytes, bytes);
  const auto size = static_cast<gint64>(g_bytes_get_size(body));
  GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(body));
  g_bytes_unref(body);

  GObjectPtr<WebKitURISchemeResponse> response(webkit_uri_scheme_response_new(stream.get(), size));
  webkit_uri_scheme_response_set_status(response.get(), 200, nullptr);
  webkit_uri_scheme_response_set_content_type(response.get(), answer->media_type.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", answer->media_type.c_str());
  if (answer->content_security_policy) {
    soup_message_headers_append(headers, "Content-Security-Policy", answer->content_security_policy->c_str());
  }
  webkit_uri_scheme_response_set_http_headers(response.get(), headers);
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

}  // namespace lv::shell::gtk
