#include "app/game_entry.h"

#include "config/i18n.h"
#include "engine/tween/tween_runner.h"
#include "frame/game_events.h"
#include "frame/game_facade.h"
#include "puzzle/adventure/event_activity_manager.h"
#include "puzzle/save_manager.h"
#include "ui/ui_manager.h"
#include "ui/window_names.h"

namespace Vostrel::Scripts {
namespace {

void InitManagers() {
  I18N::Init();
  TweenRunner::Current().SetCapacity(500, 50);
  GameManager::Instance().Init();
  SaveManager::Instance().Init();
  EventActivityManager::Instance().Init();
  UIManager::Instance()->Init();
}

// A new player goes straight into the tutorial game.
void ShowFirstScreen() {
  if (User().FirstEnterGame()) {
    User().SetFirstEnterGame(false);
    EventManager::Send(GameEvents::NormalGameStart{});
    return;
  }
  const auto home = UIManager::Instance()->OpenUIWindow(WindowName::HOME_PAGE_UI, NO_ANIM);
  if (home) home->Refresh({std::string("game_entry")});
}

}  // namespace

void GameEntry::MainSceneLoad() {
  InitManagers();
  ShowFirstScreen();
  mIsMainSceneLoaded = true;
}

}  // namespace Vostrel::Scripts
