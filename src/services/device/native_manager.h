#pragma once

#include <memory>
#include <string_view>

#include "engine/reactive/routine.h"
#include "foundation/singleton.h"
#include "foundation/time_tool.h"

namespace Orvantel {
class NotificationChecker;
}

namespace Vostrel::Scripts::Native {

// The device's own services: reminders and the permission for them, mail and the store page.
class NativeManager final : public Singleton<NativeManager> {
 public:
  // What a reminder passes to the launch that it causes.
  static constexpr std::string_view REMINDER_INTENT = "from_noti_click";

  static constexpr std::string_view VERSION_CLASS = "android.os.Build$VERSION";
  static constexpr std::string_view API_LEVEL_FIELD = "SDK_INT";
  static constexpr std::string_view NOTIFICATION_STATUS_CLASS =
      "com.orvantel.notiChecker.NotificationChecker";

  // Replaces the scheduled reminders with four a day for the next fifteen days.
  void AddLocalNoti();
  void AddSingleNoti(TimeTool::DateTime fireTime, int contentID, std::string_view channelId);
  void RemoveLocalNoti();

  void RequestNotificationPermissionOnAndroid13();

  // Makes that request unless the player has been asked before, and remembers that they have.
  void RequestNotificationPermissionOnce();

  bool AreNotificationsEnabled();
  static bool AreNotificationsEnabledSelfDisposable();
  bool CheckAppLaunchFromNotification() const;
  void ClearBadgeIconNum() {}

  void SendEmail() const;
  void RateUs() const;

  bool IsNotchScreen() const { return false; }

  // -1 when the device does not say.
  int GetAndroidAPILevel() const;

  Routine RequestIOSNotiAuthorization();
  bool IsIOSNotiGranted() const { return false; }

 private:
  friend Singleton;

  NativeManager() = default;

  const NotificationChecker* UtilsClass();

  std::shared_ptr<const NotificationChecker> _utilsClass;
};

}  // namespace Vostrel::Scripts::Native
