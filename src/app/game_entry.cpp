/*
 * Brings up the game once the main scene loads: first the managers, then the first screen, then
 * the launch report, and last the notices about saves and lost data. The later steps use what the
 * earlier ones set up, so the order in MainSceneLoad matters.
 */
#include "app/game_entry.h"

#include "app/failing_saves.h"
#include "app/lost_data.h"
#include "config/i18n.h"
#include "engine/tween/tween_runner.h"
#include "foundation/log_manager.h"
#include "frame/custom_param.h"
#include "frame/game_events.h"
#include "frame/game_facade.h"
#include "puzzle/adventure/event_activity_manager.h"
#include "puzzle/save_manager.h"
#include "services/analytics/adjust_manager.h"
#include "services/analytics/game_log_manager.h"
#include "services/device/native_manager.h"
#include "services/rate_controller.h"
#include "ui/ui_manager.h"
#include "ui/window_names.h"

namespace Vostrel::Scripts {
namespace {

void InitManagers() {
  AdjustManager::Instance().Init();
  I18N::Init();
  TweenRunner::Current().SetCapacity(500, 50);
  GameManager::Instance().Init();
  SaveManager::Instance().Init();
  RateController::Instance().Init();
  EventActivityManager::Instance().Init();
  UIManager::Instance()->Init();
}

// A new player goes straight into the tutorial game.
void ShowFirstScreen() {
  if (User().FirstEnterGame()) {
    // Cleared before the game starts, so a later launch takes the path to the home page.
    User().SetFirstEnterGame(false);
    EventManager::Send(GameEvents::NormalGameStart{});
    return;
  }
  const auto home = UIManager::Instance()->OpenUIWindow(WindowName::HOME_PAGE_UI, NO_ANIM);
  if (home) home->Refresh({std::string("game_entry")});
}

void ReportLaunch() {
  NativeManager& device = NativeManager::Instance();
  // With notifications off, the launch parameter keeps the value it had.
  if (device.AreNotificationsEnabled()) {
    const bool isFromReminder = device.CheckAppLaunchFromNotification();
    CustomParam::Instance()->fromNotificationClickLaunch = isFromReminder;
    LogManager::LogError("fromNotiLaunch:", isFromReminder);
  }
  GameLogManager::Instance().SendGameLaunchLog();
  device.ClearBadgeIconNum();
}

}  // namespace

void GameEntry::MainSceneLoad() {
  InitManagers();
  ShowFirstScreen();
  ReportLaunch();
  // Must be set before TellOfFailingSaves, whose message is held back until the main scene counts
  // as loaded. The developer console waits for the same state before it registers its commands.
  mIsMainSceneLoaded = true;
  // The home page may have opened already, before this subscribes to window openings, but the call
  // also tells at once of a failure already known.
  TellOfFailingSaves();
  TellOfLostData();
}

}  // namespace Vostrel::Scripts
