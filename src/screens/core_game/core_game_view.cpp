/*
 * Prepares the board screen and decides how a game starts on it. OnCreate numbers the cells and
 * hands them to GameManager with the nodes it works on; OnOpen then picks the tutorial, a saved
 * game or a new one. The last two go through the target banner or a pair of flashes, and play
 * begins in the callback at the end of that chain. OnUpdate adds to the game time only while
 * GameManager's state is Running.
 */
#include "screens/core_game/core_game_view.h"

#include "config/res.h"
#include "engine/host/application.h"
#include "frame/custom_param.h"
#include "puzzle/adventure/event_activity_manager.h"
#include "puzzle/board/effects.h"
#include "puzzle/save_manager.h"
#include "resources/asset_loader.h"
#include "services/ads/ads_manager.h"
#include "services/ads/game_ads_manager.h"
#include "services/analytics/game_log_manager.h"
#include "services/device/native_manager.h"
#include "ui/ui_manager.h"

namespace Orvantel::UI {
namespace {

// On a squarer phone the banner would cover the tray.
constexpr double LOWEST_BANNER_RATIO = 1.77;

}  // namespace

void CoreGameView::OnCreate() {
  UIWindowBase::OnCreate();
  // The list runs row by row, so i gives both coordinates: i = X_NUM + 2 is x 2, y 1, the third
  // cell of the second row. The flashes and the tutorial look up their patterns by these.
  for (int i = 0; i < std::ssize(blockGrids); ++i) {
    blockGrids[i]->x = i % ConstDefine::X_NUM;
    blockGrids[i]->y = i / ConstDefine::X_NUM;
  }
  PlaceBlocks();

  GameManager& game = GameManager::Instance();
  game.InitGrids(blockGrids);
  game.InitParentTransform(BoardTransform, putShapeParent, goodNode, comboNode);
  game.InitVFXPutTrans(vfxXPutTrans, vfxYPutTrans, vfxSquarePutTrans);

  bgMask->GetNode().GetOrAdd<PointerTrigger>().clicks.Subscribe(this, [this] {
    PlayTouchEffect(mLastPlayingTouchVFX, bgMask, Input::Current().PointerPosition());
  });
}

// Takes the place of the base's step, so the board screen never sees the back key.
void CoreGameView::OnUpdate() {
  GameManager& game = GameManager::Instance();
  if (game.GetGameState() != GameState::Running) return;
  game.SetGameTime(game.GameTime() + static_cast<float>(App().DeltaTime().count()));
}

// These two never end, and would keep the loop awake behind another screen.
void CoreGameView::OnDisable() {
  mComboSeq.Kill();
  handleSeq.Kill();
}

void CoreGameView::OnBackPressed() {
  UIWindowBase::OnBackPressed();
  ClosePauseView();
}

void CoreGameView::OnOpen() {
  UIWindowBase::OnOpen();
  noSpaceLeft->Hide();
  comboTipAnim->Hide();
  gameZoneImage->GetNode().position = BOARD_POSITION;
  gameZoneImage->sprite = AssetLoader::LoadSprite("tex_game_border", Res::ATLAS_COMMON);
  ShowInterface();
  ScoreBgAdp();

  // An unfinished tutorial comes before a saved game. ResumeGame relies on the check of the save
  // made here, since it dereferences the classic board data.
  if (!User().GuideEnd()) {
    BeginGuide();
  } else if (SaveManager::Instance().IsGridsValid(GameManager::Instance().GetGameType())) {
    ResumeGame();
  } else {
    InitNewGame();
  }
  HandleFirstTimeAddNoti();
  RefreshBanner();
}

// The tutorial shows its caption in place of everything above the board.
void CoreGameView::ShowInterface() {
  // The result depends on GuideEnd(), so EndGuide sets that flag before it calls this again.
  const bool isPlaying = User().GuideEnd();
  const bool isAdventure = GameManager::Instance().IsAdventure();
  guideIntoText->SetActive(!isPlaying);
  comboStateBg->SetActive(isPlaying);
  scoreBgRectTrans->SetActive(isPlaying);
  scoreText->SetActive(isPlaying);
  pause->SetActive(isPlaying);
  normalNode->SetActive(!isAdventure);
  eventNode->SetActive(isPlaying && isAdventure);
  maxScoreText->GetNode().Parent()->SetActive(isPlaying && !isAdventure);
  UpdateMaxScore();
}

void CoreGameView::InitNewGame() {
  GameManager& game = GameManager::Instance();
  ResetScore();
  HideComboTips();
  UpdateComboState(true);
  GameLogManager::Instance().SendStartNewGame();

  const auto dealAndPlay = [this] {
    Generate3Shapes();
    BeginPlay();
  };
  if (game.IsAdventure()) {
    // The targets must be set before ShowTargetBanner, which reads them back from GameManager.
    game.InitTargets(EventActivityManager::Instance().GetTargets());
    game.InitAdventureMatrixGrid();
    ShowTargetBanner(dealAndPlay);
    User().SetAdventureGameStartTimes(User().AdventureGameStartTimes() + 1);
  } else {
    // Every cell fades in and out again before the first pieces are dealt. The closures hold
    // copies because they run after this method has returned.
    PlayStartFlashScreen(true, false, [=, this] { PlayEndStartFlashScreen(false, dealAndPlay); });
    PlaySound(Res::SOUND_BEGIN);
    User().SetNormalGameStartTimes(User().NormalGameStartTimes() + 1);
  }
}

void CoreGameView::ResumeGame() {
  GameManager& game = GameManager::Instance();
  // The old game is cleared before the saved one is loaded, and the combo bar is drawn at the end
  // so that it shows the loaded counts.
  game.Reset();
  ResetScore();
  game.FillHasLoadedGame();
  if (game.IsAdventure()) {
    ShowTargetBanner([this] { BeginPlay(); });
  } else {
    const NormalBoardData& saved = *SaveManager::Instance().GetNormalBoardData();
    // The pieces are copied into the closure, which runs only after both flashes.
    const auto restoreAndPlay = [this, shapes = saved.willPutShapes] {
      Notify(NotiName::PUT_SHAPE_FROM_LOCAL_DATA, shapes);
      BeginPlay();
    };
    // The second flash passes true and so skips the taken cells: the saved blocks stay while the
    // filler colours fade.
    PlayProgressLoadStartFlashScreen(saved.gridDatas,
                                     [=, this] { PlayEndStartFlashScreen(true, restoreAndPlay); });
    PlaySound(Res::SOUND_BEGIN);
  }
  UpdateComboState(true);
}

void CoreGameView::ShowTargetBanner(Action then) {
  const std::vector<TargetInfo>& targets = GameManager::Instance().TargetInfoList();
  PrepareTargetsInfo(targets);
  const Handle<UIWindowBase> banner =
      UIManager::Instance()->OpenUIWindow(WindowName::ADVANTURE_TARGET_BANNER_VIEW, NO_ANIM);
  // Without a banner nothing else would call then, and the game would not begin.
  if (banner) {
    banner->Refresh({targets, std::move(then)});
  } else {
    then();
  }
  PlaySound(Res::SOUND_LEVEL_APPEAR);
}

void CoreGameView::HandleFirstTimeAddNoti() const {
  if (GameManager::Instance().GetGameType() == GameType::Normal && User().GameCount() > 2) {
    NativeManager::Instance().RequestNotificationPermissionOnce();
  }
}

void CoreGameView::RefreshBanner() const {
  if (!GetNode().IsActiveInHierarchy()) return;
  // A tablet gets the banner at any ratio, a phone only from 1.77 up: 2.0 passes, 1.5 does not.
  if (AdsManager::Instance().IsTablet() ||
      CustomParam::Instance()->screenRatio >= LOWEST_BANNER_RATIO) {
    GameAdsManager::Instance().ShowBanner();
  }
}

void CoreGameView::ClosePauseView() {
  UIManager::Instance()->OpenUIWindow(WindowName::PAUSE_VIEW, WITH_ANIM);
}

}  // namespace Orvantel::UI
