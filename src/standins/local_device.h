#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "services/outside/notification_service.h"
#include "services/outside/review_service.h"
#include "services/outside/shell_service.h"

namespace kelvadra {

// A reminder as it is stored.
struct ScheduledReminder {
  std::string channelId;
  std::string fireTime;  // By the local clock: "2025-03-13 09:00".
  std::string title;
  std::string text;
  std::string intentData;
};

// Stands in for the notification centre. It keeps the schedule in the data folder and shows
// nothing.
class LocalNotifications final : public Component, public NotificationService {
 public:
  static constexpr std::string_view FILE = "Reminders";

  explicit LocalNotifications(std::optional<std::string> launchIntent);

  void RegisterChannel(const NotificationChannel& channel) override;
  void Schedule(const LocalNotification& notification, std::string_view channelId) override;
  void CancelAllScheduled() override;
  std::optional<std::string> LastIntentData() const override { return mLaunchIntent; }

 private:
  std::optional<std::string> mLaunchIntent;
  std::vector<ScheduledReminder> mScheduled;
};

// Stands in for the device's shell, with the answers of the configuration.
class LocalShell final : public Component, public ShellService {
 public:
  std::optional<int> StaticInt(std::string_view className, std::string_view field) const override;
  std::unique_ptr<NotificationChecker> CreateChecker(std::string_view className) const override;
  void RequestPermission(std::string_view permission,
                         std::function<void(PermissionAnswer)> onAnswer) override;
};

// Stands in for the in-app review. Like a store that has asked lately, it shows no sheet.
class LocalReview final : public Component, public ReviewService {
 public:
  std::shared_ptr<const ReviewOperation> RequestReviewFlow() override;
  std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) override;

  int LaunchCount() const { return mLaunchCount; }

 private:
  std::shared_ptr<const ReviewOperation> Finish(bool succeeds);

  int mLaunchCount = 0;
};

}  // namespace kelvadra
