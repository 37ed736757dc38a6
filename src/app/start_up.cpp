#include "app/start_up.h"

#include "app/loading_page.h"
#include "config/res.h"
#include "config/table_manager.h"
#include "engine/host/application.h"
#include "foundation/log_manager.h"
#include "frame/game_facade.h"
#include "resources/asset_loader.h"
#include "resources/audio_manager.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "ui/ui_manager.h"
#include "ui/window_names.h"

namespace Vostrel::Scripts {
namespace {

Action mGameLogicExecuter;

}  // namespace

void InitEntry::Init(Action gameLogicExecuter) {
  mGameLogicExecuter = std::move(gameLogicExecuter);
  StartRoutine(ResManager::Instance().InitAssets(InitResCompleted));
}

void InitEntry::InitResCompleted() {
  AudioManager::Instance().Init();
  if (mGameLogicExecuter) mGameLogicExecuter();
}

void GameFacade::Launch(LoadingPage& page) {
  RegisterMediator(std::make_shared<LoadingPageMediator>(page));
  SendNotification(Commands::START_UP);
}

void StartupCommand::Execute(const Notification& /*notification*/) {
  LogManager::Log("START_UP 命令启动...");
  Notify(Commands::INIT_PROXIES);
  LogManager::Log("资源初始化完成...");
  PoolManager::Instance()->InitPool();
  LoadTablesFormBundle([] {
    AssetLoader::PreloadSpriteAtlas([] { Notify(NotiName::LOADING_PROGRESS_UPDATE, 1.0f); },
                                    AssetLoader::CommonSprites);
  });
}

void StartupCommand::LoadTablesFormBundle(Action tablesLoaded) {
  TableManager::LoadTableFromBundle(Res::TABLE, std::move(tablesLoaded));
}

void InitProxyCommand::Execute(const Notification& /*notification*/) {
  auto user = std::make_unique<UserProxy>([] { return App().Device().deviceId; });
  user->ratingDue.Subscribe(
      [] { UIManager::Instance()->OpenUIWindow(WindowName::RATE_US_VIEW, WITH_ANIM); });
  GameFacade::Instance().RegisterProxy(std::move(user));
}

}  // namespace Vostrel::Scripts
