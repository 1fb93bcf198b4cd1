// A process that downloads one update package and nothing else, for the tests that kill a
// download midway. download_helper <package url> <ca file> <public key setting> <executable>
#include <cstdio>

#include "updater/updater.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: download_helper <package url> <ca file> <public key> <executable>\n");
    return 2;
  }
  lv::updater::UpdaterSettings settings{"https://127.0.0.1/unused", argv[3], "0.1.160", argv[4], std::filesystem::path(argv[2])};
  lv::updater::UpdateOffer offer;
  offer.version = "0.1.161";
  offer.current_version = "0.1.160";
  offer.url = argv[1];
  offer.signature = "bm90IGEgc2lnbmF0dXJl";
  auto installed = lv::updater::download_and_install(settings, offer, [](const lv::updater::ProgressEvent&) {});
  std::printf("%s\n", installed ? "installed" : installed.error().c_str());
  return 0;
}
