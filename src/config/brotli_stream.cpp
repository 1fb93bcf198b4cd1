/*
 * Decompresses a whole Brotli stream held in memory, passing the output through a fixed buffer
 * into a growing string. The result is all or nothing: partial output is discarded when the stream
 * is damaged, cut short or followed by extra bytes. Empty input counts as cut short.
 */
#include <brotli/decode.h>

#include <array>
#include <memory>

#include "config/asset_server.h"

namespace lv::config {

namespace {
struct DecoderDeleter {
  void operator()(BrotliDecoderState* state) const { BrotliDecoderDestroyInstance(state); }
};
constexpr std::size_t kStep = 4096;
}  // namespace

std::optional<std::string> decompress_brotli(std::string_view compressed) {
  std::unique_ptr<BrotliDecoderState, DecoderDeleter> decoder(BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
  if (!decoder) return std::nullopt;

  std::string out;
  std::array<std::uint8_t, kStep> step{};
  std::size_t available_in = compressed.size();
  auto next_in = reinterpret_cast<const std::uint8_t*>(compressed.data());
  for (;;) {
    std::size_t available_out = step.size();
    std::uint8_t* next_out = step.data();
    const auto result =
        BrotliDecoderDecompressStream(decoder.get(), &available_in, &next_in, &available_out, &next_out, nullptr);
    // The decoder lowers available_out by what it wrote: with 1000 left, 4096 - 1000 = 3096 bytes
    // are kept. This precedes the switch because the final round can carry output too.
    out.append(reinterpret_cast<const char*>(step.data()), step.size() - available_out);
    switch (result) {
      case BROTLI_DECODER_RESULT_SUCCESS:
        // Bytes after the end of the stream mean the entry is not one clean stream.
        if (available_in != 0) return std::nullopt;
        return out;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT:
        // The input position carries over to the next round; only the output buffer starts afresh.
        continue;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:  // truncated: all input was given
      case BROTLI_DECODER_RESULT_ERROR:
      default:
        return std::nullopt;
    }
  }
}

}  // namespace lv::config
