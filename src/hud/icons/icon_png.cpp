#include "hud/icons/icon_png.h"

#include <spng.h>

namespace lv::hud {
namespace {

struct ContextDeleter {
  void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};

// No single chunk, and no sum of kept ancillary chunks, may exceed what a whole answer may hold.
constexpr std::size_t CHUNK_LIMIT_BYTES = 4 * 1024 * 1024;

}  // namespace

std::optional<DecodedIcon> decode_icon_png(std::span<const std::uint8_t> bytes) {
  std::unique_ptr<spng_ctx, ContextDeleter> context(spng_ctx_new(0));
  spng_ctx* png = context.get();
  if (png == nullptr || spng_set_image_limits(png, ICON_MAX_SIDE, ICON_MAX_SIDE) != 0 ||
      spng_set_chunk_limits(png, CHUNK_LIMIT_BYTES, CHUNK_LIMIT_BYTES) != 0 ||
      spng_set_png_buffer(png, bytes.data(), bytes.size()) != 0) {
    return std::nullopt;
  }
  spng_ihdr header{};
  if (spng_get_ihdr(png, &header) != 0) return std::nullopt;
  if (header.color_type != SPNG_COLOR_TYPE_TRUECOLOR && header.color_type != SPNG_COLOR_TYPE_TRUECOLOR_ALPHA) {
    return std::nullopt;
  }
  // RGBA8 without decode flags: 8-bit RGBA passes as it is, RGB gains alpha 255 (tRNS and gamma
  // are not applied), and 16-bit samples keep their high byte.
  std::size_t size = 0;
  if (spng_decoded_image_size(png, SPNG_FMT_RGBA8, &size) != 0) return std::nullopt;
  const std::size_t wanted = static_cast<std::size_t>(header.width) * header.height * 4;
  if (size < wanted) return std::nullopt;
  DecodedIcon icon;
  icon.pixels.resize(size);
  if (spng_decode_image(png, icon.pixels.data(), size, SPNG_FMT_RGBA8, 0) != 0) return std::nullopt;
  icon.width = header.width;
  icon.height = header.height;
  return icon;
}

}  // namespace lv::hud
