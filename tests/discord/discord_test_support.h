#pragma once
// Every Discord test gets fresh socket folders: XDG_RUNTIME_DIR, TMPDIR, TMP, TEMP and the last
// fallback all point into one new temporary folder, so no test meets another's socket or a
// real Discord on the machine.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "discord/discord_ipc.h"
#include "discord/ipc_socket.h"
#include "discord/presence_worker.h"
#include "util/env.h"

namespace lv::discord::testing {

class DiscordFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/lvdc-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root_ = pattern;
    for (const char* name : {"xdg", "tmpdir", "tmp", "temp", "fallback"}) std::filesystem::create_directories(root_ / name);
    env::set("XDG_RUNTIME_DIR", (root_ / "xdg").string());
    env::set("TMPDIR", (root_ / "tmpdir").string());
    env::set("TMP", (root_ / "tmp").string());
    env::set("TEMP", (root_ / "temp").string());
    env::unset("LUMENVAULT_RELEASE_SMOKE");
    set_fallback_folder_for_tests(root_ / "fallback");
    set_ipc_timeout_for_tests(std::chrono::seconds(3));
    set_presence_clock_for_tests(nullptr);
    reset_presence_for_tests();
  }

  void TearDown() override {
    reset_presence_for_tests();
    set_presence_clock_for_tests(nullptr);
    set_fallback_folder_for_tests(std::nullopt);
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  // <root>/<folder>/discord-ipc-<n>, creating the folder.
  std::filesystem::path socket_path(const std::string& folder, int n) const {
    std::filesystem::create_directories(root_ / folder);
    return root_ / folder / ("discord-ipc-" + std::to_string(n));
  }

  // A socket file nobody listens on, as a crashed Discord leaves behind.
  void leave_stale_socket(const std::filesystem::path& path) const {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
  }

  std::filesystem::path root_;
};

}  // namespace lv::discord::testing
