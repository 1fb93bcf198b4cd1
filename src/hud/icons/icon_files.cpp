#include "hud/icons/icon_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>

#include "hud/icons/icon_download.h"
#include "hud/icons/icon_sources.h"
#include "util/atomic_file.h"
#include "util/paths.h"

namespace lv::hud {
namespace {

void replace_all(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

std::span<const std::uint8_t> as_bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

bool write_all(int fd, const ByteList& body) {
  std::size_t done = 0;
  while (done < body.size()) {
    const ssize_t written = ::write(fd, body.data() + done, body.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

std::atomic<unsigned long long> temporary_sequence{0};

// The file is a cache of what the CDN serves: a torn or lost file is fetched again, so there is no
// flush to disk here. The temporary file is always a new one of this process, never a link or a
// file someone else put there, and is removed when the attempt fails.
void store_icon_file(const std::filesystem::path& folder, std::string_view icon_key, const ByteList& body) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return;
  const std::filesystem::path temporary =
      folder / (std::string(icon_key) + ".png.tmp-" + std::to_string(::getpid()) + "-" +
                std::to_string(temporary_sequence.fetch_add(1)));
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return;
  const bool written = write_all(fd, body);
  const std::filesystem::path target = folder / icon_file_name(icon_key);
  if (::close(fd) != 0 || !written || std::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
  }
}

}  // namespace

bool is_plain_file_name_part(std::string_view value) {
  return !value.empty() && value != "." && value != ".." &&
         value.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos;
}

std::string icon_file_name(std::string_view icon_key) {
  std::string name(icon_key);
  replace_all(name, "champ~", "champ_");
  replace_all(name, "item~", "item_");
  replace_all(name, "obj~", "obj_");
  return name + ".png";
}

std::optional<std::filesystem::path> icon_version_folder(std::string_view version) {
  auto data = paths::data_folder();
  if (!data) return std::nullopt;
  return *data / "icons" / std::string(version);
}

std::optional<DecodedIcon> ensure_icon_file(std::string_view version, std::string_view icon_key) {
  const auto folder = icon_version_folder(version);
  if (!folder) return std::nullopt;
  const bool on_disk = is_plain_file_name_part(version) && is_plain_file_name_part(icon_key);
  if (on_disk) {
    const std::filesystem::path path = *folder / icon_file_name(icon_key);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // A file larger than any accepted download is not ours to read whole.
    if (!error && size <= ICON_BODY_LIMIT_BYTES) {
      if (auto file = read_file(path)) {
        if (auto icon = decode_icon_png(as_bytes(*file))) return icon;
      }
    }
  }
  const auto body = http_get_blocking(icon_url(version, icon_key));
  if (!body) return std::nullopt;
  auto icon = decode_icon_png(*body);
  if (!icon) return std::nullopt;
  if (on_disk) store_icon_file(*folder, icon_key, *body);
  return icon;
}

}  // namespace lv::hud
