#pragma once
// Answers the asset scheme's requests from the application context's asset table.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/result.h"

namespace lv::config {

struct ApplicationContext;
struct AssetTable;

struct AssetAnswer {
  std::string path;  // the table path that answered, e.g. "/index.html"
  std::string bytes;  // decompressed file
  std::string media_type;
  // Set only for HTML answers: the value of the Content-Security-Policy header.
  std::optional<std::string> content_security_policy;
};

// url_path is the request path, e.g. "/", "assets/x.js"; a query or fragment is ignored.
// Unknown paths answer the page; an error only when not even "/index.html" can be served.
lv::Result<AssetAnswer> answer_asset_request(const ApplicationContext& context, std::string_view url_path);

// Same lookup against a bare table and policy text; what answer_asset_request runs on.
lv::Result<AssetAnswer> answer_asset_request(const AssetTable& assets, std::string_view policy,
                                             std::string_view url_path);

// The table keys tried for a request path, in order.
std::vector<std::string> asset_lookup_keys(std::string_view url_path);

// The policy with script-src extended by 'self' and the given hash sources, written back as
// "name src src;" directives separated by blanks.
std::string apply_content_security_policy(std::string_view policy, const std::vector<std::string>& script_hashes,
                                          const std::vector<std::string>& style_hashes = {});

// Decompresses one complete Brotli stream; nullopt when the stream is damaged or truncated.
std::optional<std::string> decompress_brotli(std::string_view compressed);

// Media type from the content's signature (images, fonts, HTML), else from the path's extension.
std::string media_type_for(std::string_view path, std::string_view bytes);

}  // namespace lv::config
