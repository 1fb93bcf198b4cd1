/*
 * Checks a package against a minisign signature and returns the signature's trusted comment. The
 * key and signature settings are each base64 of a whole text file, whose second line is base64
 * again, so both are decoded twice. The package signature is verified first, then a second
 * signature that ties the comment to it; the comment is returned only when both hold.
 */
#include "updater/minisign.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <vector>

namespace lv::updater {
namespace {

constexpr size_t KEY_ID_BYTES = 8;

// The lines are views into `text`, which must outlive them. "a\r\nb\n" gives "a" and "b": a final
// newline adds no empty line.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

struct PublicKey {
  std::array<unsigned char, KEY_ID_BYTES> key_id;
  std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> key;
};

Result<PublicKey> read_public_key(std::string_view setting) {
  auto file = decode_base64(setting);
  if (!file) return fail("invalid update public key");
  const auto lines = lines_of(*file);
  if (lines.size() < 2) return fail("invalid update public key");
  auto raw = decode_base64(lines[1]);
  // The decoded line is 42 bytes: 2 of algorithm, 8 of key id, 32 of key. The exact size check
  // makes the fixed offsets below valid.
  if (!raw || raw->size() != 2 + KEY_ID_BYTES + crypto_sign_PUBLICKEYBYTES || raw->compare(0, 2, "Ed") != 0)
    return fail("invalid update public key");
  PublicKey key;
  std::copy_n(raw->begin() + 2, KEY_ID_BYTES, key.key_id.begin());
  std::copy_n(raw->begin() + 2 + KEY_ID_BYTES, crypto_sign_PUBLICKEYBYTES, key.key.begin());
  return key;
}

const unsigned char* bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

}  // namespace

Result<std::string> decode_base64(std::string_view text) {
  // Room for the largest result: 8 characters give 9 bytes for at most 6 decoded. The extra 3
  // cover what the division drops.
  std::string out(text.size() / 4 * 3 + 3, '\0');
  size_t length = 0;
  // Line breaks and spaces are skipped. With no end pointer given, leftover characters fail the
  // call instead of being ignored.
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(), text.size(), "\r\n ",
                        &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0)
    return fail("invalid base64");
  out.resize(length);
  return out;
}

Result<std::string> verify_minisign(std::string_view package, std::string_view signature_setting,
                       std::string_view public_key_setting) {
  // sodium_init returns 1 when already initialised, so only a negative result is a failure.
  if (sodium_init() < 0) return fail("signature check unavailable");
  auto key = read_public_key(public_key_setting);
  if (!key) return std::move(key).take_error();

  auto file = decode_base64(signature_setting);
  if (!file) return fail("invalid update signature");
  const auto lines = lines_of(*file);
  if (lines.size() < 4) return fail("invalid update signature");
  auto raw = decode_base64(lines[1]);
  // 74 bytes: 2 of algorithm, 8 of key id, 64 of signature.
  if (!raw || raw->size() != 2 + KEY_ID_BYTES + crypto_sign_BYTES) return fail("invalid update signature");
  const std::string_view algorithm(raw->data(), 2);
  if (algorithm != "Ed" && algorithm != "ED") return fail("invalid update signature");
  if (!std::equal(key->key_id.begin(), key->key_id.end(), bytes(*raw) + 2))
    return fail("the update was signed with another key");
  // Points into `raw`, which must stay alive and unchanged until the comment check below.
  const unsigned char* signature = bytes(*raw) + 2 + KEY_ID_BYTES;

  int verified;
  // "ED" signs the 64-byte BLAKE2b hash of the package, "Ed" the package bytes themselves.
  if (algorithm == "ED") {
    std::array<unsigned char, crypto_generichash_BYTES_MAX> digest;
    crypto_generichash(digest.data(), digest.size(), bytes(package), package.size(), nullptr, 0);
    verified = crypto_sign_verify_detached(signature, digest.data(), digest.size(), key->key.data());
  } else {
    verified = crypto_sign_verify_detached(signature, bytes(package), package.size(), key->key.data());
  }
  if (verified != 0) return fail("the update's signature does not verify");

  constexpr std::string_view trusted_prefix = "trusted comment: ";
  if (lines[2].substr(0, trusted_prefix.size()) != trusted_prefix) return fail("invalid update signature");
  const std::string_view trusted_comment = lines[2].substr(trusted_prefix.size());
  auto global = decode_base64(lines[3]);
  if (!global || global->size() != crypto_sign_BYTES) return fail("invalid update signature");
  // The second signature covers the 64 signature bytes followed by the comment without its prefix,
  // so a comment taken from another signature fails.
  std::string signed_text(reinterpret_cast<const char*>(signature), crypto_sign_BYTES);
  signed_text += trusted_comment;
  if (crypto_sign_verify_detached(bytes(*global), bytes(signed_text), signed_text.size(), key->key.data()) != 0)
    return fail("the update's trusted comment does not verify");
  // Copied because the view points into `file`, which ends with this function.
  return std::string(trusted_comment);
}

}  // namespace lv::updater
