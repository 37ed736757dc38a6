#pragma once

#include <map>
#include <span>
#include <string_view>

namespace kelvadra {

// Reads pairs such as "--seed 7" into the numbers of those names. False for another name, or for
// anything but a number above 0.
bool ParseOptions(std::span<char*> arguments, const std::map<std::string_view, int*>& options);

}  // namespace kelvadra
