#pragma once

#include <stdexcept>
#include <string>

#include "engine/host/refusal.h"

namespace platform {

// Why the device cannot run the program; what() is the line for the standard error stream.
class DeviceError : public std::runtime_error {
 public:
  explicit DeviceError(const std::string& reason)
      : DeviceError(engine::Refusal{.detail = reason}) {}
  explicit DeviceError(engine::Refusal refusal)
      : runtime_error(refusal.Line()), mRefusal(std::move(refusal)) {}

  const engine::Refusal& Refusal() const { return mRefusal; }

 private:
  engine::Refusal mRefusal;
};

}  // namespace platform
