#pragma once

#include <memory>

#include "engine/core/basics.h"

namespace engine {

// Ends something that would otherwise go on: a handler of a stream, a timer, a routine. Copies
// share the one thing, and dropping them all does not end it.
class Subscription {
 public:
  // One that has ended.
  Subscription() = default;

  static Subscription Open(Action onEnd = {});

  bool IsActive() const { return mState && mState->isActive; }
  void Dispose() const;

  // How many have not ended, for finding leaks.
  static int ActiveCount();

 private:
  struct State {
    explicit State(Action onEnd);
    ~State();

    bool isActive = true;
    Action onEnd;
  };

  std::shared_ptr<State> mState;
};

}  // namespace engine
