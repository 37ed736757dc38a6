#pragma once

#include <concepts>
#include <optional>
#include <ranges>
#include <string_view>

#include "engine/core/basics.h"
#include "foundation/namespaces.h"

// Small helpers for values and collections.
namespace Orvantel {
inline namespace OrvantelAPIExtension {

// The action takes an element, or an index and an element.
template <std::ranges::range Range, class Visit>
Range& ForEach(Range& range, Visit action) {
  [[maybe_unused]] int index = 0;
  for (auto&& element : range) {
    if constexpr (std::invocable<Visit, decltype(element)>) {
      action(element);
    } else {
      action(index++, element);
    }
  }
  return range;
}

// Unlike a handle, a pointer to a destroyed object is not null.
constexpr bool IsNull(const void* object) { return object == nullptr; }
constexpr bool IsNotNull(const void* object) { return object != nullptr; }

// Spaces around the number and a plus sign are allowed.
std::optional<int> ParseInt(std::string_view text);
inline int ToInt(std::string_view text, int defaulValue = 0) {
  return ParseInt(text).value_or(defaulValue);
}

// Returns the condition.
bool Do(bool condition, const Action& action);

constexpr double D2R(double degrees) { return degrees * 0.017453292519943295; }
constexpr double R2D(double radians) { return radians * 57.29577951308232; }

}  // namespace OrvantelAPIExtension
}  // namespace Orvantel
