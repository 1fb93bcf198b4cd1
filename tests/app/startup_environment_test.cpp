/*
 * Checks the steps that shape the process before the window system starts: the GPU switch, the
 * inspector variables and the large-stack thread. The environment tests set variables, call the
 * function and read the variables back, so the process environment is both input and output. The
 * thread tests hand run_with_stack a callable returning a Result and check that its value, or a
 * named error, comes back to the caller.
 */
#include <gtest/gtest.h>
#include <pthread.h>

#include "app/context_thread.h"
#include "app/startup_environment.h"
#include "smoke/release_smoke_root.h"
#include "smoke/scratch.h"
#include "util/env.h"

namespace lv::app {
namespace {
using testing_support::EnvOverride;
using testing_support::ScratchFolder;

TEST(GpuSwitch, Values) {
  // Only "1" and "true" in any letter case turn the switch on. Nothing is trimmed, so " 1" and
  // "true " are off, as is an unset variable.
  const std::pair<std::optional<std::string>, bool> cases[] = {
      {"1", true},      {"true", true},    {"TRUE", true},   {"tRuE", true},  {"2", false},
      {" 1", false},    {"1 ", false},     {"", false},      {"yes", false},  {"on", false},
      {"true ", false}, {" true", false},  {"truee", false}, {std::nullopt, false},
  };
  for (const auto& [value, on] : cases) EXPECT_EQ(gpu_switch_on(value), on) << (value ? '"' + *value + '"' : "unset");
}

TEST(GpuSwitch, ReplacesTheBrowserArgumentsOnlyWhenOn) {
  EnvOverride env;
  env.set("WEBVIEW2_ADDITIONAL_BROWSER_ARGUMENTS", "--earlier");
  // The leading space makes this value off, so the earlier arguments must survive; the "True"
  // below replaces them outright and does not append.
  env.set("LUMENVAULT_DISABLE_GPU", " 1");
  ASSERT_TRUE(apply_gpu_switch().ok());
  EXPECT_EQ(env::get("WEBVIEW2_ADDITIONAL_BROWSER_ARGUMENTS"), "--earlier");
  env.set("LUMENVAULT_DISABLE_GPU", "True");
  ASSERT_TRUE(apply_gpu_switch().ok());
  EXPECT_EQ(env::get("WEBVIEW2_ADDITIONAL_BROWSER_ARGUMENTS"), "--disable-gpu --disable-gpu-compositing");
}

TEST(GpuSwitch, SelfTestArgumentsWin) {
  ScratchFolder temp;
  EnvOverride env;
  env.set("TMPDIR", temp.path().string());
  env.set("LUMENVAULT_RELEASE_SMOKE", "1");
  env.set("LUMENVAULT_RELEASE_SMOKE_ROOT", (temp.path() / "lumenvault-release-smoke-gpu").string());
  env.set("LUMENVAULT_DISABLE_GPU", "1");
  // The order matters: the smoke preparation sets its browser arguments first, and the GPU switch,
  // though on, must then leave them alone.
  ASSERT_TRUE(smoke::prepare_release_smoke().ok());
  ASSERT_TRUE(apply_gpu_switch().ok());
  EXPECT_EQ(env::get("WEBVIEW2_ADDITIONAL_BROWSER_ARGUMENTS"), smoke::RELEASE_SMOKE_BROWSER_ARGUMENTS);
}

TEST(InspectorVariables, AreClearedUnlessAutomationWasAskedFor) {
  const char* names[] = {"WEBKIT_INSPECTOR_SERVER", "WEBKIT_INSPECTOR_HTTP_SERVER", "WEBKIT_INSPECTOR_SERVER_PORT"};
  for (const bool automation : {false, true}) {
    EnvOverride env;
    for (const char* name : names) env.set(name, "127.0.0.1:9222");
    // A WEBKIT_ variable outside the list must survive both passes, which rules out clearing by
    // prefix.
    env.set("WEBKIT_DISABLE_DMABUF_RENDERER", "1");
    clear_inspector_variables(automation);
    for (const char* name : names) EXPECT_EQ(env::get(name).has_value(), automation) << name;
    EXPECT_EQ(env::get("WEBKIT_DISABLE_DMABUF_RENDERER"), "1");
  }
}

TEST(ContextThread, RunsOnALargeStack) {
  // The lambda runs on the new thread, so pthread_self() names that thread and the size read is
  // the one it really got, not the one asked for.
  auto size = run_with_stack<std::size_t>(CONTEXT_THREAD_STACK_BYTES, []() -> Result<std::size_t> {
    pthread_attr_t attributes;
    pthread_getattr_np(pthread_self(), &attributes);
    std::size_t bytes = 0;
    pthread_attr_getstacksize(&attributes, &bytes);
    pthread_attr_destroy(&attributes);
    return bytes;
  });
  ASSERT_TRUE(size.ok()) << size.error();
  // 8 MiB is 8388608 bytes; more is accepted.
  EXPECT_GE(*size, 8u * 1024 * 1024);
}

TEST(ContextThread, FailuresAreNamed) {
  // A returned failure keeps its text behind a fixed prefix. An exception must end up as the same
  // kind of error, since one that escaped a thread's function would terminate the process.
  auto failed = run_with_stack<int>(CONTEXT_THREAD_STACK_BYTES, []() -> Result<int> { return fail("bad version"); });
  EXPECT_EQ(failed.error(), "the generated context failed during its creation: bad version");
  auto thrown = run_with_stack<int>(CONTEXT_THREAD_STACK_BYTES, []() -> Result<int> { throw std::runtime_error("boom"); });
  EXPECT_EQ(thrown.error().rfind("the generated context failed during its creation: ", 0), 0u);
  // One byte is below the smallest stack a thread may have, so creation fails and the callable
  // never runs. Only the prefix is compared, as the system's reason follows it.
  auto unstartable = run_with_stack<int>(1, []() -> Result<int> { return 1; });
  EXPECT_EQ(unstartable.error().rfind("unable to create thread with 8MiB stack: ", 0), 0u);
}

}  // namespace
}  // namespace lv::app
