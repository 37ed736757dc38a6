/*
 * Implements the console commands as free functions that pass their arguments on to the user data,
 * the game manager, the ads manager or the listeners of a notification. Register ties each
 * function to the name that is typed for it.
 */
#include "services/developer/gm_command.h"

#include "frame/game_facade.h"
#include "puzzle/game_manager.h"
#include "services/ads/game_ads_manager.h"

namespace Vostrel::Scripts::Utils::GMCommand {

// Stores nothing itself: the score only travels with the notification.
void AddScore(int score) { Notify(NotiName::UPDATE_SCORE_TEXT, score); }

void Event(int eventId, int eventLevel) {
  User().SetCurEventId(eventId);
  User().SetCurEventLevel(eventLevel);
}

void AddTarget(int num) {
  for (TargetInfo& target : GameManager::Instance().TargetInfoList()) {
    // A target of 10 becomes 7 for a `num` of 3, and a negative `num` raises it. The change comes
    // before the notification, so that a view reading the target sees the new number.
    target.num -= num;
    Notify(NotiName::UPDATE_DIAMOND_TARGET_VIEW, target.type);
  }
}

void ChangeLang(const std::string& /*lang*/) {}

void ChangeDynamicControlType(int controlType) { User().SetDynamicControlTypeEvent(controlType); }

void ShowAdInformation() { GameAdsManager::Instance().ShowCurAdInformation(); }

void ShowInterAdsFailed() { GameAdsManager::Instance().ForceShowInterAdsFailed(); }

void ShowRvAdsFailed() { GameAdsManager::Instance().ForceShowRvAdsFailed(); }

void Register(CommandTable& commands) {
  // The string is what gets typed, so renaming a function does not rename its command.
  commands.Register("AddScore", AddScore);
  commands.Register("Event", Event);
  commands.Register("AddTarget", AddTarget);
  commands.Register("ChangeLang", ChangeLang);
  commands.Register("ChangeDynamicControlType", ChangeDynamicControlType);
  commands.Register("ShowAdInformation", ShowAdInformation);
  commands.Register("ShowInterAdsFailed", ShowInterAdsFailed);
  commands.Register("ShowRvAdsFailed", ShowRvAdsFailed);
}

}  // namespace Vostrel::Scripts::Utils::GMCommand
