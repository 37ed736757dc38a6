#pragma once

#include <functional>
#include <list>
#include <memory>
#include <utility>

#include "engine/reactive/subscription.h"
#include "engine/scene/object.h"

namespace engine {

// Something that can be listened to. Delivery is synchronous and in the order of subscription.
template <class... Args>
class Stream {
 public:
  using Handler = std::function<void(const Args&...)>;

  // A stream that never emits.
  Stream() = default;

  // `connect` runs for each subscriber.
  explicit Stream(std::function<Subscription(Handler)> connect) : mConnect(std::move(connect)) {}

  Subscription Subscribe(Handler handler) const {
    return mConnect ? mConnect(std::move(handler)) : Subscription();
  }
  Subscription Subscribe(const Owner& owner, Handler handler) const {
    return owner ? EndWith(owner, Subscribe(std::move(handler))) : Subscription();
  }

 private:
  std::function<Subscription(Handler)> mConnect;
};

// The sending end of a stream. A handler may subscribe, unsubscribe, emit or destroy the subject;
// one that is added during a delivery does not get that delivery.
template <class... Args>
class Subject : public Stream<Args...> {
 public:
  using Handler = typename Stream<Args...>::Handler;

  Subject() : Subject(std::make_shared<Listeners>()) {}
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;
  ~Subject() {
    for (const Listener& listener : mListeners->list) listener.subscription.Dispose();
  }

  void Emit(const Args&... args) const {
    const std::shared_ptr<Listeners> listeners = mListeners;
    const Delivery delivery(*listeners);
    auto listener = listeners->list.begin();
    for (auto left = listeners->list.size(); left > 0; --left, ++listener) {
      if (listener->subscription.IsActive()) listener->handler(args...);
    }
  }

 private:
  struct Listener {
    Subscription subscription;
    Handler handler;
  };

  struct Listeners {
    Subscription Add(Handler handler) {
      Prune();
      return list.emplace_back(Subscription::Open(), std::move(handler)).subscription;
    }
    void Prune() {
      if (deliveries > 0) return;
      list.remove_if([](const Listener& listener) { return !listener.subscription.IsActive(); });
    }

    std::list<Listener> list;
    int deliveries = 0;
  };

  // Ended listeners stay in the list while it is walked, so a handler is alive while it runs.
  struct Delivery {
    explicit Delivery(Listeners& listeners) : listeners(listeners) { ++listeners.deliveries; }
    ~Delivery() {
      --listeners.deliveries;
      listeners.Prune();
    }
    Listeners& listeners;
  };

  explicit Subject(const std::shared_ptr<Listeners>& listeners)
      : Stream<Args...>(
            [listeners](Handler handler) { return listeners->Add(std::move(handler)); }),
        mListeners(listeners) {}

  std::shared_ptr<Listeners> mListeners;
};

// A value whose stream emits on subscription and on every change.
template <class T>
class Watched : public Stream<T> {
 public:
  explicit Watched(T value = {})
      : Stream<T>([this](const typename Stream<T>::Handler& handler) {
          const Subscription subscription = mChanges.Subscribe(handler);
          handler(T(mValue));
          return subscription;
        }),
        mValue(std::move(value)) {}

  const T& Value() const { return mValue; }
  void Set(T value) {
    if (value == mValue) return;
    mValue = value;
    mChanges.Emit(value);
  }

 private:
  T mValue;
  Subject<T> mChanges;
};

}  // namespace engine
