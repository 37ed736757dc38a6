#pragma once

#include <functional>
#include <vector>

#include "engine/canvas/layout.h"
#include "puzzle/board/gem_counters.h"
#include "puzzle/board_records.h"
#include "screens/target_item.h"
#include "ui/window_mediator.h"

namespace Orvantel::UI {

// The board screen of both modes. It keeps nothing of the game itself: it shows GameManager's
// state, deals the pieces, and notices when the game is over.
class CoreGameView final : public UIWindowBase {
 public:
  static constexpr std::string_view WINDOW_NAME = WindowName::CORE_GAME_VIEW;
  static constexpr Vec2 BOARD_POSITION{0, 100};

  std::vector<Handle<BlockGrid>> blockGrids;  // Row by row from the top left.
  Handle<Node> BoardTransform, putShapeParent, goodNode, comboNode;
  std::vector<Handle<Node>> vfxXPutTrans, vfxYPutTrans, vfxSquarePutTrans;
  Handle<Button> pause;

  Handle<Label> scoreText;
  Handle<Label> maxScoreText;  // Its parent is the whole best-score group.
  Handle<Node> scoreBgRectTrans, breakRecordTrail;

  Handle<Image> comboStateBg, comboStateBar, comboState1GlowBg;
  Handle<Label> comboStateText;
  Handle<Node> comboStateLeftParticle, comboStateRightParticle, comboTipAnim;
  Handle<ParticleSystem> comboExtendVFX;
  Handle<Image> gameZoneImage, gameZoneComboImage;

  Handle<Image> noSpaceLeft;
  Handle<Label> noSpaceLeftText;

  Handle<Node> normalNode, eventNode, scoreNode, diamondNode;
  Handle<Image> scoreProgress;
  Handle<Label> targetScoreText, earnScoreText;
  Handle<HorizontalLayoutGroup> targetScoreHorizontalLayoutGroup;
  std::vector<Handle<TargetItem>> targetItems;

  Handle<Node> guideIntoText, guideHandNode, guideStep1Shape, guideStep2Shape, guideStep3Shape;

  // The edges of the room above and below the board, and the blocks that are centred in it.
  Handle<Node> topUp, topAreaUpTrans, topAreaDownTrans, topRootTrans;
  Handle<Node> bottomAreaUpTrans, bottomAreaDownTrans, bottomTrans;

  // Opening and starting, in core_game_view.cpp.
  void OnOpen() override;
  void OnBackPressed() override;
  void InitNewGame();
  void RefreshBanner() const;

  // Despite its name, this opens the pause popup.
  void ClosePauseView();

  // The tray and the check after each move, in tray.cpp.
  void PutShapesFromLocal(const ShapeDatas& shapeDatas);
  void PutEventShapesFromLocal(const EventShapeDatas& eventShapeDatas);
  void RemoveShapeIndex(int removeIndex);
  void CheckGenerateShapes();
  void GameRevive();

  // The score and the targets, in score.cpp.
  void UpdateScoreText(int addScore);
  void SetScore();
  void FlyTrail();
  void UpdateDiamondTargetView(GridType diamondType);
  Node* GetTargetDiamondTransform(GridType diamondType) const;

  // The combo bar, in combo_bar.cpp.
  void UpdateComboState(bool isInit);
  void ComboState1BgBreathAnim();
  void PlayComboTipsExpAnim();
  void ComboShakeBoard();
  void HideComboTips();

  // The flashes and the overlay, in flashes.cpp. A flash locks the touch while it runs.
  void PlayStartFlashScreen(bool isStartLevelShow, bool ignoreNotEmptyGrid, Action callback);
  void PlayEndStartFlashScreen(bool ignoreNotEmptyGrid, Action callback = {});
  void PlayProgressLoadStartFlashScreen(const GridDatas& gridDatas, Action callback);
  void PlayLevelCompletedAnim(Action callback = {});

  // Fitting to the screen, in layout.cpp.
  void ScoreBgAdp();

  // The tutorial, in guide.cpp.
  void GuideStep1();
  void GuideStep2();
  void GuideStep3();
  void PlayGuideNodeMoveAnim(Vec2 endPos);
  void StopGuideHand();
  void PlayGuideStep1Anim() { PointAtGap(); }
  void PlayGuideStep2Anim() { PointAtGap(); }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;

  void ShowInterface();
  void ResumeGame();
  void ShowTargetBanner(Action then);
  void HandleFirstTimeAddNoti() const;

  void Generate3Shapes();
  void Deal(std::span<const ShapeContent> contents, std::span<const GridType> colors);
  void PutSingleShape(int slot, const ShapeData& data, const DiamondInfo& gem = {});
  void BeginPlay();
  void CheckGameEnd();

  void ResetScore();
  void UpdateMaxScore();
  void UpdateMaxScoreWithAnim();
  void UpdateClassicScore();
  void UpdateTargetScore(int target);
  void PrepareTargetsInfo(std::span<const TargetInfo> targets);
  void CheckScoreTargetComplete();

  void HideComboGlow();
  void SetComboBarWidth(float width);

  void Flash(bool ignoreNotEmptyGrid, const std::function<Tween(BlockGrid&)>& animate,
             Action callback);
  void PlayFailedAnim(Action callback);
  void PlayOverlay(std::string_view key, float alpha, Action callback);

  void PlaceBlocks();

  void BeginGuide();
  void ShowGuideStep(int step);
  void PointAtGap();
  void GiveTheMessageRoomAboveTheBoard();
  void AdvanceGuide();
  void EndGuide();

  Tween mComboSeq, mGameZoneComboImgSeq, mComboBarTween, mShake, handleSeq;
  Handle<Node> mLastPlayingTouchVFX;
};

// Binds the pause button, and turns the game's notifications into the screen's operations.
class CoreGameViewMediator final : public WindowMediator<CoreGameView>, public GemCounters {
 public:
  static constexpr std::string_view NAME = MEDIATOR_NAME;

  using WindowMediator::WindowMediator;

  CoreGameView* coreGameView() const { return ViewComponent(); }

  void OnRegister() override { Bind(mView->pause, &CoreGameView::ClosePauseView); }
  std::vector<std::string_view> ListNotificationInterests() const override;
  void HandleNotification(const Notification& notification) override;
  Node* GetTargetDiamondTransform(GridType diamondType) const override;
};

}  // namespace Orvantel::UI
