/*
 * Reads whole numbers from loosely written text and runs actions on a condition.
 */
#include "foundation/extensions.h"

#include "engine/core/strings.h"

namespace Orvantel {

std::optional<int> OrvantelAPIExtension::ParseInt(std::string_view text) {
  text = Trimmed(text, " \t\r\n");
  // "+-5" keeps its plus sign, since without it the text would read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return ParseNumber<int>(text);
}

bool OrvantelAPIExtension::Do(bool condition, const Action& action) {
  if (condition && action) action();
  return condition;
}

}  // namespace Orvantel
