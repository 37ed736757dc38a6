/*
 * Decodes UTF-8 one character at a time, consuming at least one byte.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace engine {

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return REPLACEMENT_CHARACTER;

  // For C3 A9 the mask is 1F, leaving 3, and the next byte makes it E9.
  char32_t character = lead & 0x7F >> length;
  for (int index = 1; index < length; ++index) {
    // The offending byte stays for the next call.
    if (text.empty() || !IsContinuationByte(text.front())) return REPLACEMENT_CHARACTER;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character;
}

}  // namespace engine
