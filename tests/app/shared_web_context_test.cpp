// Every window of the program shares one web context: a web lock held in the main window refuses the
// draft window's request for it, and a storage write in one window raises the storage event in the
// other. The upload exclusion and the lobby evidence of the interface rest on both.
#include <gtest/gtest.h>

#include <filesystem>

// Before X11's headers, whose Status macro would clash with ours.
#include "util/atomic_file.h"

#include "app/child_process.h"
#include "app/isolated_home.h"
#include "app/private_display.h"
#include "app/x11_probe.h"
#include "smoke/scratch.h"

namespace lv::app {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::Child;
using testing_support::eventually;
using testing_support::isolated_app_environment;
using testing_support::PrivateDisplay;
using testing_support::ScratchFolder;
using testing_support::X11Probe;

TEST(SharedWebContext, TwoWindowsShareTheUploadLockAndStorageEvents) {
  ScratchFolder home;
  PrivateDisplay display;
  X11Probe x11(display.name().c_str());
  if (display.name().empty() || !x11.usable()) GTEST_SKIP() << "Xvfb could not start: " << display.failures();
  Child run(LUMENVAULT_WINDOW_PROBE_PATH, {}, isolated_app_environment(home.path(), display.name()));

  const fs::path log_file = home.path() / "local" / "Lumenvault" / "hud-probe.log";
  const auto log = [&] { return read_file(log_file).value_or(""); };
  ASSERT_TRUE(eventually([&] { return log().find("main: released the upload lock") != std::string::npos; }, 90s))
      << log() << "\n"
      << run.so_far().err;
  const std::string text = log();
  for (const char* line : {"main: holds the upload lock", "draft: upload lock refused",
                           "main: saw the storage event from-draft", "draft: saw the storage event from-main"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
  EXPECT_LT(text.find("main: holds the upload lock"), text.find("draft: upload lock refused")) << text;

  for (const ::Window window : x11.visible_windows_of(run.pid())) x11.request_close(window);
  run.wait(30s);
}

}  // namespace
}  // namespace lv::app
