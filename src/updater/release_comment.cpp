/*
 * Decides whether a signed package is the release that was offered. The trusted comment is split
 * into its fields, and the version and file found there are held against the manifest's offer and
 * the running version. The first mismatch comes back as an error, which stops the install.
 */
#include "updater/release_comment.h"

#include "config/application_context.h"

namespace lv::updater {

Result<ReleaseComment> read_release_comment(std::string_view trusted_comment) {
  ReleaseComment comment;
  while (!trusted_comment.empty()) {
    const std::size_t tab = trusted_comment.find('\t');
    const std::string_view field = trusted_comment.substr(0, tab);
    trusted_comment = tab == std::string_view::npos ? std::string_view() : trusted_comment.substr(tab + 1);
    // A repeated field overwrites the earlier value, and other keys, such as timestamp, are
    // skipped. The 8 and the 5 are the lengths of the two prefixes.
    if (field.starts_with("version:")) comment.version = field.substr(8);
    if (field.starts_with("file:")) comment.file = field.substr(5);
  }
  if (comment.version.empty() || comment.file.empty())
    return fail("update refused: the signature names no release version and file");
  return comment;
}

std::string package_file_name(std::string_view url) {
  // The query goes first because a slash inside it would mislead rfind: "a/pkg?x=/y" gives "pkg".
  // An address ending in a slash gives an empty name, which matches no signed file, since
  // read_release_comment refuses empty ones.
  url = url.substr(0, url.find_first_of("?#"));
  const std::size_t slash = url.rfind('/');
  return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

Status check_release_comment(std::string_view trusted_comment, const UpdateOffer& offer,
                             std::string_view running_version) {
  auto comment = read_release_comment(trusted_comment);
  if (!comment) return std::move(comment).take_error();
  if (comment->version != offer.version)
    return fail("update refused: the signature is for version " + comment->version + ", the manifest offers " +
                offer.version);
  auto signed_version = config::parse_semantic_version(comment->version);
  auto running = config::parse_semantic_version(running_version);
  // Equal counts as not newer, so the running release is not installed over itself.
  if (!signed_version || !running || config::compare_versions(*signed_version, *running) <= 0)
    return fail("update refused: version " + comment->version + " is not newer than the running " +
                std::string(running_version));
  if (const std::string file = package_file_name(offer.url); comment->file != file)
    return fail("update refused: the signature is for the file " + comment->file + ", the package is " + file);
  return {};
}

}  // namespace lv::updater
