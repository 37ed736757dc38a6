#pragma once

#include <stdexcept>

namespace platform {

// Why the device cannot run the program, in one line for the player.
class DeviceError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

}  // namespace platform
