#include "foundation/rc4.h"

#include <array>
#include <numeric>
#include <stdexcept>

#include <openssl/evp.h>

namespace Orvantel::Tools::RC4 {
namespace {

using State = std::array<std::uint8_t, 256>;

State Schedule(std::span<const std::uint8_t> key) {
  if (key.empty()) throw std::invalid_argument("RC4 needs a key");
  State state;
  std::iota(state.begin(), state.end(), 0);
  std::uint8_t j = 0;
  for (std::size_t i = 0; i < state.size(); ++i) {
    j += state[i] + key[i % key.size()];
    std::swap(state[i], state[j]);
  }
  return state;
}

Bytes BytesOf(std::u16string_view text) {
  Bytes bytes;
  for (const char16_t unit : text) {
    bytes.push_back(unit & 0xFF);
    bytes.push_back(unit >> 8);
  }
  return bytes;
}

std::string ToBase64(const Bytes& bytes) {
  Bytes text(bytes.size() / 3 * 4 + 5);
  const int length = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
  return {text.begin(), text.begin() + length};
}

std::optional<Bytes> FromBase64(std::string_view base64) {
  const Bytes text(base64.begin(), base64.end());
  Bytes bytes(text.size() + 1);
  const int length = EVP_DecodeBlock(bytes.data(), text.data(), static_cast<int>(text.size()));
  const int padding = base64.ends_with("==") + base64.ends_with('=');
  if (length < padding) return std::nullopt;
  bytes.resize(length - padding);
  return bytes;
}

}  // namespace

Bytes Encrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data) {
  State state = Schedule(key);
  Bytes result(data.begin(), data.end());
  std::uint8_t i = 0, j = 0;
  for (std::uint8_t& byte : result) {
    j += state[++i];
    std::swap(state[i], state[j]);
    byte ^= state[(state[i] + state[j]) % state.size()];
  }
  return result;
}

std::string Encrypt(std::u16string_view key, std::u16string_view text) {
  return ToBase64(Encrypt(BytesOf(key), BytesOf(text)));
}

std::optional<std::u16string> Decrypt(std::u16string_view key, std::string_view base64) {
  const std::optional<Bytes> encrypted = FromBase64(base64);
  if (!encrypted || encrypted->size() % 2 != 0) return std::nullopt;
  const Bytes bytes = Decrypt(BytesOf(key), *encrypted);
  std::u16string text;
  for (std::size_t at = 0; at < bytes.size(); at += 2)
    text.push_back(bytes[at] | bytes[at + 1] << 8);
  return text;
}

}  // namespace Orvantel::Tools::RC4
