/*
 * Splits a text into characters and a parallel list of markup, reading colour and link tags on the
 * way. Parse tries a tag at each position and otherwise takes one character, which gets the
 * innermost open colour and the open link. Colours nest on a stack, while a new link simply
 * replaces the open one.
 */
#include "engine/text/rich_text.h"

#include <charconv>

#include "engine/text/utf8.h"

namespace engine {
namespace {

std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view opening) {
  if (!tag.starts_with(opening)) return std::nullopt;
  const std::string_view value = tag.substr(opening.size());
  const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
  return isQuoted ? value.substr(1, value.size() - 2) : value;
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Stopping short of the end means that a character was no hex digit.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // #FF000080 splits into FF0000 and an alpha of 128 / 255.
  return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, (bits & 0xFF) / 255.0f);
}

void RichText::Parse(std::string_view source, bool readsTags) {
  characters.clear();
  markup.clear();
  links.clear();
  mOpenColors.clear();
  mOpenLink = -1;
  while (!source.empty()) {
    if (readsTags && TakeTag(source)) continue;
    characters += TakeCharacter(source);
    markup.push_back({.link = mOpenLink});
    if (!mOpenColors.empty()) markup.back().color = mOpenColors.back();
  }
}

bool RichText::TakeTag(std::string_view& source) {
  if (!source.starts_with('<')) return false;
  const std::size_t end = source.find('>');
  // On failure the source is untouched, so Parse takes just the '<' and may still find a tag right
  // after it.
  if (end == source.npos || !ApplyTag(source.substr(1, end - 1))) return false;
  source.remove_prefix(end + 1);
  return true;
}

bool RichText::ApplyTag(std::string_view tag) {
  // A colour that cannot be read falls through to the last branch and stays visible.
  if (const auto color = ParseColor(ValueOf(tag, "color=").value_or(""))) {
    mOpenColors.push_back(*color);
  } else if (const auto link = ValueOf(tag, "link=")) {
    mOpenLink = static_cast<int>(links.size());
    links.emplace_back(*link);
  } else if (tag == "/color") {
    if (!mOpenColors.empty()) mOpenColors.pop_back();
  } else if (tag == "/link") {
    mOpenLink = -1;
  } else {
    return false;
  }
  return true;
}

}  // namespace engine
