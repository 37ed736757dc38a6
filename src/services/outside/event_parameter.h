#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "foundation/namespaces.h"

namespace Orvantel {

// A named value of an event, in one of the kinds that the analytics services take.
struct EventParameter {
  std::string key;
  std::variant<std::string, std::int64_t, double> value;

  bool operator==(const EventParameter&) const = default;
};

using EventParameters = std::vector<EventParameter>;

}  // namespace Orvantel
