#pragma once

#include <string_view>

namespace engine {

inline constexpr char32_t REPLACEMENT_CHARACTER = U'\uFFFD';

constexpr bool IsContinuationByte(char byte) { return (byte & 0xC0) == 0x80; }

// Removes the first character from a text that is not empty. Bytes that make no character give the
// replacement character.
char32_t TakeCharacter(std::string_view& text);

}  // namespace engine
