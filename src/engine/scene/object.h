#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/reactive/subscription.h"

namespace engine {

enum class Life { Alive, Destroyed, Freed };

// Something with a lifetime that handles can watch and that tweens, routines and subscriptions can
// be bound to: a node, a component, or a plain object that derives from this.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  bool IsDestroyed() const { return *mLife != Life::Alive; }

  // Ends the subscription when this object is destroyed; at once when it already is.
  void Own(const Subscription& subscription);

 protected:
  void MarkDestroyed();

 private:
  template <class>
  friend class Handle;

  std::shared_ptr<Life> mLife = std::make_shared<Life>(Life::Alive);
  std::vector<Subscription> mOwned;
};

// A weak reference that reads as null once its object is destroyed. The object's memory lasts to
// the end of that frame, so code that is under way may still reach it through `->` and `*`.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}

  template <std::derived_from<T> U>
  Handle(U* object)
      : mObject(object), mLife(object ? static_cast<const Object*>(object)->mLife : nullptr) {}

  template <std::derived_from<T> U>
  Handle(U& object) : Handle(&object) {}

  template <std::derived_from<T> U>
  Handle(const Handle<U>& other) : mObject(other.mObject), mLife(other.mLife) {}

  T* Get() const { return mLife && *mLife == Life::Alive ? mObject : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  T& operator*() const {
    if (!mLife || *mLife == Life::Freed) Panic("a null handle was followed");
    return *mObject;
  }
  T* operator->() const { return &**this; }

  bool operator==(const Handle& other) const { return Get() == other.Get(); }

 private:
  template <class>
  friend class Handle;

  T* mObject = nullptr;
  std::shared_ptr<const Life> mLife;
};

// As a parameter it takes `this`, a reference or a handle alike.
using Owner = Handle<Object>;

// Ends the subscription with the owner, and passes it on.
Subscription EndWith(const Owner& owner, Subscription subscription);

}  // namespace engine
