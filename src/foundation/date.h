#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "foundation/namespaces.h"

namespace Orvantel::TimeTool {

// A day of the calendar. Months and days count from 1.
struct Date {
  int Year = 0;
  int Month = 0;
  int Day = 0;

  // Without leading zeros. Medals are stored with this text and compared by it.
  std::string ToString() const;

  bool Equals(const Date& other) const { return *this == other; }
  std::int32_t GetHashCode() const;

  auto operator<=>(const Date&) const = default;
};

}  // namespace Orvantel::TimeTool
