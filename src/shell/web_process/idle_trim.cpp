// Start-up loads and runs once far more library code than an idle page needs: the software
// renderer's compiler (LLVM, about 35 MiB resident), speech synthesis voices, GTK, the TLS and XML
// libraries. Those pages stay resident in this process until it ends, and every page the UI
// process shares with it stays resident for both. The engine's own two libraries are left as they
// are: a page change runs most of what they have resident again (about 55 of their 70 MiB), and
// mapping that back made the next page change about 70 ms slower.
#include "shell/web_process/idle_trim.h"

#include <string_view>

#include "util/image_pages.h"

namespace lv::web_process {
namespace {

bool engine_library(std::string_view object) {
  return object.find("libwebkit2gtk") != std::string_view::npos ||
         object.find("libjavascriptcoregtk") != std::string_view::npos;
}

}  // namespace

void trim_idle_working_set() {
  (void)image_pages::trim_loaded_images(
      [](const image_pages::ImageRange& image) { return !engine_library(image.object); });
}

}  // namespace lv::web_process
