/*
 * Checks that every text has content in each language and the same markers as the English one.
 * Markers are compared as multisets, so a translation may reorder them but not drop or repeat one.
 */
#include <set>

#include "config/languages.h"
#include "tables/table_checks.h"

namespace kelvadra {
namespace {

using Row = Tab_I18n;

// Every run of small letters between two per cent signs, such as %n%.
std::multiset<std::string_view> MarkersOf(std::string_view text) {
  std::multiset<std::string_view> markers;
  for (std::size_t open = text.find('%'); open != text.npos; open = text.find('%', open + 1)) {
    const std::size_t close = text.find_first_not_of("abcdefghijklmnopqrstuvwxyz", open + 1);
    // A lone per cent sign is passed over: in '100% of %n%' the first is followed by a space, and
    // the search resumes behind it.
    if (close == text.npos || close == open + 1 || text[close] != '%') continue;
    markers.insert(text.substr(open, close + 1 - open));
    // Keeps a closing sign from opening another marker, so '%a%b%' yields %a% and not %b% as well.
    open = close;
  }
  return markers;
}

}  // namespace

void CheckTexts(TableSource& source) {
  for (const Row& row : source.Tables().GetI18n()) {
    for (const Language& language : LANGUAGES) {
      const std::string_view column = language.column;
      const std::string& text = row.*Row::FieldOf(column);
      // A text of nothing but spaces and line breaks counts as missing, and its markers are then
      // not compared.
      if (text.find_first_not_of(" \n") == text.npos) {
        source.Refuse(row, "{} has no text in {}", row.Id, column);
      } else if (MarkersOf(text) != MarkersOf(row.En)) {
        source.Refuse(row, "{} has [{}] in En but [{}] in {}", row.Id,
                      fmt::join(MarkersOf(row.En), " "), fmt::join(MarkersOf(text), " "), column);
      }
    }
  }
}

}  // namespace kelvadra
