#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/launch.h"
#include "platform/desktop/desktop_facts.h"

namespace kelvadra {

// What the command line asks for.
struct Options {
  platform::DesktopSettings device;
  LaunchSettings launch;
  bool help = false;
  bool version = false;
};

// What is wrong with a command line, in one line.
class OptionError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// The arguments come without the program's name. A value follows its option or an equals sign.
// Throws OptionError.
Options ParseOptions(std::span<const std::string_view> arguments);

std::string Usage();

}  // namespace kelvadra
