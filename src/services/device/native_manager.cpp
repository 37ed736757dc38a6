/*
 * Handles the notification permission, the support mail and the store page by way of the shell and
 * the application. A permission request passes the API level check, goes to the shell and reports
 * the popup; the player's answer arrives later in OnPermissionAnswered, which reports it as a
 * button click. Whether notifications are enabled is asked of a checker object from the shell,
 * either kept in _utilsClass or made for a single question.
 */
#include "services/device/native_manager.h"

#include <fmt/core.h>

#include "config/configuration.h"
#include "engine/host/application.h"
#include "foundation/log_manager.h"
#include "frame/game_facade.h"
#include "frame/global_info.h"
#include "services/analytics/game_log_manager.h"
#include "services/device/base_platform.h"
#include "services/outside/shell_service.h"

namespace Vostrel::Scripts::Native {
namespace {

constexpr std::string_view PERMISSION = "android.permission.POST_NOTIFICATIONS";
constexpr int FIRST_API_LEVEL_WITH_PERMISSION = 33;
constexpr std::string_view PERMISSION_POPUP = "PushPopup";

void OnPermissionAnswered(PermissionAnswer answer) {
  // DeniedForGood counts as "NO" too.
  const bool isGranted = answer == PermissionAnswer::Granted;
  LogManager::Log(PERMISSION, isGranted ? " has been granted..." : " has denied...");
  GameLogManager::Instance().SendUIButtonClickEvent(PERMISSION_POPUP, isGranted ? "YES" : "NO");
}

// Works byte by byte, so a space becomes %20 and a UTF-8 letter such as é becomes %C3%A9. The cast
// keeps bytes above 127 from being taken as negative numbers.
std::string PercentEncoded(std::string_view text) {
  constexpr std::string_view UNRESERVED =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string encoded;
  for (const char byte : text) {
    if (UNRESERVED.find(byte) != std::string_view::npos) {
      encoded += byte;
    } else {
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return encoded;
}

}  // namespace

void NativeManager::RequestNotificationPermissionOnAndroid13() {
  // An unknown level is -1 and therefore also ends here, without a request or an event.
  if (GetAndroidAPILevel() < FIRST_API_LEVEL_WITH_PERMISSION) return;
  ShellService::Current().RequestPermission(PERMISSION, OnPermissionAnswered);
  GameLogManager::Instance().SendUIPopupEvent(PERMISSION_POPUP);
}

void NativeManager::RequestNotificationPermissionOnce() {
  if (User().PopNoti()) return;
  // Set before the request and whatever the API level, so later calls return above even if the
  // player never answers.
  User().SetPopNoti(true);
  RequestNotificationPermissionOnAndroid13();
}

const NotificationChecker* NativeManager::UtilsClass() {
  // Only a checker that was really created is kept; after a null result the next call tries again.
  if (!_utilsClass) _utilsClass = ShellService::Current().CreateChecker(NOTIFICATION_STATUS_CLASS);
  return _utilsClass.get();
}

bool NativeManager::AreNotificationsEnabled() {
  const NotificationChecker* checker = UtilsClass();
  return checker && checker->areNotificationsEnabled();
}

bool NativeManager::AreNotificationsEnabledSelfDisposable() {
  // This checker lives until the return, and the one in _utilsClass is neither used nor filled.
  const auto checker = ShellService::Current().CreateChecker(NOTIFICATION_STATUS_CLASS);
  return checker && checker->areNotificationsEnabled();
}

int NativeManager::GetAndroidAPILevel() const {
  return ShellService::Current().StaticInt(VERSION_CLASS, API_LEVEL_FIELD).value_or(-1);
}

void NativeManager::SendEmail() const {
  // The body holds spaces, colons and a line break, which would not survive in a link unless
  // PercentEncoded turned them into codes such as %0D%0A.
  const std::string body = fmt::format(
      "platform:{} ver:{} userid:{}\r\n I need some help. My question is: ",
      BasePlatform::Instance().GetPlatformName(), GlobalInfo::versionName, User().UserId());
  App().OpenUrl("mailto:" + Config().publisher.supportAddress + "?subject=" +
                PercentEncoded("Kelvadra Support!") + "&body=" + PercentEncoded(body));
}

void NativeManager::RateUs() const {
  App().OpenUrl("market://details?id=" + Config().publisher.applicationId);
}

Routine NativeManager::RequestIOSNotiAuthorization() { co_await Timer::NextFrame(); }

}  // namespace Vostrel::Scripts::Native
