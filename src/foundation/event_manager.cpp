/*
 * Stores dispatchers by event class, with a second index by positive id that refuses duplicates.
 */
#include "foundation/event_manager.h"

#include <stdexcept>

namespace Orvantel {

const IEventDispatcher* EventCollector::Find(std::type_index type) const {
  const auto found = mDispatchers.find(type);
  return found == mDispatchers.end() ? nullptr : found->second.get();
}

void EventCollector::Add(std::unique_ptr<IEventDispatcher> dispatcher) {
  const int id = dispatcher->GetEventID();
  if (id > 0 && !mDispatcherDict.emplace(id, dispatcher.get()).second) {
    throw std::logic_error("two event classes have the id " + std::to_string(id));
  }
  // Read before the move: arguments have no fixed order, so the pointer could already be empty.
  const std::type_index type = dispatcher->Iterator();
  mDispatchers.emplace(type, std::move(dispatcher));
}

EventCollector& EventManager::Collector() {
  // Built on the first call, whichever code makes it.
  static EventCollector mEventCollector;
  return mEventCollector;
}

}  // namespace Orvantel
