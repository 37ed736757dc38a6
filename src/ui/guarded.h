#pragma once

#include <exception>

#include "foundation/log_manager.h"

namespace Orvantel::UI {

// Runs a window's own code. What it throws is logged after the given words and goes no further, so
// that the manager's books stay in order.
void Guarded(const auto& step, const auto&... words) {
  try {
    step();
  } catch (const std::exception& error) {
    LogManager::LogError(words..., error.what());
  }
}

}  // namespace Orvantel::UI
