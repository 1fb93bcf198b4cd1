/*
 * Carries one command's answer from the thread that produced it to the page that asked. The
 * callback from make_page_reply claims its PendingReply, builds the answer and delivers it,
 * directly on the main thread or through a posted task from another. A PendingReply destroyed
 * unclaimed sends a failure by the same two routes. The WebKit references are dropped only on the
 * main thread.
 */
#include "shell/gtk/page_reply.h"

#include "shell/page_answer.h"
#include "shell/gtk/main_loop.h"
#include "shell/gtk/shell_window.h"

namespace lv::shell::gtk {
namespace {

// Bare pointers that each stand for one reference: copying them takes none, so exactly one holder
// must pass them to release_handles.
struct Handles {
  WebKitScriptMessageReply* reply;
  JSCContext* script_context;
};

// A string value that takes the text over without a copy; unlike a C string it may hold NUL.
JSCValue* string_value(JSCContext* script_context, std::string text) {
  auto* owned = new std::string(std::move(text));
  // The bytes borrow the string's buffer, so the string lives on the heap until their last
  // reference goes.
  GBytes* bytes = g_bytes_new_with_free_func(
      owned->data(), owned->size(), [](gpointer text) { delete static_cast<std::string*>(text); }, owned);
  JSCValue* value = jsc_value_new_string_from_bytes(script_context, bytes);
  g_bytes_unref(bytes);
  return value;
}

void return_answer(WebKitScriptMessageReply* reply, JSCContext* script_context, PageAnswer answer) {
  JSCValue* value = page_answer_value(script_context, std::move(answer));
  webkit_script_message_reply_return_value(reply, value);
  g_object_unref(value);
}

// A window object can outlive its widgets while someone still holds it, so a successful lock is
// not enough.
bool still_open(const std::weak_ptr<ShellWindow>& window) {
  auto alive = window.lock();
  return alive && alive->is_open();
}

void release_handles(Handles handles) {
  if (handles.reply != nullptr) webkit_script_message_reply_unref(handles.reply);
  if (handles.script_context != nullptr) g_object_unref(handles.script_context);
}

}  // namespace

// The envelope comes first and the texts keep their order: two texts make an array of three.
JSCValue* page_answer_value(JSCContext* script_context, PageAnswer answer) {
  GPtrArray* parts = g_ptr_array_new_with_free_func(g_object_unref);
  g_ptr_array_add(parts, string_value(script_context, std::move(answer.envelope)));
  for (auto& text : answer.texts) g_ptr_array_add(parts, string_value(script_context, std::move(text)));
  JSCValue* value = jsc_value_new_array_from_garray(script_context, parts);
  g_ptr_array_unref(parts);
  return value;
}

// Takes its own references because the answer may come after the signal handler has returned. The
// weak pointer lets the window go meanwhile.
PendingReply::PendingReply(WebKitScriptMessageReply* reply, JSCContext* script_context,
                           std::weak_ptr<ShellWindow> window)
    : reply_(webkit_script_message_reply_ref(reply)),
      script_context_(JSC_CONTEXT(g_object_ref(script_context))),
      window_(std::move(window)) {}

PendingReply::~PendingReply() {
  if (claim()) {
    // A body dropped its reply without answering; the page still gets exactly one answer.
    PageAnswer answer = page_answer(fail("the command ended without an answer"));
    if (is_main_thread()) {
      deliver(std::move(answer));
    } else if (reply_ != nullptr) {
      // The task cannot use this object, which is being destroyed, so both references move into it
      // and release() below finds nothing.
      Handles handles{reply_, script_context_};
      auto window = window_;
      reply_ = nullptr;
      script_context_ = nullptr;
      (void)post_to_main_thread([handles, window, answer = std::move(answer)]() mutable {
        if (still_open(window)) return_answer(handles.reply, handles.script_context, std::move(answer));
        release_handles(handles);
      });
    }
  }
  release();
}

void PendingReply::deliver(PageAnswer answer) {
  if (reply_ == nullptr) return;
  if (still_open(window_)) return_answer(reply_, script_context_, std::move(answer));
  release();
}

// The fields are cleared first, so the destructor's call after deliver() does nothing.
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
    // Claiming also stops the destructor from sending its failure.
    if (!pending->claim()) return;
    // Written on the answering thread: the main thread only makes the page's strings from it.
    PageAnswer answer = page_answer(std::move(result));
    if (is_main_thread()) {
      pending->deliver(std::move(answer));
      return;
    }
    (void)post_to_main_thread([pending, answer = std::move(answer)]() mutable { pending->deliver(std::move(answer)); });
  };
}

}  // namespace lv::shell::gtk
