#pragma once

namespace engine {

// A space at which a line may end, and which then takes no room.
bool IsBreakingSpace(char32_t character);

// Whether a line may end between two characters. Latin and Korean text breaks between words.
// Japanese breaks anywhere, except before closing marks and small kana and after opening marks.
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace engine
