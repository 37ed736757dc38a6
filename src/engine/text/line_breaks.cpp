#include "engine/text/line_breaks.h"

#include <string_view>

namespace engine {
namespace {

constexpr std::u32string_view NEVER_FIRST =
    U"!%),.:;?]}»’”…‥、。，．・：；！？％）］｝」』】〕〉》〜～ー々ゝゞヽヾ"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view NEVER_LAST = U"([{«‘“（［｛「『【〔〈《";

bool IsAmong(std::u32string_view set, char32_t character) {
  return set.find(character) != set.npos;
}

// Japanese punctuation and kana, the ideographs, and the full-width forms.
bool IsJapanese(char32_t character) {
  return (character >= 0x3000 && character <= 0x30FF) ||
         (character >= 0x3400 && character <= 0x9FFF) ||
         (character >= 0xFF00 && character <= 0xFF9F);
}

bool IsDigit(char32_t character) { return character >= '0' && character <= '9'; }

bool IsHiragana(char32_t character) { return character >= U'ぁ' && character <= U'ゟ'; }

// A phrase ends in punctuation, or in the hiragana of its particle or inflection. The polite
// prefixes belong to what follows.
bool EndsPhrase(char32_t before, char32_t after) {
  return IsAmong(U"、。・：！？", before) || IsAmong(NEVER_LAST, after) ||
         (IsHiragana(before) && !IsHiragana(after) && !IsAmong(U"おご", before));
}

}  // namespace

bool IsBreakingSpace(char32_t character) { return IsAmong(U" \t\r\u200B\u3000", character); }

Break BreakBetween(char32_t before, char32_t after) {
  if (IsBreakingSpace(after) || IsAmong(NEVER_FIRST, after) || IsAmong(NEVER_LAST, before)) {
    return Break::Prohibited;
  }
  if (IsBreakingSpace(before) || (before == '-' && !IsDigit(after))) return Break::Clean;

  // A number stays with the word that it counts.
  if (!IsJapanese(before) && (!IsJapanese(after) || IsDigit(before))) return Break::Prohibited;
  return EndsPhrase(before, after) ? Break::Clean : Break::WithinPhrase;
}

}  // namespace engine
