#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

// What the tags round a character say of it.
struct Markup {
  std::optional<Color> color;
  int link = -1;  // An index into RichText::links.
};

// A text taken apart into its characters and their markup.
struct RichText {
  // Whatever is not a well-formed tag stays in the text, so that a slip can be seen.
  void Parse(std::string_view source, bool readsTags);

  std::u32string characters;
  std::vector<Markup> markup;  // One for each character.
  std::vector<std::string> links;

 private:
  bool TakeTag(std::string_view& source);
  bool ApplyTag(std::string_view tag);

  std::vector<Color> mOpenColors;
  int mOpenLink = -1;
};

// Reads #RRGGBB or #RRGGBBAA.
std::optional<Color> ParseColor(std::string_view text);

}  // namespace engine
