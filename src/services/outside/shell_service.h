#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/engine_part.h"
#include "foundation/namespaces.h"

namespace Orvantel {

// The shell's object that knows whether the player lets the application notify them.
class NotificationChecker {
 public:
  virtual ~NotificationChecker() = default;

  virtual bool areNotificationsEnabled() const = 0;
};

enum class PermissionAnswer { Granted, Denied, DeniedForGood };

// The device's shell around the game: its classes and its runtime permissions.
class ShellService : public EnginePart<ShellService> {
 public:
  virtual ~ShellService() = default;

  // Nothing, and null, when the shell lacks the class.
  virtual std::optional<int> StaticInt(std::string_view className,
                                       std::string_view field) const = 0;
  virtual std::unique_ptr<NotificationChecker> CreateChecker(std::string_view className) const = 0;

  // The answer comes on the main thread, never inside the call.
  virtual void RequestPermission(std::string_view permission,
                                 std::function<void(PermissionAnswer)> onAnswer) = 0;
};

}  // namespace Orvantel
