/*
 * Takes the arguments two at a time and writes each number through the pointer under its name, so
 * a repeated option keeps its last value.
 */
#include "bot/options.h"

#include "engine/core/strings.h"

namespace kelvadra {

bool ParseOptions(std::span<char*> arguments, const std::map<std::string_view, int*>& options) {
  for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
    const auto option = options.find(arguments[0]);
    if (option == options.end()) return false;
    *option->second = engine::ParseNumber<int>(arguments[1]).value_or(0);
    if (*option->second < 1) return false;
  }
  // A name left without a value fails here.
  return arguments.empty();
}

}  // namespace kelvadra
