#pragma once

#include <thread>

#include "engine/core/basics.h"

namespace platform {

// Calls an action, on a thread of its own, for each SIGINT and SIGTERM. SDL's own handler only sets
// a flag, which a loop that is just falling asleep would not see.
class QuitSignals {
 public:
  explicit QuitSignals(engine::Action onSignal);
  ~QuitSignals();

 private:
  std::jthread mThread;
};

}  // namespace platform
