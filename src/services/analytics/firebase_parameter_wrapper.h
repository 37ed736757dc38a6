#pragma once

#include <concepts>
#include <string_view>

#include "services/outside/event_parameter.h"

namespace Orvantel {

// One analytics parameter. Integers and booleans go as 64-bit integers, and a float as a double.
class FirebaseParameterWrapper {
 public:
  FirebaseParameterWrapper(std::string_view key, std::string_view value)
      : mParameter{std::string(key), std::string(value)} {}
  FirebaseParameterWrapper(std::string_view key, std::integral auto value)
      : mParameter{std::string(key), static_cast<std::int64_t>(value)} {}
  FirebaseParameterWrapper(std::string_view key, std::floating_point auto value)
      : mParameter{std::string(key), static_cast<double>(value)} {}

  const EventParameter& Parameter() const { return mParameter; }

 private:
  EventParameter mParameter;
};

using FirebaseParameters = std::vector<FirebaseParameterWrapper>;

}  // namespace Orvantel
