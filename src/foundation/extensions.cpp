#include "foundation/extensions.h"

#include <charconv>

namespace Orvantel {

std::optional<int> OrvantelAPIExtension::ParseInt(std::string_view text) {
  constexpr std::string_view SPACES = " \t\r\n";
  const std::size_t first = text.find_first_not_of(SPACES);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(SPACES) + 1 - first);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

std::string OrvantelAPIExtension::Replaced(std::string_view text, std::string_view part,
                                           std::string_view by) {
  std::string result(text);
  if (part.empty()) return result;
  for (auto at = result.find(part); at != std::string::npos;
       at = result.find(part, at + by.size())) {
    result.replace(at, part.size(), by);
  }
  return result;
}

bool OrvantelAPIExtension::Do(bool condition, const Action& action) {
  if (condition && action) action();
  return condition;
}

}  // namespace Orvantel
