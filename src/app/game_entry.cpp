#include "app/game_entry.h"

#include "config/i18n.h"
#include "engine/tween/tween_runner.h"
#include "frame/game_events.h"
#include "frame/game_facade.h"

namespace Vostrel::Scripts {
namespace {

void InitManagers() {
  I18N::Init();
  TweenRunner::Current().SetCapacity(500, 50);
}

// A new player goes straight into the tutorial game.
void ShowFirstScreen() {
  if (User().FirstEnterGame()) {
    User().SetFirstEnterGame(false);
    EventManager::Send(GameEvents::NormalGameStart{});
  }
}

}  // namespace

void GameEntry::MainSceneLoad() {
  InitManagers();
  ShowFirstScreen();
  mIsMainSceneLoaded = true;
}

}  // namespace Vostrel::Scripts
