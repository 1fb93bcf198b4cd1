/*
 * Compares a drawn panel buffer with a stored PNG, pixel by pixel, or stores the buffer as the new
 * PNG when an environment variable asks for it. The buffer keeps blue first and the PNG red first,
 * so writing and reading swap the two in the same way and a round trip gives back the same bytes.
 * Failures come back as false or as a message, so the calling test decides how to report them.
 */
#include "golden_image.h"

#include <spng.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace lv::hud::testing {
namespace {

struct ContextDeleter {
  void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};
using Context = std::unique_ptr<spng_ctx, ContextDeleter>;

}  // namespace

bool write_png(const std::string& path, const PanelBuffer& buffer) {
  std::vector<std::uint8_t> rgba(buffer.bytes.size());
  // Bytes 0 and 2 of each pixel change places, green and alpha stay; the bound i + 3 keeps an
  // incomplete last pixel from being read past the end.
  for (std::size_t i = 0; i + 3 < buffer.bytes.size(); i += 4) {
    rgba[i] = buffer.bytes[i + 2];
    rgba[i + 1] = buffer.bytes[i + 1];
    rgba[i + 2] = buffer.bytes[i];
    rgba[i + 3] = buffer.bytes[i + 3];
  }
  Context context(spng_ctx_new(SPNG_CTX_ENCODER));
  if (!context) return false;
  spng_set_option(context.get(), SPNG_ENCODE_TO_BUFFER, 1);
  spng_ihdr header{};
  header.width = static_cast<std::uint32_t>(buffer.width);
  header.height = static_cast<std::uint32_t>(buffer.height);
  header.bit_depth = 8;
  header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
  spng_set_ihdr(context.get(), &header);
  if (spng_encode_image(context.get(), rgba.data(), rgba.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE) != 0) return false;
  std::size_t size = 0;
  int error = 0;
  // libspng hands over the encoded buffer, so it is released with free here and not with the
  // context.
  void* encoded = spng_get_png_buffer(context.get(), &size, &error);
  if (encoded == nullptr) return false;
  std::FILE* out = std::fopen(path.c_str(), "wb");
  const bool written = out != nullptr && std::fwrite(encoded, 1, size, out) == size;
  if (out != nullptr) std::fclose(out);
  std::free(encoded);
  return written;
}

bool read_png(const std::string& path, PanelBuffer& buffer) {
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (in == nullptr) return false;
  std::vector<std::uint8_t> file;
  std::uint8_t chunk[4096];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0) file.insert(file.end(), chunk, chunk + got);
  std::fclose(in);
  Context context(spng_ctx_new(0));
  if (!context || spng_set_png_buffer(context.get(), file.data(), file.size()) != 0) return false;
  spng_ihdr header{};
  if (spng_get_ihdr(context.get(), &header) != 0) return false;
  std::size_t size = 0;
  if (spng_decoded_image_size(context.get(), SPNG_FMT_RGBA8, &size) != 0) return false;
  std::vector<std::uint8_t> rgba(size);
  if (spng_decode_image(context.get(), rgba.data(), size, SPNG_FMT_RGBA8, 0) != 0) return false;
  buffer = PanelBuffer::make(static_cast<std::int32_t>(header.width), static_cast<std::int32_t>(header.height));
  // The header's width and height set the buffer's size, and the decoded bytes must fill it
  // exactly before they are copied by the same index.
  if (buffer.bytes.size() != rgba.size()) return false;
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
    buffer.bytes[i] = rgba[i + 2];
    buffer.bytes[i + 1] = rgba[i + 1];
    buffer.bytes[i + 2] = rgba[i];
    buffer.bytes[i + 3] = rgba[i + 3];
  }
  return true;
}

std::string compare_with_golden(const PanelBuffer& buffer, const std::string& name) {
  const std::string path = std::string(LV_GOLDEN_DIR) + "/" + name + ".png";
  const char* update = std::getenv("LV_UPDATE_GOLDEN");
  // Only the exact value 1 updates the image; an unset variable or another value compares.
  if (update != nullptr && std::string(update) == "1") return write_png(path, buffer) ? "" : "cannot write " + path;
  PanelBuffer golden;
  if (!read_png(path, golden)) return "cannot read " + path;
  if (golden.width != buffer.width || golden.height != buffer.height) return "size differs from " + path;
  std::size_t differing = 0;
  // The count is of pixels, not bytes: the inner loop stops at the first channel that differs. The
  // sizes were found equal above, so one index serves both buffers.
  for (std::size_t i = 0; i < buffer.bytes.size(); i += 4) {
    for (int c = 0; c < 4; ++c) {
      if (buffer.bytes[i + c] != golden.bytes[i + c]) {
        ++differing;
        break;
      }
    }
  }
  if (differing == 0) return "";
  const auto actual = std::filesystem::temp_directory_path() / (name + ".actual.png");
  write_png(actual.string(), buffer);
  return std::to_string(differing) + " pixels differ from " + path + " (actual: " + actual.string() + ")";
}

}  // namespace lv::hud::testing
