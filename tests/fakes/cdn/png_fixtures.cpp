/*
 * Makes PNG files in memory with libspng. encode_png() sets the header, adds a palette if the
 * colour type needs one, fits the samples to the image size and copies the result out of the
 * encoder's buffer. The solid and truncated images are both built on top of it.
 */
#include "fakes/cdn/png_fixtures.h"

#include <spng.h>

#include <cstdlib>
#include <memory>

namespace lv::fakes {
namespace {

// Frees the encoder context on each early return of encode_png().
struct ContextDeleter {
  void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};

std::size_t channels(PngColour colour) {
  switch (colour) {
    case PngColour::rgb:
      return 3;
    case PngColour::grey_alpha:
      return 2;
    case PngColour::rgba:
      return 4;
    // Grey and palette images both store one sample per pixel.
    default:
      return 1;
  }
}

}  // namespace

std::string encode_png(const PngContent& content) {
  std::unique_ptr<spng_ctx, ContextDeleter> context(spng_ctx_new(SPNG_CTX_ENCODER));
  if (!context) return {};
  // The encoder has to be told to write to its own buffer before spng_get_png_buffer() can hand
  // one over.
  spng_set_option(context.get(), SPNG_ENCODE_TO_BUFFER, 1);
  // Fixtures are made often and are mostly one colour: no filter search, quick compression.
  spng_set_option(context.get(), SPNG_FILTER_CHOICE, SPNG_DISABLE_FILTERING);
  spng_set_option(context.get(), SPNG_IMG_COMPRESSION_LEVEL, 1);
  spng_ihdr header{};
  header.width = content.width;
  header.height = content.height;
  header.bit_depth = content.bit_depth;
  header.color_type = static_cast<std::uint8_t>(content.colour);
  if (spng_set_ihdr(context.get(), &header) != 0) return {};
  if (content.colour == PngColour::palette) {
    spng_plte palette{};
    // Only the sample values 0 and 1 refer to an entry.
    palette.n_entries = 2;
    palette.entries[0] = {10, 20, 30, 255};
    palette.entries[1] = {200, 100, 50, 255};
    if (spng_set_plte(context.get(), &palette) != 0) return {};
  }
  // Rows are padded to whole bytes: 10 grey pixels of 1 bit give (10 + 7) / 8 = 2 bytes.
  const std::size_t row_bytes =
      (static_cast<std::size_t>(content.width) * channels(content.colour) * content.bit_depth + 7) / 8;
  std::vector<std::uint8_t> samples = content.samples;
  // The encoder wants exactly this many bytes, so short samples are filled up with zeros and long
  // ones are cut.
  samples.resize(row_bytes * content.height);
  if (spng_encode_image(context.get(), samples.data(), samples.size(), SPNG_FMT_RAW, SPNG_ENCODE_FINALIZE) != 0) {
    return {};
  }
  std::size_t size = 0;
  int error = 0;
  void* encoded = spng_get_png_buffer(context.get(), &size, &error);
  if (encoded == nullptr || error != 0) return {};
  std::string file(static_cast<const char*>(encoded), size);
  // libspng leaves this buffer to the caller, so it is freed here once the copy exists.
  std::free(encoded);
  return file;
}

std::string solid_rgba_png(std::uint32_t width, std::uint32_t height, std::uint8_t red, std::uint8_t green,
                           std::uint8_t blue, std::uint8_t alpha) {
  PngContent content{width, height, PngColour::rgba, 8, {}};
  content.samples.resize(static_cast<std::size_t>(width) * height * 4);
  const std::uint8_t pixel[4] = {red, green, blue, alpha};
  for (std::size_t i = 0; i < content.samples.size(); ++i) content.samples[i] = pixel[i % 4];
  return encode_png(content);
}

std::string truncated_png() {
  const std::string whole = solid_rgba_png(16, 16, 200, 40, 40, 255);
  return whole.substr(0, whole.size() / 2);
}

}  // namespace lv::fakes
