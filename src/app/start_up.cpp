/*
 * Carries the start-up from the asset store to full progress, as a chain in which the slow steps
 * continue through callbacks. InitEntry waits for the assets and runs the action it was given,
 * with which the loading page calls GameFacade::Launch. That sends START_UP, whose command has the
 * user data made, fills the pool, loads the tables, connects the analytics and preloads the common
 * atlases.
 */
#include "app/start_up.h"

#include "app/loading_page.h"
#include "config/res.h"
#include "config/table_manager.h"
#include "foundation/log_manager.h"
#include "frame/game_facade.h"
#include "resources/asset_loader.h"
#include "resources/audio_manager.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/facebook_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/analytics/game_log_manager.h"
#include "services/device/base_platform.h"
#include "ui/ui_manager.h"
#include "ui/window_names.h"

void Orvantel::LogManager::Init3rdLogSDK() {
  FacebookManager::Instance()->Init();
  FirebaseManager::Instance()->Init();
}

namespace Vostrel::Scripts {
namespace {

// Kept here because InitResCompleted is a plain function and cannot carry the action itself.
Action mGameLogicExecuter;

// The subscriptions hold logs by reference, so it must outlive them. The user data must be
// registered before this is called.
void ConnectAnalytics(const GameLogManager& logs) {
  const UserProxy& user = User();
  user.soundSwitched.Subscribe([&logs](bool isOn) { logs.LogSoundState(isOn); });
  user.musicSwitched.Subscribe([&logs](bool isOn) { logs.LogMusicState(isOn); });
  user.gameOverCounted.Subscribe([&logs] { logs.SendWinGameLevelLog(); });
  user.gameStartCounted.Subscribe([&logs] { logs.SendStartTimesEventWhenRegisterTimeLess7days(); });

  const UIManager& windows = *UIManager::Instance();
  windows.windowOpens.Subscribe([&logs](const std::string& name) { logs.LogUIOpenEvents(name); });
  windows.windowCloses.Subscribe([&logs](const std::string& name) { logs.LogUICloseEvents(name); });
}

}  // namespace

void InitEntry::Init(Action gameLogicExecuter) {
  // Stored before the routine starts, so that it is in place whenever the routine completes.
  mGameLogicExecuter = std::move(gameLogicExecuter);
  StartRoutine(ResManager::Instance().InitAssets(InitResCompleted));
}

void InitEntry::InitResCompleted() {
  AudioManager::Instance().Init();
  AdsManager::Instance().Init();
  LogManager::Init3rdLogSDK();
  if (mGameLogicExecuter) mGameLogicExecuter();
}

void GameFacade::Launch(LoadingPage& page) {
  // Registered before START_UP goes out, so that no report of progress is sent without a listener.
  RegisterMediator(std::make_shared<LoadingPageMediator>(page));
  SendNotification(Commands::START_UP);
}

void StartupCommand::Execute(const Notification& /*notification*/) {
  LogManager::Log("START_UP 命令启动...");
  // GameLogInit subscribes to the user data's events, so the proxy has to be made first.
  Notify(Commands::INIT_PROXIES);
  LogManager::Log("资源初始化完成...");
  PoolManager::Instance()->InitPool();
  LoadTablesFormBundle([] {
    GameLogInit();
    // This one report of 1 is enough to complete the loading page.
    AssetLoader::PreloadSpriteAtlas([] { Notify(NotiName::LOADING_PROGRESS_UPDATE, 1.0f); },
                                    AssetLoader::CommonSprites);
  });
}

void StartupCommand::LoadTablesFormBundle(Action tablesLoaded) {
  TableManager::LoadTableFromBundle(Res::TABLE, std::move(tablesLoaded));
}

void StartupCommand::GameLogInit() {
  GameLogManager::Instance().Init();
  ConnectAnalytics(GameLogManager::Instance());
}

void InitProxyCommand::Execute(const Notification& /*notification*/) {
  auto user = std::make_unique<UserProxy>([] { return BasePlatform::Instance().GetUdid(); });
  // Subscribed before the proxy is registered, as the move leaves this pointer empty.
  user->ratingDue.Subscribe(
      [] { UIManager::Instance()->OpenUIWindow(WindowName::RATE_US_VIEW, WITH_ANIM); });
  GameFacade::Instance().RegisterProxy(std::move(user));
}

}  // namespace Vostrel::Scripts
