#include "bot/options.h"

#include <charconv>

namespace kelvadra {

bool ParseOptions(std::span<char*> arguments, const std::map<std::string_view, int*>& options) {
  for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
    const auto option = options.find(arguments[0]);
    if (option == options.end()) return false;
    const std::string_view text = arguments[1];
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), *option->second);
    if (error != std::errc{} || stop != text.end() || *option->second < 1) return false;
  }
  return arguments.empty();
}

}  // namespace kelvadra
