/*
 * Gives a date its text, such as 2024-3-5, and its hash.
 */
#include "foundation/date.h"

#include <fmt/core.h>

namespace Orvantel::TimeTool {

std::string Date::ToString() const { return fmt::format("{0}-{1}-{2}", Year, Month, Day); }

std::int32_t Date::GetHashCode() const {
  // Being unsigned, it makes the products wrap where signed ones would overflow.
  constexpr std::uint32_t FACTOR = 397;
  return static_cast<std::int32_t>((((Year * FACTOR) ^ Month) * FACTOR) ^ Day);
}

}  // namespace Orvantel::TimeTool
