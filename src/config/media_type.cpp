/*
 * Chooses the media type for a file from its path and its contents. A few extensions decide the
 * type alone; otherwise a signature in the bytes wins over the extension, and the extension table
 * is the fallback before the generic binary type. The helpers signal "unknown" with an empty view,
 * which passes control to the next step.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "config/asset_server.h"

namespace lv::config {

namespace {

bool starts_with(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

std::string lower(std::string_view text) {
  std::string out(text);
  // The unsigned char parameter matters: std::tolower is undefined for the negative values a plain
  // char can hold.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string extension_of(std::string_view path) {
  // Only the last path segment is searched, so the dot in "v1.2/readme" is not taken for an
  // extension, while "v1.2/App.JS" gives "js".
  const auto slash = path.find_last_of('/');
  const auto name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const auto dot = name.find_last_of('.');
  if (dot == std::string_view::npos) return {};
  return lower(name.substr(dot + 1));
}

std::string_view by_extension(const std::string& extension) {
  // The array size must be raised with each added row, or the table no longer compiles. Keys are
  // lower case without a dot, as extension_of returns them.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 22> kTypes{{
      {"html", "text/html"},          {"htm", "text/html"},
      {"js", "text/javascript"},      {"mjs", "text/javascript"},
      {"css", "text/css"},            {"json", "application/json"},
      {"map", "application/json"},    {"webmanifest", "application/manifest+json"},
      {"svg", "image/svg+xml"},       {"png", "image/png"},
      {"jpg", "image/jpeg"},          {"jpeg", "image/jpeg"},
      {"gif", "image/gif"},           {"webp", "image/webp"},
      {"ico", "image/x-icon"},        {"woff2", "font/woff2"},
      {"woff", "font/woff"},          {"ttf", "font/ttf"},
      {"otf", "font/otf"},            {"txt", "text/plain"},
      {"wasm", "application/wasm"},   {"mp4", "video/mp4"},
  }};
  for (const auto& [ext, type] : kTypes) {
    if (ext == extension) return type;
  }
  return {};
}

std::string_view sniff(std::string_view bytes) {
  if (starts_with(bytes, "\x89PNG\r\n\x1a\n")) return "image/png";
  if (starts_with(bytes, "\xFF\xD8\xFF")) return "image/jpeg";
  if (starts_with(bytes, "GIF87a") || starts_with(bytes, "GIF89a")) return "image/gif";
  // RIFF is a container shared with other formats, so the tag at offset 8 decides. The size check
  // comes first because substr throws when the offset lies past the end.
  if (bytes.size() >= 12 && starts_with(bytes, "RIFF") && bytes.substr(8, 4) == "WEBP") return "image/webp";
  // The length is passed explicitly: without it the view would end at the leading zero byte, and
  // an empty prefix matches any input.
  if (starts_with(bytes, std::string_view("\x00\x00\x01\x00", 4))) return "image/x-icon";
  if (starts_with(bytes, "wOF2")) return "font/woff2";
  if (starts_with(bytes, "wOFF")) return "font/woff";
  if (starts_with(bytes, "OTTO")) return "font/otf";
  if (starts_with(bytes, std::string_view("\x00\x01\x00\x00", 4))) return "font/ttf";

  std::string_view text = bytes;
  if (starts_with(text, "\xEF\xBB\xBF")) text.remove_prefix(3);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  // Fourteen bytes are just enough for "<!doctype html", so a large file is never copied to be
  // lowered.
  const std::string head = lower(text.substr(0, 14));
  if (starts_with(head, "<!doctype html") || starts_with(head, "<html")) return "text/html";
  return {};
}

}  // namespace

std::string media_type_for(std::string_view path, std::string_view bytes) {
  const std::string extension = extension_of(path);
  // Module scripts and style sheets are refused under any other type, whatever their bytes look like.
  if (extension == "js" || extension == "mjs" || extension == "css" || extension == "json") {
    return std::string(by_extension(extension));
  }
  // A "logo.png" holding JPEG bytes becomes image/jpeg. Empty files and formats without a
  // signature above, such as wasm, go on to the table.
  if (auto sniffed = sniff(bytes); !sniffed.empty()) return std::string(sniffed);
  if (auto typed = by_extension(extension); !typed.empty()) return std::string(typed);
  return "application/octet-stream";
}

}  // namespace lv::config
