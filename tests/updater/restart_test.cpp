// The whole update as a user meets it, through the real shell and page bridge: the page checks the
// update server, downloads and installs with progress, and restarts; the program that runs then is
// the new version.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "app/child_process.h"
#include "app/private_display.h"
#include "updater/signing_key.h"
#include "util/atomic_file.h"

namespace lv::updater {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::Child;
using testing_support::environment_with;
using testing_support::eventually;
using testing_support::PrivateDisplay;

// Two builds of one probe program stand in for the installed version and its successor. A local
// HTTPS server offers the second, the first runs as a child process on a private display, and the
// report file it writes is compared line by line once it has ended.
TEST(UpdateRestart, ThePageInstallsTheUpdateAndTheRestartRunsTheNewVersion) {
  PrivateDisplay display;
  if (display.name().empty()) GTEST_SKIP() << "Xvfb could not start: " << display.failures();
  char pattern[] = "/tmp/lv-update-restart-XXXXXX";
  const fs::path folder = ::mkdtemp(pattern);
  // The address goes in as a subject alternative name because TLS clients match an IP address
  // against that entry.
  const std::string make_certificate = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
                                       "-addext subjectAltName=IP:127.0.0.1 -keyout " +
                                       (folder / "key.pem").string() + " -out " + (folder / "cert.pem").string() +
                                       " >/dev/null 2>&1";
  ASSERT_EQ(std::system(make_certificate.c_str()), 0);

  // The installed program is the old build; the server offers the new one, signed.
  const fs::path installed = folder / "app" / "lumenvault";
  fs::create_directories(installed.parent_path());
  // A copy is installed because the update overwrites the program at this path, and the build's
  // own probe must stay as it is.
  fs::copy_file(RESTART_PROBE_PATH, installed);
  fs::permissions(installed, fs::perms::owner_all);
  const std::string package = *read_file(RESTART_PROBE_NEXT_PATH);
  SigningKey key;

  httplib::SSLServer server((folder / "cert.pem").c_str(), (folder / "key.pem").c_str());
  // The manifest handler captures this by reference. It is filled by the bind below, before the
  // first request can arrive, so the package address carries the real port.
  int port = 0;
  server.Get("/latest.json", [&](const httplib::Request&, httplib::Response& response) {
    const std::string base = "https://127.0.0.1:" + std::to_string(port);
    response.set_content(nlohmann::json{{"version", "0.1.161"},
                                        {"notes", "Faster"},
                                        {"platforms",
                                         {{"linux-x86_64", {{"url", base + "/package"}, {"signature", key.sign_release(package, "0.1.161", "package")}}}}}}
                             .dump(),
                         "application/json");
  });
  server.Get("/package", [&](const httplib::Request&, httplib::Response& response) {
    response.set_content(package, "application/octet-stream");
  });
  // Binding comes before the thread starts, so the port is known here; listen_after_bind then
  // blocks its thread until stop().
  port = server.bind_to_any_port("127.0.0.1");
  ASSERT_GT(port, 0);
  std::thread serving([&] { server.listen_after_bind(); });
  ASSERT_TRUE(eventually([&] { return server.is_running(); }, 5s));

  const fs::path report = folder / "report.txt";
  // The per-user folders point into the test's folder, and LIBGL_ALWAYS_SOFTWARE makes Mesa draw
  // without a graphics card.
  std::map<std::string, std::optional<std::string>> changes = {
      {"DISPLAY", display.name()},        {"WAYLAND_DISPLAY", std::nullopt},
      {"LOCALAPPDATA", (folder / "local").string()},
      {"WEBVIEW2_USER_DATA_FOLDER", (folder / "profile").string()},
      {"XDG_RUNTIME_DIR", folder.string()}, {"WEBKIT_DISABLE_DMABUF_RENDERER", "1"},
      {"LIBGL_ALWAYS_SOFTWARE", "1"}};
  Child program(installed.string(),
                {"https://127.0.0.1:" + std::to_string(port) + "/latest.json", (folder / "cert.pem").string(),
                 key.public_key_setting(), report.string()},
                environment_with(changes));
  // The server has to answer until the program has ended: the report expects the restarted 0.1.161
  // to check again and find no update, as the manifest still offers 0.1.161.
  const auto ended = program.wait(180s);
  server.stop();
  serving.join();

  EXPECT_EQ(ended.exit_code, 0) << ended.err;
  // A missing report turns into empty text, which fails the comparison.
  EXPECT_EQ(read_file(report).value_or(""),
            "running 0.1.160\n"
            "offered 0.1.161 over 0.1.160\n"
            "progress Started,Progress,Finished\n"
            "running 0.1.161\n"
            "no update\n")
      << ended.err;
  EXPECT_EQ(*read_file(installed), package);
  std::error_code ignored;
  // With an error code, a failed cleanup does not throw and spoil the result.
  fs::remove_all(folder, ignored);
}

}  // namespace
}  // namespace lv::updater
