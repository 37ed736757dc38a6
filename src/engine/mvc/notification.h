#pragma once

#include <any>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace engine {

// A named message. It borrows its name and its body from the sender, so sending never allocates and
// a handler copies what it wants to keep.
class Notification {
 public:
  explicit Notification(std::string_view name) : mName(name) {}

  template <class T>
  Notification(std::string_view name, const T& body) : mName(name), mBody(&body) {}

  std::string_view Name() const { return mName; }

  // Null when there is no body or it has another type.
  template <class T>
  const T* BodyIf() const {
    const auto* body = std::any_cast<const T*>(&mBody);
    return body ? *body : nullptr;
  }

  // A text of any kind arrives as a std::string_view, and a lambda as an Action.
  template <class T>
  const T& Body() const {
    const T* body = BodyIf<T>();
    if (!body) Panic("the body of " + std::string(mName) + " is not of the expected type");
    return *body;
  }

 private:
  std::string_view mName;
  std::any mBody;
};

}  // namespace engine
