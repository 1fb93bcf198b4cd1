/*
 * Generates an Ed25519 key pair and writes its public key and signatures in minisign's text form,
 * for tests that play the release side. A signature passes through three steps: sign_release words
 * the trusted comment, sign signs the package and then that signature together with the comment,
 * and base64 encodes the inner lines and finally the whole file.
 */
#pragma once
// A minisign key pair made for one test run, signing packages as the release tooling does.
#include <gtest/gtest.h>
#include <sodium.h>

#include <string>
#include <string_view>

namespace lv::updater {

inline std::string base64(std::string_view raw) {
  std::string out(sodium_base64_ENCODED_LEN(raw.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(raw.data()), raw.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  // The encoded length counts a closing NUL: 3 raw bytes give 5, cut here to 4.
  out.resize(out.size() - 1);
  return out;
}

struct SigningKey {
  unsigned char public_key[crypto_sign_PUBLICKEYBYTES];
  unsigned char secret_key[crypto_sign_SECRETKEYBYTES];
  // The same id goes into the public key and the signatures. It is equal for two SigningKey
  // objects, so a stranger's signature can't be told by its id.
  std::string key_id = "\x01\x02\x03\x04\x05\x06\x07\x08";

  SigningKey() {
    // sodium_init returns 1 when it has already run, so a second key in one process passes too.
    EXPECT_GE(sodium_init(), 0);
    crypto_sign_keypair(public_key, secret_key);
  }

  std::string public_key_setting() const {
    const std::string raw = "Ed" + key_id + std::string(reinterpret_cast<const char*>(public_key), sizeof public_key);
    return base64("untrusted comment: minisign public key 0807060504030201\n" + base64(raw) + "\n");
  }

  std::string sign(std::string_view package, bool prehashed = true, std::string trusted = "timestamp:1") const {
    // Declared outside the branch because message may point into it until the signing below.
    unsigned char digest[crypto_generichash_BYTES_MAX];
    std::string_view message = package;
    if (prehashed) {
      crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(package.data()), package.size(),
                         nullptr, 0);
      message = std::string_view(reinterpret_cast<const char*>(digest), sizeof digest);
    }
    unsigned char signature[crypto_sign_BYTES];
    crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                         secret_key);
    const std::string signature_text(reinterpret_cast<const char*>(signature), sizeof signature);
    // Signing the first signature plus the comment binds the two, so neither can be exchanged
    // alone.
    const std::string global_message = signature_text + trusted;
    unsigned char global[crypto_sign_BYTES];
    crypto_sign_detached(global, nullptr, reinterpret_cast<const unsigned char*>(global_message.data()),
                         global_message.size(), secret_key);
    const std::string file = "untrusted comment: signature\n" + base64((prehashed ? "ED" : "Ed") + key_id + signature_text) +
                             "\ntrusted comment: " + trusted + "\n" +
                             base64(std::string(reinterpret_cast<const char*>(global), sizeof global)) + "\n";
    return base64(file);
  }

  // A release's signature as the release script makes it: the trusted comment names the version and
  // the package's file name.
  std::string sign_release(std::string_view package, std::string_view version, std::string_view file) const {
    return sign(package, true, "timestamp:1\tfile:" + std::string(file) + "\tversion:" + std::string(version));
  }
};

}  // namespace lv::updater
