#include "app/game_entry.h"
#include "app/start_up.h"
#include "engine/host/application.h"
#include "frame/game_facade.h"
#include "puzzle/save_manager.h"

// The device may pause, resume or quit at any moment of the start-up, so each step here first asks
// whether what it needs exists.
namespace Vostrel::Scripts {
namespace {

void SaveBoards() {
  if (GameManager::Instance().GetGameState() == GameState::Running) {
    SaveManager::Instance().SaveGame(true);
  } else {
    SaveManager::Instance().SaveBoardDataDirectly();
  }
}

void SaveProgress() {
  if (GameEntry::IsMainSceneLoaded()) SaveBoards();
  const UserProxy* user = GameFacade::Instance().GetUserProxy();
  if (!user) return;
  user->SaveGoogleAdsTaichiData();
}

void OnPause(bool paused) {
  if (paused) SaveProgress();
}

}  // namespace

void GameFacade::InitializeController() {
  RegisterCommand<StartupCommand>(Commands::START_UP);
  RegisterCommand<InitProxyCommand>(Commands::INIT_PROXIES);
  App().quits.Subscribe(SaveProgress);
  App().pauses.Subscribe(OnPause);
}

}  // namespace Vostrel::Scripts
