#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/reactive/stream.h"
#include "foundation/namespaces.h"

namespace Orvantel {

// An event class with `static constexpr EventID EVENT_ID{7};` claims that positive number.
struct EventID {
  int ID = 0;
};

// What the collector knows of the dispatcher of any event class.
class IEventDispatcher {
 public:
  virtual ~IEventDispatcher() = default;

  virtual int GetEventID() const = 0;
  virtual void SetEventID(int id) = 0;

  // The event class that it serves.
  virtual std::type_index Iterator() const = 0;
};

// Carries the events of one class to their subscribers.
template <class T>
class EventDispatcher final : public IEventDispatcher {
 public:
  int GetEventID() const override {
    if constexpr (requires { T::EVENT_ID.ID; }) {
      if (mEventID <= 0) return T::EVENT_ID.ID;
    }
    return mEventID;
  }
  void SetEventID(int id) override { mEventID = id; }
  std::type_index Iterator() const override { return typeid(T); }

  const Stream<T>& EventSubject() const { return mEventType; }
  void Send(const T& evt) const { mEventType.Emit(evt); }

 private:
  int mEventID = 0;
  Subject<T> mEventType;
};

// Keeps one dispatcher for each event class that somebody has asked for.
class EventCollector {
 public:
  // Throws std::logic_error when another class has claimed the same EventID.
  template <class T>
  const Stream<T>& Register() {
    if (!Find<T>()) Add(std::make_unique<EventDispatcher<T>>());
    return Find<T>()->EventSubject();
  }

  // Delivery goes by the class named at the call, and is over when the call returns.
  template <class T>
  void Send(const T& evt) const {
    if (const auto* dispatcher = Find<T>()) dispatcher->Send(evt);
  }

 private:
  template <class T>
  const EventDispatcher<T>* Find() const {
    return static_cast<const EventDispatcher<T>*>(Find(typeid(T)));
  }
  const IEventDispatcher* Find(std::type_index type) const;
  void Add(std::unique_ptr<IEventDispatcher> dispatcher);

  std::map<std::type_index, std::unique_ptr<IEventDispatcher>> mDispatchers;
  std::map<int, IEventDispatcher*> mDispatcherDict;
};

// The typed event bus.
namespace EventManager {

EventCollector& Collector();

template <class T>
const Stream<T>& Register() {
  return Collector().Register<T>();
}

template <class T>
void Send(const T& evt) {
  Collector().Send(evt);
}

}  // namespace EventManager

namespace OrvantelEvents {

struct CommonMessagePanel {
  bool IsShow = false;
  std::string Title;
  std::string Content;
  Action Callback = [] {};
};

}  // namespace OrvantelEvents
}  // namespace Orvantel
