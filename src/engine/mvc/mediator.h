#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/mvc/notification.h"
#include "engine/scene/object.h"

namespace engine {

// Stands between a view and the notifications. Whatever it owns ends when it is removed from the
// facade, but its memory lasts to the end of that frame, so it may be removed while it runs.
class Mediator : public Object {
 public:
  explicit Mediator(std::string_view name) : mName(name) {}

  const std::string& MediatorName() const { return mName; }

  // Asked once, on registration.
  virtual std::vector<std::string_view> ListNotificationInterests() const { return {}; }
  virtual void HandleNotification(const Notification& /*notification*/) {}

  virtual void OnRegister() {}
  virtual void OnRemove() {}

 private:
  friend class Facade;

  void End() { MarkDestroyed(); }

  std::string mName;
};

}  // namespace engine
