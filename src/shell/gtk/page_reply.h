#pragma once
// One bridge request's answer. The reply may come from any thread; it is handed to the main thread
// before the WebKit reply object is touched, and only the first answer counts.
#include <webkit2/webkit2.h>

#include <atomic>
#include <memory>
#include <string>

#include "commands/dispatcher.h"
#include "shell/page_answer.h"

namespace lv::shell::gtk {

class ShellWindow;

class PendingReply {
 public:
  PendingReply(WebKitScriptMessageReply* reply, JSCContext* script_context, std::weak_ptr<ShellWindow> window);
  ~PendingReply();
  PendingReply(const PendingReply&) = delete;
  PendingReply& operator=(const PendingReply&) = delete;

  // True for the first caller only.
  bool claim() { return !claimed_.exchange(true); }
  // Main thread: hands the answer to the page, unless its window is gone.
  void deliver(PageAnswer answer);

 private:
  void release();

  std::atomic<bool> claimed_{false};
  WebKitScriptMessageReply* reply_;
  JSCContext* script_context_;
  std::weak_ptr<ShellWindow> window_;
};

// The value the page receives: [envelope, text apart...] (see the page script's invoke). Made on
// the main thread, where the texts become JavaScript strings.
JSCValue* page_answer_value(JSCContext* script_context, PageAnswer answer);

// The dispatcher-facing reply callback for one request.
commands::Reply make_page_reply(std::shared_ptr<PendingReply> pending);

}  // namespace lv::shell::gtk
