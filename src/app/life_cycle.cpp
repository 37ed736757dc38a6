#include "app/failing_saves.h"
#include "app/game_entry.h"
#include "app/start_up.h"
#include "engine/host/application.h"
#include "frame/game_facade.h"
#include "puzzle/game_manager.h"
#include "puzzle/save_manager.h"
#include "services/ads/ads_manager.h"
#include "services/ads/game_ads_manager.h"
#include "services/ads/interstitial.h"
#include "services/device/native_manager.h"

// The device may pause, resume or quit at any moment of the start-up, so each step here first asks
// whether what it needs exists.
namespace Vostrel::Scripts {
namespace {

// Before the first game there is nothing of this launch to write.
void SaveBoards() {
  const GameManager& game = GameManager::Instance();
  if (game.GetGameType() == GameType::None) return;
  if (game.GetGameState() == GameState::Running) {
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

void OnPause() {
  NativeManager& device = NativeManager::Instance();
  if (GameEntry::IsMainSceneLoaded() && User().PopNoti() && device.AreNotificationsEnabled()) {
    device.AddLocalNoti();
  }
  SaveProgress();
}

void OnResume() {
  if (!GameEntry::IsMainSceneLoaded()) return;
  if (!AdsManager::Instance().IsShowAdPausedGame()) OfferResumeInterstitial();
  GameAdsManager::Instance().SetIsRvPlayed(false);
  AdsManager::Instance().ResetShowAdPausedGame();
  NativeManager::Instance().RemoveLocalNoti();
}

}  // namespace

void GameFacade::InitializeController() {
  RegisterCommand<StartupCommand>(Commands::START_UP);
  RegisterCommand<InitProxyCommand>(Commands::INIT_PROXIES);
  WatchFailingSaves();
  App().quits.Subscribe(SaveProgress);
  App().pauses.Subscribe([](bool paused) { paused ? OnPause() : OnResume(); });
}

}  // namespace Vostrel::Scripts
