#pragma once
// The one door from the portable builder into the toolkit backend.
#include <memory>
#include <vector>

#include "shell/shell.h"

namespace lv::shell::gtk {

Result<std::unique_ptr<Shell>> build_shell(std::unique_ptr<config::ApplicationContext> context,
                                           std::vector<Plugin> plugins, SetupStep setup, CommandHandler handler,
                                           bool automation, LinkOpener link_opener);

}  // namespace lv::shell::gtk
