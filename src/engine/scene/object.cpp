/*
 * Ties subscriptions to an object's life: they end when it is marked destroyed, which its
 * destructor does at the latest.
 */
#include "engine/scene/object.h"

#include <utility>

namespace engine {

Object::~Object() {
  MarkDestroyed();
  *mLife = Life::Freed;
}

void Object::Own(const Subscription& subscription) {
  if (IsDestroyed()) return subscription.Dispose();
  std::erase_if(mOwned, [](const Subscription& owned) { return !owned.IsActive(); });
  mOwned.push_back(subscription);
}

void Object::MarkDestroyed() {
  *mLife = Life::Destroyed;
  // The list is emptied and the life set before anything is disposed, so a callback that calls Own
  // has its subscription disposed at once.
  for (const Subscription& owned : std::exchange(mOwned, {})) owned.Dispose();
}

Subscription EndWith(const Owner& owner, Subscription subscription) {
  if (owner) {
    owner->Own(subscription);
  } else {
    subscription.Dispose();
  }
  return subscription;
}

}  // namespace engine
