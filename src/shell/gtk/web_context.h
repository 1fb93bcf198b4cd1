#pragma once
// The one web profile every window shares: one WebKitWebContext over one website-data manager, so
// web storage, storage events, Web Locks and IndexedDB are common to all windows. It serves the
// app's own scheme and applies the web view's start arguments.
#include <webkit2/webkit2.h>

#include <filesystem>
#include <memory>

#include "shell/browser_arguments.h"
#include "shell/gtk/gobject_ptr.h"
#include "util/result.h"

namespace lv::config {
struct ApplicationContext;
}

namespace lv::shell::gtk {

class WebContext {
 public:
  // Reads WEBVIEW2_USER_DATA_FOLDER and WEBVIEW2_ADDITIONAL_BROWSER_ARGUMENTS now.
  static Result<std::unique_ptr<WebContext>> create(const config::ApplicationContext& context);
  ~WebContext();
  WebContext(const WebContext&) = delete;
  WebContext& operator=(const WebContext&) = delete;

  WebKitWebContext* web_context() const { return web_context_.get(); }
  WebKitSettings* settings() const { return settings_.get(); }
  const std::filesystem::path& profile_folder() const { return profile_; }
  const BrowserArguments& arguments() const { return arguments_; }

 private:
  explicit WebContext(const config::ApplicationContext& context) : context_(context) {}
  Status refuse_host_names();
  static void answer_scheme_request(WebKitURISchemeRequest* request, gpointer self);

  const config::ApplicationContext& context_;
  std::filesystem::path profile_;
  BrowserArguments arguments_;
  GObjectPtr<WebKitWebsiteDataManager> data_manager_;
  GObjectPtr<WebKitWebContext> web_context_;
  GObjectPtr<WebKitSettings> settings_;
  // A bound loopback port nobody listens on: the proxy that makes every named host fail.
  int dead_end_socket_ = -1;
};

}  // namespace lv::shell::gtk
