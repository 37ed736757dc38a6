/*
 * Keeps mediators and proxies by name and one subject for each notification name. Commands and
 * mediators subscribe to the same subjects, which is why they are served in one common order.
 */
#include "engine/mvc/facade.h"

#include "engine/reactive/timer.h"

namespace engine {
namespace {

auto* Lookup(const auto& registry, std::string_view name) {
  const auto found = registry.find(name);
  return found == registry.end() ? nullptr : found->second.get();
}

}  // namespace

void Facade::RegisterMediator(std::shared_ptr<Mediator> mediator) {
  Mediator& added = *mediator;
  // The reference above is taken first because this call moves the pointer away. For a taken name
  // nothing is subscribed and OnRegister is not called.
  if (!mMediators.try_emplace(added.MediatorName(), std::move(mediator)).second) return;
  for (const std::string_view name : added.ListNotificationInterests()) {
    Observers(name).Subscribe(added, [&added](const Notification& notification) {
      added.HandleNotification(notification);
    });
  }
  // Comes after the subscriptions, so a notification sent from OnRegister can already reach this
  // mediator.
  added.OnRegister();
}

void Facade::RegisterProxy(std::unique_ptr<Proxy> proxy) {
  Proxy& added = *proxy;
  if (mProxies.try_emplace(added.ProxyName(), std::move(proxy)).second) added.OnRegister();
}

Mediator* Facade::RetrieveMediator(std::string_view name) const { return Lookup(mMediators, name); }

Proxy* Facade::RetrieveProxy(std::string_view name) const { return Lookup(mProxies, name); }

void Facade::RemoveMediator(std::string_view name) {
  const auto found = mMediators.find(name);
  if (found == mMediators.end()) return;
  // Taken out of the map before OnRemove runs, so the name is already free there.
  const std::shared_ptr<Mediator> mediator = std::move(mMediators.extract(found).mapped());
  mediator->End();
  mediator->OnRemove();
  // One of its own handlers may be what removed it, so the timer holds it until they have returned.
  Timer::EndOfFrame().Subscribe([mediator] {});
}

const Stream<Notification>& Facade::Observers(std::string_view name) {
  return mObservers[std::string(name)];
}

void Facade::Deliver(const Notification& notification) const {
  // Uses find and not Observers, so sending a name that nobody listens to adds no entry.
  const auto found = mObservers.find(notification.Name());
  if (found != mObservers.end()) found->second.Emit(notification);
}

}  // namespace engine
