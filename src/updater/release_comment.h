#pragma once
// What a release's signature vouches for besides the package bytes: its trusted comment names the
// version and the package's file name, as tab-separated "key:value" fields:
//   timestamp:1765929600<TAB>file:lumenvault-0.1.161-linux-x86_64<TAB>version:0.1.161
// The manifest itself is unsigned, so an old signed build offered as a new one is caught here.
#include <string>
#include <string_view>

#include "updater/manifest.h"
#include "util/result.h"

namespace lv::updater {

struct ReleaseComment {
  std::string version;
  std::string file;
};

// The version and file fields of a trusted comment; an error when either is missing or empty.
Result<ReleaseComment> read_release_comment(std::string_view trusted_comment);

// The file name a package address ends in: its last path segment, without query or fragment.
std::string package_file_name(std::string_view url);

// Refuses a signed release that is not the offer: another version than the manifest's, a version not
// newer than the running one, or another file than the one downloaded.
Status check_release_comment(std::string_view trusted_comment, const UpdateOffer& offer,
                             std::string_view running_version);

}  // namespace lv::updater
