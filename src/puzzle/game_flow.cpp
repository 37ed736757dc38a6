/*
 * Runs a game's life: start, replay, resume and revive. Init resets the manager and then
 * subscribes to the start, reset and replay events. Both modes pass through StartGame, which
 * clears the old game, sets the mode and hands the screen step to the interstitial offer as a
 * callback. That step either replays on the open board or opens the board window.
 * FillHasLoadedGame puts a saved game back, and relies on the mode being set and the cells being
 * created already.
 */
#include <ranges>

#include "config/i18n.h"
#include "engine/reactive/timer.h"
#include "foundation/log_manager.h"
#include "frame/game_events.h"
#include "frame/game_facade.h"
#include "puzzle/adventure/event_activity_manager.h"
#include "puzzle/board/effects.h"
#include "puzzle/game_manager.h"
#include "puzzle/generator/block_generator.h"
#include "puzzle/save_manager.h"
#include "services/ads/interstitial.h"
#include "services/device/native_manager.h"
#include "ui/ui_manager.h"

namespace OrvantelGame {
namespace {

// The player is asked to allow reminders once they have shown that they like the game.
constexpr int PERMISSION_GAME_COUNT = 3;
// Compared for equality, so a player already past this level is not asked by that test.
constexpr int PERMISSION_EVENT_LEVEL = 2;

// A replay begins in place, on the board screen that is open already.
void ShowBoard(GameType gameType, bool regame) {
  if (regame) {
    SaveManager::Instance().ClearLocalByMode(gameType, true);
    Notify(NotiName::INIT_NEW_GAME);
  } else {
    UIManager::Instance()->OpenUIWindow(WindowName::CORE_GAME_VIEW, NO_ANIM);
  }
}

// Whoever asked for the level closes its own window next, so the map comes back after that.
void RefuseLevel() {
  UIManager::Instance()->PushMessage(I18N::T("UI_EVENT_LEVEL_UNAVAILABLE"));
  Timer::EndOfFrame().Subscribe([] {
    UIManager& windows = *UIManager::Instance();
    windows.CloseUIWindow(WindowName::CORE_GAME_VIEW, NO_ANIM);
    if (const auto map = windows.OpenUIWindow(WindowName::ADVANTURE_MAIN_VIEW, NO_ANIM)) {
      map->Refresh();
    }
  });
}

}  // namespace

void GameManager::Init() {
  Singleton::Init();
  Reset();
  using EventManager::Register;
  Register<GameEvents::NormalGameStart>().Subscribe([this](auto) { StartNormalGame(false); });
  Register<GameEvents::AdvantureGameStart>().Subscribe([this](auto) { StartAdvantureGame(false); });
  Register<GameEvents::ResetGame>().Subscribe([this](auto) { Reset(); });
  Register<GameEvents::GameAgain>().Subscribe([this](auto again) { GameAgain(again.gameType); });
}

void GameManager::Reset() {
  mSingleUseData.Reset();
  mCatchShape = nullptr;
  mGameState = GameState::Init;
  ClearWillPutGrids();
  mScoreComputer.Reset();
  mScore = 0;
  // The result is ignored, so waiting points are dropped and not added. Taking them also voids the
  // claims of badges still to come, which would otherwise belong to the finished game.
  TakePendingPoints();
  for (const Handle<BlockGrid>& grid : mGridMatrix | std::views::join) {
    // Init resets too, and the board screen may not have handed over its cells by then.
    if (grid) grid->ResetData();
  }
  mLastPutShapeLeftBottomPos = NO_CELL;
  Clear3PutShapes();
  ReturnTouchEffect(lastPlayingTouchVFX);
}

void GameManager::ClearGame() {
  Reset();
  mGenerator->ResetGenerator();
}

void GameManager::GameAgain(GameType gameType) {
  if (gameType == GameType::Adventure) return StartAdvantureGame(true);
  if (gameType == GameType::Normal) return StartNormalGame(true);
  LogManager::LogError("游戏模式出错!!!");
}

void GameManager::StartGame(GameType gameType, std::string_view placement, Action afterStep) {
  ClearGame();
  mGameType = gameType;
  OfferInterstitial(placement, std::move(afterStep));
}

void GameManager::StartNormalGame(bool regame) {
  StartGame(GameType::Normal, Placement::NORMAL_GAME_START, [regame] {
    ShowBoard(GameType::Normal, regame);
    if (User().GameCount() == PERMISSION_GAME_COUNT) {
      NativeManager::Instance().RequestNotificationPermissionOnce();
    }
  });
}

void GameManager::StartAdvantureGame(bool regame) {
  // Tested before StartGame, so a refused level leaves the current game uncleared and makes no
  // interstitial offer.
  if (!EventActivityManager::Instance().IsLevelPlayable()) return RefuseLevel();
  StartGame(GameType::Adventure, Placement::EVENT_GAME_START, [regame] {
    ShowBoard(GameType::Adventure, regame);
    if (!regame && User().CurEventLevel() == PERMISSION_EVENT_LEVEL) {
      NativeManager::Instance().RequestNotificationPermissionOnce();
    }
  });
}

void GameManager::FillHasLoadedGame() {
  SaveManager& saves = SaveManager::Instance();
  // Guards the dereferences below. Without a valid save the game stays as it is.
  if (!saves.IsGridsValid(mGameType)) return;
  if (IsAdventure()) {
    const EventBoardData& saved = *saves.GetEventBoardData();
    mScore = saved.score;
    // The score is stored first, so that listeners can read the restored value from the manager.
    Notify(NotiName::SET_SCORE_DIRECTLY);
    mSingleUseData.genShapeCount = saved.generateShapeCount;
    InitTargets(saved.targets);
    FillMatrixData(saved.gridDatas);
    // Sent last, so that whoever rebuilds the tray finds the score, targets and board restored.
    // The classic branch sends no such notice.
    Notify(NotiName::PUT_SHAPE_FROM_LOCAL_DATA, saved.willPutShapes);
  } else {
    const NormalBoardData& saved = *saves.GetNormalBoardData();
    mScore = saved.score;
    Notify(NotiName::SET_SCORE_DIRECTLY);
    mScoreComputer.SetNotClearLinePutCount(saved.notClearLinePutCount);
    mScoreComputer.SetIsLastClearLines(saved.lastClearLine);
    mScoreComputer.SetCurCombo(saved.combo);
    FillMatrixData(saved.gridDatas);
  }
}

void GameManager::FillMatrixData(const GridDatas& gridDatas) {
  for (const Handle<BlockGrid>& grid : mGridMatrix | std::views::join) {
    grid->InitData(gridDatas[grid->x][grid->y]);
  }
}

void GameManager::GameRevive() {
  // With no last cell, GetGridType gives a gem's cell the piece's plain colour until a preview on
  // the board sets a new one.
  mLastPutShapeLeftBottomPos = NO_CELL;
  Notify(NotiName::GAME_REVIVE);
}

}  // namespace OrvantelGame
