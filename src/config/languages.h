#pragma once

#include <string_view>

// The languages of the game. The text table has a column for each, the cooker holds each to its
// font, the checks refuse a text that one lacks, the screens are drawn in each, and a refusal is
// told in each. English comes first: it is the language of every device that is in none of them.
// docs/content.md says how to add one.
namespace Vostrel::Scripts {

struct Language {
  std::string_view code;    // Two letters as in ISO 639-1, as a device tells its language.
  std::string_view column;  // Of the text table.
  std::string_view font;    // The font asset that draws it, as content/fonts/fonts.json names it.
};

inline constexpr Language LANGUAGES[] = {
    {"en", "En", "font_en"}, {"de", "De", "font_en"}, {"fr", "Fr", "font_en"},
    {"es", "Es", "font_en"}, {"pt", "Pt", "font_en"}, {"it", "It", "font_en"},
    {"ja", "Ja", "font_ja"}, {"ko", "Ko", "font_ko"},
};

}  // namespace Vostrel::Scripts
