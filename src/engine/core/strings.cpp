/*
 * Trims and replaces text by searching for positions, with npos covering the case of no match.
 */
#include "engine/core/strings.h"

#include <algorithm>

namespace engine {

std::string_view Trimmed(std::string_view text, std::string_view characters) {
  text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
  // With nothing left, npos + 1 wraps to 0 and the result is empty.
  return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::string Replaced(std::string_view text, std::string_view part, std::string_view by) {
  std::string result(text);
  if (part.empty()) return result;
  // Resumes after the inserted text, so replacing "a" with "aa" still ends.
  for (auto at = result.find(part); at != result.npos; at = result.find(part, at + by.size())) {
    result.replace(at, part.size(), by);
  }
  return result;
}

}  // namespace engine
