#pragma once
// The data folder belongs to one running instance, whatever runtime folder each launch sees (a
// terminal or ssh session beside the desktop, a sandboxed launcher). The holder leaves the
// address of its hand-over socket in the folder's lock file for later launches.
#include <chrono>
#include <filesystem>
#include <optional>

#include "app/single_instance.h"
#include "util/result.h"

namespace lv::app {

// Nothing when this process now holds `folder`; HandedOver when another instance holds it and
// took `launch`; an error naming the folder when that instance cannot be reached from here.
Result<std::optional<HandedOver>> claim_data_folder(const std::filesystem::path& folder,
                                                    const std::filesystem::path& own_socket,
                                                    const SecondLaunch& launch,
                                                    std::chrono::milliseconds patience = std::chrono::seconds(3));

}  // namespace lv::app
