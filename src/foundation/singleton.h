#pragma once

#include <type_traits>

#include "foundation/namespaces.h"

namespace Orvantel {

class ISingleton {
 public:
  virtual ~ISingleton() = default;

  // Runs once, before anybody has the instance, so it must not ask for it.
  virtual void OnSingletonCreate() = 0;
};

// Base of a manager that is made on first use, from any thread, and lasts as long as the process.
// The subclass keeps its constructor private and declares `friend Singleton;`.
template <class T>
class Singleton : public ISingleton {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  static T& Instance() {
    static T& mInstance = CreateSingleton();
    return mInstance;
  }

  // The manager's own start-up, which the start-up sequence calls in its turn.
  virtual void Init() {}
  void OnSingletonCreate() override {}

 protected:
  Singleton() = default;

 private:
  static T& CreateSingleton() {
    static_assert(!std::is_default_constructible_v<T>,
                  "Non-Public Constructor() not found! in this singleton");
    // A union does not destroy its member, which may refer to an engine that has gone by then.
    static union Lasting {
      Lasting() : object() {}
      ~Lasting() {}
      T object;
    } lasting;
    static_cast<ISingleton&>(lasting.object).OnSingletonCreate();
    return lasting.object;
  }
};

}  // namespace Orvantel
