/*
 * Plans the local reminders that call the player back, and recognises a launch that came from one.
 * AddLocalNoti clears the old plan, registers the channel and then schedules a reminder for each
 * day and hour, with texts dealt by a ContentDeck. Every reminder carries REMINDER_INTENT, which
 * CheckAppLaunchFromNotification looks for.
 */
#include <array>
#include <numeric>

#include <fmt/core.h>

#include "config/const_define.h"
#include "config/i18n.h"
#include "foundation/random_picks.h"
#include "frame/game_facade.h"
#include "services/device/native_manager.h"
#include "services/outside/notification_service.h"

namespace Vostrel::Scripts::Native {
namespace {

constexpr std::chrono::days REMINDER_DAYS{15};
constexpr std::chrono::hours REMINDER_HOURS[] = {9h, 12h, 17h, 20h};

// Hands out every text once, in a random order, before any comes again.
class ContentDeck {
 public:
  int Draw() {
    if (mDrawn == mIds.size()) {
      // Ids start at 1 because they become the suffix of the text keys.
      std::iota(mIds.begin(), mIds.end(), 1);
      Shuffle(mIds);
      mDrawn = 0;
    }
    return mIds[mDrawn++];
  }

 private:
  std::array<int, ConstDefine::LOCAL_NOTI_CONTENT_COUNT> mIds{};
  // Starting at the full size makes the first Draw fill and shuffle the deck.
  std::size_t mDrawn = mIds.size();
};

}  // namespace

void NativeManager::AddLocalNoti() {
  // Comes before the check, so that switching reminders off also removes those already planned,
  // and repeated calls do not pile them up.
  RemoveLocalNoti();
  if (!User().NotiOpened()) return;
  NotificationService::Current().RegisterChannel({
      .id = std::string(ConstDefine::ANDROID_CHANNEL_ID),
      .name = "Kelvadra Notification",
      .description = "Kelvadra callback reminder",
  });

  const auto midnight = std::chrono::floor<std::chrono::days>(
      TimeTool::UnixTimeStampToDateTime(TimeTool::GetClockTimeStamp()));
  ContentDeck deck;
  // Starts tomorrow, so no reminder falls on a past hour: a call on 3 March plans 60 reminders,
  // from 4 March 9:00 to 18 March 20:00.
  for (std::chrono::days day{1}; day <= REMINDER_DAYS; ++day) {
    for (const std::chrono::hours hour : REMINDER_HOURS) {
      AddSingleNoti(midnight + day + hour, deck.Draw(), ConstDefine::ANDROID_CHANNEL_ID);
    }
  }
}

void NativeManager::AddSingleNoti(TimeTool::DateTime fireTime, int contentID,
                                  std::string_view channelId) {
  // An id of 3 takes UI_PUSH_TITLE3 and UI_PUSH_DES3. The texts are looked up now, so a later
  // change of language shows only after planning anew.
  const LocalNotification reminder{
      .title = I18N::T(fmt::format("UI_PUSH_TITLE{0}", contentID)),
      .text = I18N::T(fmt::format("UI_PUSH_DES{0}", contentID)),
      .smallIcon = "ic_noti",
      .largeIcon = "icon",
      .fireTime = fireTime,
      .number = 1,
      .intentData = std::string(REMINDER_INTENT),
      .showsInForeground = false,
  };
  NotificationService::Current().Schedule(reminder, channelId);
}

void NativeManager::RemoveLocalNoti() { NotificationService::Current().CancelAllScheduled(); }

bool NativeManager::CheckAppLaunchFromNotification() const {
  // With no intent data the optional is empty and compares unequal, which gives false.
  return NotificationService::Current().LastIntentData() == REMINDER_INTENT;
}

}  // namespace Vostrel::Scripts::Native
