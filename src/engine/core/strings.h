#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Without any of the given characters at either end.
std::string_view Trimmed(std::string_view text, std::string_view characters);

// With every occurrence of `part` replaced. An empty part occurs nowhere.
std::string Replaced(std::string_view text, std::string_view part, std::string_view by);

// Nothing unless the whole text is one number that fits a T, without spaces or a plus sign.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace engine
