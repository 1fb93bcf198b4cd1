// The update server's manifest and the package signature it names. The first byte picks the
// reader: the manifest's body, the signature file or the public-key file (both as their plain
// text; they reach the verifier base64-encoded, as the settings hold them). The key pair comes
// from a fixed seed, so the seed corpus's signature and key files verify.
#include <sodium.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "updater/manifest.h"
#include "updater/minisign.h"

namespace {

constexpr std::string_view PACKAGE = "lumenvault package";

std::string base64(std::string_view raw) {
  std::string out(sodium_base64_ENCODED_LEN(raw.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(raw.data()), raw.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  out.resize(out.size() - 1);
  return out;
}

struct FixedKey {
  std::string public_key_file;
  std::string signature_file;  // of PACKAGE
};

std::string bytes(const unsigned char* data, std::size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

const FixedKey& fixed_key() {
  static const FixedKey key = [] {
    if (sodium_init() < 0) std::abort();
    const unsigned char seed[crypto_sign_SEEDBYTES] = {};
    unsigned char public_key[crypto_sign_PUBLICKEYBYTES];
    unsigned char secret_key[crypto_sign_SECRETKEYBYTES];
    crypto_sign_seed_keypair(public_key, secret_key, seed);
    const std::string key_id = "\x01\x02\x03\x04\x05\x06\x07\x08";
    unsigned char digest[crypto_generichash_BYTES_MAX];
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(PACKAGE.data()), PACKAGE.size(),
                       nullptr, 0);
    unsigned char signature[crypto_sign_BYTES];
    crypto_sign_detached(signature, nullptr, digest, sizeof digest, secret_key);
    const std::string trusted = "timestamp:1";
    const std::string global_message = bytes(signature, sizeof signature) + trusted;
    unsigned char global[crypto_sign_BYTES];
    crypto_sign_detached(global, nullptr, reinterpret_cast<const unsigned char*>(global_message.data()),
                         global_message.size(), secret_key);
    return FixedKey{
        "untrusted comment: minisign public key 0807060504030201\n" +
            base64("Ed" + key_id + bytes(public_key, sizeof public_key)) + "\n",
        "untrusted comment: signature\n" + base64("ED" + key_id + bytes(signature, sizeof signature)) +
            "\ntrusted comment: " + trusted + "\n" + base64(bytes(global, sizeof global)) + "\n"};
  }();
  return key;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 3) {
    case 0:
      if (auto offer = lv::updater::read_update_manifest(200, text, "0.1.0"); offer && *offer)
        (void)lv::updater::verify_minisign(PACKAGE, (*offer)->signature, base64(fixed_key().public_key_file));
      break;
    case 1:
      (void)lv::updater::verify_minisign(PACKAGE, base64(text), base64(fixed_key().public_key_file));
      break;
    default:
      (void)lv::updater::verify_minisign(PACKAGE, base64(fixed_key().signature_file), base64(text));
      (void)lv::updater::decode_base64(text);
      break;
  }
  return 0;
}
