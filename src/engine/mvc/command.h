#pragma once

#include "engine/mvc/notification.h"

namespace engine {

// Work that a notification sets off. Each notification gets a new one, which goes once it has run.
class Command {
 public:
  virtual ~Command() = default;

  virtual void Execute(const Notification& notification) = 0;
};

}  // namespace engine
