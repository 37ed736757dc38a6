/*
 * Describes reminders and the interface through which the game hands them to the device. A channel
 * is registered first, and each notification is then scheduled under that channel's id.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/engine_part.h"
#include "foundation/time_tool.h"

namespace Orvantel {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  enum class Importance { Low, Default, High } importance = Importance::Default;
};

struct LocalNotification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  TimeTool::DateTime fireTime;
  int number = 0;
  // Comes back from LastIntentData when this notification launches the application, which is how a
  // launch can be traced to it.
  std::string intentData;
  bool showsInForeground = false;
};

// The device's notification centre.
class NotificationService : public EnginePart<NotificationService> {
 public:
  virtual ~NotificationService() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // `channelId` refers to the `id` of a NotificationChannel.
  virtual void Schedule(const LocalNotification& notification, std::string_view channelId) = 0;
  virtual void CancelAllScheduled() = 0;

  // The intent data of the notification that launched the application, if one did.
  virtual std::optional<std::string> LastIntentData() const = 0;
};

}  // namespace Orvantel
