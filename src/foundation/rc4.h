#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The standard RC4 stream cipher. It is broken as a cipher, so it protects nothing in the game.
// An empty key throws std::invalid_argument.
namespace Orvantel::Tools::RC4 {

using Bytes = std::vector<std::uint8_t>;

Bytes Encrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data);
inline Bytes Decrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data) {
  return Encrypt(key, data);
}

// Texts count as their little-endian bytes, and what is encrypted is written in Base64. Decrypt
// gives nothing for anything that Encrypt cannot have written.
std::string Encrypt(std::u16string_view key, std::u16string_view text);
std::optional<std::u16string> Decrypt(std::u16string_view key, std::string_view base64);

}  // namespace Orvantel::Tools::RC4
