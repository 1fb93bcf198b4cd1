#include "shell/gtk/page_reply.h"

#include "shell/bridge_protocol.h"
#include "shell/gtk/main_loop.h"
#include "shell/gtk/shell_window.h"

namespace lv::shell::gtk {
namespace {

struct Handles {
  WebKitScriptMessageReply* reply;
  JSCContext* script_context;
};

bool still_open(const std::weak_ptr<ShellWindow>& window) {
  auto alive = window.lock();
  return alive && alive->is_open();
}

void release_handles(Handles handles) {
  if (handles.reply != nullptr) webkit_script_message_reply_unref(handles.reply);
  if (handles.script_context != nullptr) g_object_unref(handles.script_context);
}

}  // namespace

PendingReply::PendingReply(WebKitScriptMessageReply* reply, JSCContext* script_context,
                           std::weak_ptr<ShellWindow> window)
    : reply_(webkit_script_message_reply_ref(reply)),
      script_context_(JSC_CONTEXT(g_object_ref(script_context))),
      window_(std::move(window)) {}

PendingReply::~PendingReply() {
  if (claim()) {
    // A body dropped its reply without answering; the page still gets exactly one answer.
    const std::string envelope = reply_envelope(fail("the command ended without an answer"));
    if (is_main_thread()) {
      deliver(envelope);
    } else if (reply_ != nullptr) {
      Handles handles{reply_, script_context_};
      auto window = window_;
      reply_ = nullptr;
      script_context_ = nullptr;
      (void)post_to_main_thread([handles, window, envelope] {
        if (still_open(window)) {
          JSCValue* value = jsc_value_new_string(handles.script_context, envelope.c_str());
          webkit_script_message_reply_return_value(handles.reply, value);
          g_object_unref(value);
        }
        release_handles(handles);
      });
    }
  }
  release();
}

void PendingReply::deliver(const std::string& envelope) {
  if (reply_ == nullptr) return;
  if (still_open(window_)) {
    JSCValue* value = jsc_value_new_string(script_context_, envelope.c_str());
    webkit_script_message_reply_return_value(reply_, value);
    g_object_unref(value);
  }
  release();
}

void PendingReply::release() {
  Handles handles{reply_, script_context_};
  reply_ = nullptr;
  script_context_ = nullptr;
  if (handles.reply == nullptr && handles.script_context == nullptr) return;
  if (is_main_thread()) {
    release_handles(handles);
  } else {
    // WebKit objects are finalized on the main thread only; during shutdown they are left to the
    // end of the process.
    (void)post_to_main_thread([handles] { release_handles(handles); });
  }
}

commands::Reply make_page_reply(std::shared_ptr<PendingReply> pending) {
  return [pending](Result<Json> result) {
    if (!pending->claim()) return;
    std::string envelope = reply_envelope(result);
    if (is_main_thread()) {
      pending->deliver(envelope);
      return;
    }
    (void)post_to_main_thread([pending, envelope = std::move(envelope)] { pending->deliver(envelope); });
  };
}

}  // namespace lv::shell::gtk
