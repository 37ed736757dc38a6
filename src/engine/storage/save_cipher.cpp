/*
 * Seals text under a password and opens it again. Seal lays out salt, nonce, text and room for the
 * tag in one string, and Transform derives the key from password and salt, then works on that
 * string in place for both directions.
 */
#include "engine/storage/save_cipher.h"

#include <array>
#include <memory>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace engine {
namespace {

// These sizes and the round count shape the stored form: changing one makes existing sealed data
// fail to open.
constexpr int SALT_SIZE = 16;
constexpr int NONCE_SIZE = 12;
constexpr int HEADER_SIZE = SALT_SIZE + NONCE_SIZE;
constexpr int TAG_SIZE = 16;

// The password is installed with the game, so more rounds would slow the launch and stop nobody.
constexpr int KEY_ROUNDS = 1000;

// The values are those that EVP_CipherInit_ex takes: 0 decrypts, 1 encrypts.
enum CipherWay { DECRYPT, ENCRYPT };

using Byte = unsigned char;

Byte* Bytes(std::string& text) { return reinterpret_cast<Byte*>(text.data()); }

// Changes the middle of a sealed form in place, and writes or checks the tag at its end.
bool Transform(std::string& sealed, std::string_view password, CipherWay direction) {
  const int size = static_cast<int>(sealed.size()) - HEADER_SIZE - TAG_SIZE;
  // An empty text seals to 44 bytes, so anything shorter cannot be a sealed form.
  if (size < 0) return false;
  const Byte* salt = Bytes(sealed);
  const Byte* nonce = salt + SALT_SIZE;
  Byte* text = Bytes(sealed) + HEADER_SIZE;
  Byte* tag = text + size;

  std::array<Byte, 32> key{};
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> owner(EVP_CIPHER_CTX_new(),
                                                                         EVP_CIPHER_CTX_free);
  EVP_CIPHER_CTX* cipher = owner.get();
  const auto passTag = [&](int way) { return EVP_CIPHER_CTX_ctrl(cipher, way, TAG_SIZE, tag) > 0; };
  int written = 0;
  // The first failing step ends the chain. Decrypting needs the tag set before the final call,
  // which checks it; encrypting can fetch it only afterwards.
  return cipher &&
         PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt, SALT_SIZE,
                           KEY_ROUNDS, EVP_sha256(), key.size(), key.data()) &&
         EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, key.data(), nonce, direction) &&
         EVP_CipherUpdate(cipher, text, &written, text, size) &&
         (direction == ENCRYPT || passTag(EVP_CTRL_GCM_SET_TAG)) &&
         EVP_CipherFinal_ex(cipher, text + written, &written) > 0 &&
         (direction == DECRYPT || passTag(EVP_CTRL_GCM_GET_TAG));
}

}  // namespace

std::optional<std::string> Seal(std::string_view text, std::string_view password) {
  std::string sealed(HEADER_SIZE, '\0');
  sealed.append(text).append(TAG_SIZE, '\0');
  // One call fills both salt and nonce, anew for each seal, since GCM must not repeat a nonce
  // under the same key.
  if (RAND_bytes(Bytes(sealed), HEADER_SIZE) != 1) return std::nullopt;
  if (!Transform(sealed, password, ENCRYPT)) return std::nullopt;
  return sealed;
}

std::optional<std::string> Unseal(std::string_view sealed, std::string_view password) {
  std::string bytes(sealed);
  // The text is decrypted before its tag is checked, so on failure the copy is dropped unseen.
  if (!Transform(bytes, password, DECRYPT)) return std::nullopt;
  return bytes.substr(HEADER_SIZE, bytes.size() - HEADER_SIZE - TAG_SIZE);
}

}  // namespace engine
