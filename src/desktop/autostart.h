#pragma once
// Log-on start through an XDG autostart entry, the desktop's counterpart of a Run-key value.
#include <filesystem>

#include "util/result.h"

namespace lv::desktop {

// $XDG_CONFIG_HOME/autostart/com.quindel.lumenvault.desktop, else ~/.config/autostart/….
Result<std::filesystem::path> autostart_entry_path();

// Enabled means the entry exists and is neither Hidden=true nor X-GNOME-Autostart-enabled=false.
Result<bool> autostart_enabled(const std::filesystem::path& entry);
// Enabling writes an entry that starts `executable` with no arguments; disabling removes it.
Status set_autostart_enabled(const std::filesystem::path& entry, bool enabled, const std::filesystem::path& executable);

// The value of Exec= for a program path, quoted by the desktop-entry rules.
std::string desktop_entry_exec(const std::filesystem::path& executable);

}  // namespace lv::desktop
