/*
 * Checks which control IDs may stand together in a triple, and reads lists of combination ids from
 * text.
 */
#include "puzzle/generator/control_ids.h"

#include "engine/core/strings.h"

namespace Game::Scripts::Game::Core {

bool IsValidTriple(int first, int second, int third) {
  if (first == ControlId::MAKE_ROOM) return second == first && third == first;
  if (first == ControlId::CLEARING_PAIR) return second == first && ControlId::IsPlain(third);

  const bool judgedNow = ControlId::IsPlain(third) && !ControlId::IsLookAhead(third);
  const bool followsAnything = judgedNow || third == ControlId::FITS_AFTER_FIRST;
  // A best fit in second place needs one in first place too. So 304,304,304 and 304,304,104 pass,
  // while 304,304,204 fails because a look-ahead ID may not follow.
  if (second == ControlId::BEST_FIT) return first == second && (followsAnything || third == second);

  const bool opens =
      first == ControlId::BEST_FIT || (ControlId::IsPlain(first) && !ControlId::IsLookAhead(first));
  return opens && ControlId::IsPlain(second) && (followsAnything || ControlId::IsPlain(third));
}

std::optional<std::vector<int>> ParseCombinationString(std::string_view text) {
  std::vector<int> ids;
  while (true) {
    const std::size_t comma = text.find(',');
    // One field that is not a number rejects the whole text, while spaces around a number are
    // allowed.
    const std::optional<int> id = ParseNumber<int>(Trimmed(text.substr(0, comma), " "));
    if (!id) return std::nullopt;
    ids.push_back(*id);
    if (comma == std::string_view::npos) return ids;
    text.remove_prefix(comma + 1);
  }
}

}  // namespace Game::Scripts::Game::Core
