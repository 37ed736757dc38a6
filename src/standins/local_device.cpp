/*
 * Answers for the device from the configuration and a stored list of reminders. The list is held
 * in memory and written back whole after a change. Permission and review answers arrive through
 * timers, so a caller has to wait for them as it would on a device. A review operation is handed
 * out unfinished and filled in later, and the token it then carries is what the launch checks.
 */
#include "standins/local_device.h"

#include <fmt/core.h>

#include "config/configuration.h"
#include "engine/reactive/timer.h"
#include "engine/storage/save_store.h"
#include "services/device/native_manager.h"

namespace kelvadra {

// Pairs each member with a name, for code that walks the fields of a reminder. A member left out
// of this tuple cannot be reached through it.
constexpr auto FieldsOf(const ScheduledReminder&) {
  return std::tuple{
      Field{"channelId", &ScheduledReminder::channelId},
      Field{"fireTime", &ScheduledReminder::fireTime},
      Field{"title", &ScheduledReminder::title},
      Field{"text", &ScheduledReminder::text},
      Field{"intentData", &ScheduledReminder::intentData},
  };
}

namespace {

constexpr std::string_view SCHEDULE_KEY = "scheduled";
constexpr std::string_view REVIEW_TOKEN = "sample-review";
constexpr Seconds ANSWER_TIME = 0.2s;

SaveSettings ReminderFile() { return {LocalNotifications::FILE, {}}; }

// Splits the time at its midnight into a date and a clock. Seconds are dropped, so 09:00:59 on 13
// March 2025 gives "2025-03-13 09:00".
std::string ClockText(TimeTool::DateTime time) {
  const auto midnight = std::chrono::floor<std::chrono::days>(time);
  const std::chrono::year_month_day date(midnight);
  const std::chrono::hh_mm_ss clock(time - midnight);
  return fmt::format("{}-{:02}-{:02} {:02}:{:02}", int{date.year()}, unsigned{date.month()},
                     unsigned{date.day()}, clock.hours().count(), clock.minutes().count());
}

class ConfiguredChecker final : public NotificationChecker {
  bool areNotificationsEnabled() const override { return Config().standIns.notificationsEnabled; }
};

// Text that matches neither constant counts as DeniedForGood, so a misspelt setting gives the
// strongest refusal.
PermissionAnswer ConfiguredAnswer() {
  const std::string& answer = Config().standIns.permissionAnswer;
  if (answer == Configuration::StandIns::GRANTED) return PermissionAnswer::Granted;
  return answer == Configuration::StandIns::DENIED ? PermissionAnswer::Denied
                                                   : PermissionAnswer::DeniedForGood;
}

}  // namespace

LocalNotifications::LocalNotifications(std::optional<std::string> launchIntent)
    : mLaunchIntent(std::move(launchIntent)) {
  // The earlier schedule has to be read first, since Schedule appends to mScheduled and then saves
  // the whole list over the stored one.
  Saves().Load(SCHEDULE_KEY, mScheduled, ReminderFile());
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  const std::map<std::string, std::string> texts{{"name", channel.name},
                                                 {"description", channel.description}};
  // Channels share the file with the schedule, each under its own id, so no channel may have the
  // id "scheduled".
  Saves().Save(channel.id, texts, ReminderFile());
}

void LocalNotifications::Schedule(const LocalNotification& notification,
                                  std::string_view channelId) {
  mScheduled.push_back({std::string(channelId), ClockText(notification.fireTime),
                        notification.title, notification.text, notification.intentData});
  Saves().Save(SCHEDULE_KEY, mScheduled, ReminderFile());
}

void LocalNotifications::CancelAllScheduled() {
  if (mScheduled.empty()) return;
  mScheduled.clear();
  Saves().Save(SCHEDULE_KEY, mScheduled, ReminderFile());
}

std::optional<int> LocalShell::StaticInt(std::string_view className, std::string_view field) const {
  // Only this one pair of names has an answer. Others give no value rather than a default, so a
  // caller can tell the difference.
  if (className != NativeManager::VERSION_CLASS || field != NativeManager::API_LEVEL_FIELD) {
    return std::nullopt;
  }
  return Config().standIns.apiLevel;
}

std::unique_ptr<NotificationChecker> LocalShell::CreateChecker(std::string_view className) const {
  if (className != NativeManager::NOTIFICATION_STATUS_CLASS) return nullptr;
  return std::make_unique<ConfiguredChecker>();
}

void LocalShell::RequestPermission(std::string_view /*permission*/,
                                   std::function<void(PermissionAnswer)> onAnswer) {
  // The configuration is read when the timer fires, 0.2 s after the call, so onAnswer gets the
  // setting of that moment.
  Timer::AfterRealTime(ANSWER_TIME).Subscribe(this, [onAnswer] { onAnswer(ConfiguredAnswer()); });
}

std::shared_ptr<const ReviewOperation> LocalReview::RequestReviewFlow() {
  return Finish(Config().standIns.reviewAvailable);
}

std::shared_ptr<const ReviewOperation> LocalReview::LaunchReviewFlow(const ReviewInfo& info) {
  // Counts attempts: a launch whose token is refused is included.
  ++mLaunchCount;
  return Finish(info.token == REVIEW_TOKEN);
}

std::shared_ptr<const ReviewOperation> LocalReview::Finish(bool succeeds) {
  const auto operation = std::make_shared<ReviewOperation>();
  // The lambda shares ownership of the operation, so it can still be filled in after the caller
  // has let go of it. Until then the caller's pointer shows it as not done.
  Timer::AfterRealTime(ANSWER_TIME).Subscribe(this, [operation, succeeds] {
    *operation = {.isDone = true, .errorCode = succeeds ? 0 : 1};
    // Set after the assignment above, which replaces the whole operation and would clear the
    // token. A failed operation has errorCode 1 and no token from here.
    if (succeeds) operation->result.token = REVIEW_TOKEN;
  });
  return operation;
}

}  // namespace kelvadra
