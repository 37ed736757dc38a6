#pragma once

#include "engine/core/log.h"

namespace engine {

// Base of the engine's parts, of which one each exists while an Engine does.
template <class T>
class EnginePart {
 public:
  EnginePart(const EnginePart&) = delete;
  EnginePart& operator=(const EnginePart&) = delete;

  static T& Current() {
    if (!mCurrent) Panic("the engine is not running");
    return static_cast<T&>(*mCurrent);
  }
  static bool Exists() { return mCurrent != nullptr; }

 protected:
  EnginePart() { mCurrent = this; }
  ~EnginePart() { mCurrent = nullptr; }

 private:
  static inline EnginePart* mCurrent = nullptr;
};

}  // namespace engine
