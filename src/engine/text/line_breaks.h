#pragma once

namespace engine {

// A space at which a line may end, and which then takes no room.
bool IsBreakingSpace(char32_t character);

// How good a place is for the end of a line, from the best to the worst.
enum class Break { Clean, WithinPhrase, Prohibited };

// Latin and Korean text breaks between words. Japanese may break anywhere but before closing marks
// and small kana and after opening marks, and reads best when broken between phrases.
Break BreakBetween(char32_t before, char32_t after);

}  // namespace engine
