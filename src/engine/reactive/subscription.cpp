/*
 * Keeps one count of open subscriptions: each state adds one when made and takes one away once, on
 * disposal or, if never disposed, on destruction.
 */
#include "engine/reactive/subscription.h"

#include <utility>

namespace engine {
namespace {

int activeCount = 0;

}  // namespace

Subscription::State::State(Action onEnd) : onEnd(std::move(onEnd)) { ++activeCount; }

Subscription::State::~State() {
  if (isActive) --activeCount;
}

Subscription Subscription::Open(Action onEnd) {
  Subscription subscription;
  subscription.mState = std::make_shared<State>(std::move(onEnd));
  return subscription;
}

void Subscription::Dispose() const {
  if (!IsActive()) return;
  // Cleared first, so an onEnd that disposes again returns at once.
  mState->isActive = false;
  --activeCount;
  if (const Action onEnd = std::exchange(mState->onEnd, nullptr)) onEnd();
}

int Subscription::ActiveCount() { return activeCount; }

}  // namespace engine
