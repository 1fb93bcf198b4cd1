/*
 * Collects what the shell is made of and hands it all to the GTK backend in one call. Plugins add
 * up in the order given, while a second call to another setter replaces the first value.
 */
#include "config/application_context.h"
#include "shell/gtk/backend.h"
#include "shell/shell.h"

namespace lv::shell {

struct Builder::Parts {
  std::vector<Plugin> plugins;
  SetupStep setup;
  CommandHandler handler;
  bool automation = false;
  LinkOpener link_opener;
};

Builder::Builder() : parts_(std::make_unique<Parts>()) {}
// Defined here because destroying the parts needs the complete Parts type.
Builder::~Builder() = default;
Builder::Builder(Builder&&) noexcept = default;
Builder& Builder::operator=(Builder&&) noexcept = default;

Builder& Builder::plugin(Plugin plugin) {
  parts_->plugins.push_back(std::move(plugin));
  return *this;
}

Builder& Builder::setup(SetupStep step) {
  parts_->setup = std::move(step);
  return *this;
}

Builder& Builder::command_handler(CommandHandler handler) {
  parts_->handler = std::move(handler);
  return *this;
}

Builder& Builder::allow_automation(bool allowed) {
  parts_->automation = allowed;
  return *this;
}

Builder& Builder::open_outside_links_with(LinkOpener opener) {
  parts_->link_opener = std::move(opener);
  return *this;
}

// Runs on an rvalue because it moves the parts out, leaving the builder spent. A null context is
// refused before anything is moved.
Result<std::unique_ptr<Shell>> Builder::build(std::unique_ptr<config::ApplicationContext> context) && {
  if (!context) return fail("the shell needs an application context");
  return gtk::build_shell(std::move(context), std::move(parts_->plugins), std::move(parts_->setup),
                          std::move(parts_->handler), parts_->automation, std::move(parts_->link_opener));
}

}  // namespace lv::shell
