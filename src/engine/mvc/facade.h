#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/mvc/command.h"
#include "engine/mvc/mediator.h"
#include "engine/mvc/proxy.h"
#include "engine/reactive/stream.h"

namespace engine {

// Where commands, mediators and proxies meet. A notification reaches those that are registered when
// it is sent, in the order of their registration, before the call returns.
class Facade {
 public:
  virtual ~Facade() = default;

  template <std::derived_from<Command> T>
  void RegisterCommand(std::string_view name) {
    Observers(name).Subscribe([](const Notification& notification) { T().Execute(notification); });
  }

  // A name that is taken keeps the one that it has.
  void RegisterMediator(std::shared_ptr<Mediator> mediator);
  void RegisterProxy(std::unique_ptr<Proxy> proxy);

  // Null for a name that is not registered.
  Mediator* RetrieveMediator(std::string_view name) const;
  Proxy* RetrieveProxy(std::string_view name) const;

  void RemoveMediator(std::string_view name);

  void SendNotification(std::string_view name) const { Deliver(Notification(name)); }

  template <class T>
  void SendNotification(std::string_view name, const T& body) const {
    if constexpr (std::convertible_to<const T&, std::string_view>) {
      Deliver(Notification(name, std::string_view(body)));
    } else if constexpr (std::convertible_to<const T&, Action>) {
      Deliver(Notification(name, Action(body)));
    } else {
      Deliver(Notification(name, body));
    }
  }

 private:
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  const Stream<Notification>& Observers(std::string_view name);
  void Deliver(const Notification& notification) const;

  ByName<Subject<Notification>> mObservers;
  ByName<std::shared_ptr<Mediator>> mMediators;
  ByName<std::unique_ptr<Proxy>> mProxies;
};

}  // namespace engine
