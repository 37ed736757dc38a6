/*
 * Leads a new player through three prepared boards, each with one piece in the middle slot.
 * BeginGuide clears the game and shows the first; AdvanceGuide brings the next after a pause, and
 * after the third calls EndGuide, which records the end of the tutorial and starts a real game.
 * The current step is kept in GameManager as guideStep, counted from 1.
 */
#include <algorithm>
#include <limits>

#include "engine/tween/motions.h"
#include "foundation/node_extensions.h"
#include "puzzle/save_manager.h"
#include "screens/core_game/core_game_view.h"
#include "services/analytics/game_log_manager.h"
#include "services/analytics/log_events.h"
#include "ui/sorting_layers.h"
#include "ui/ui_manager.h"

namespace Orvantel::UI {
namespace {

constexpr int MIDDLE_SLOT = 1;
constexpr int ROW_OF_THREE = 7;
constexpr int COLUMN_OF_THREE = 6;
constexpr Seconds STEP_DELAY = 0.9s;

struct GuideStep {
  std::string_view logKey;
  const ConstDefine::BoardPattern& board;
  ShapeData piece;
};

constexpr std::array<GuideStep, 3> STEPS{{
    {LogEvent::GUIDE_STEP_1, ConstDefine::GUIDE_1, {ROW_OF_THREE, GridType::Yellow}},
    {LogEvent::GUIDE_STEP_2, ConstDefine::GUIDE_2, {COLUMN_OF_THREE, GridType::Green}},
    {LogEvent::GUIDE_STEP_3, ConstDefine::GUIDE_3, {ROW_OF_THREE, GridType::DarkBlue}},
}};

}  // namespace

void CoreGameView::BeginGuide() {
  GameManager::Instance().Reset();
  ResetScore();
  SetLayer(guideHandNode->GetOrAdd<Canvas>(), SortingLayer::GAME_UI, 1);
  GuideStep1();
}

void CoreGameView::GuideStep1() {
  GameManager::Instance().guideStep = 1;
  ShowGuideStep(1);
}

void CoreGameView::GuideStep2() { ShowGuideStep(2); }
void CoreGameView::GuideStep3() { ShowGuideStep(3); }

void CoreGameView::ShowGuideStep(int step) {
  // step must be 1 to 3, one more than its index in STEPS.
  const auto& [logKey, board, piece] = STEPS[step - 1];
  GameLogManager::Instance().SendGuideLog(logKey);
  GameManager::Instance().ResetCombo();
  for (const Handle<BlockGrid>& grid : blockGrids) grid->SetGridForGuide(board[grid->y][grid->x]);
  PutSingleShape(MIDDLE_SLOT, piece);
  guideStep1Shape->SetActive(step == 1);
  guideStep2Shape->SetActive(step == 2);
  guideStep3Shape->SetActive(step == 3);
  // PointAtGap reckons in the space of putShapeParent, so the hand must be its child before it is
  // moved.
  guideHandNode->SetParent(*putShapeParent);
  PointAtGap();
  GiveTheMessageRoomAboveTheBoard();
}

// The hand reaches below the tray, and the hints lie above the board: a lasting message lies
// between the board and the hint, where the guide shows nothing.
void CoreGameView::GiveTheMessageRoomAboveTheBoard() {
  Rect room = WorldRectOf(gameZoneImage);
  room.min.y = room.max.y;
  // The open top lets the lowest label decide: with the board's edge at 4 and labels starting at 7
  // and 6, the room runs from 4 to 6.
  room.max.y = std::numeric_limits<float>::max();
  for (const Label* label : guideIntoText->GetAllInChildren<Label>()) {
    room.max.y = std::min(room.max.y, WorldRectOf(*label).min.y);
  }
  UIManager::Instance()->SetLastingMessageRoom(*this, room);
}

// Every gap is centred on the board, whose distance from the tray depends on the screen.
void CoreGameView::PointAtGap() {
  // When both sides are odd, the middle of the list is the middle cell: of 9 by 9 cells, index 40
  // is x 4, y 4.
  const Node& centre = blockGrids[blockGrids.size() / 2]->GetNode();
  PlayGuideNodeMoveAnim(putShapeParent->WorldToLocal(centre.WorldPosition()) - Vec2{0, 6});
}

void CoreGameView::PlayGuideNodeMoveAnim(Vec2 endPos) {
  // The earlier loop must end first, or it would go on pulling the hand along its old path.
  StopGuideHand();
  guideHandNode->position = ConstDefine::SHAPE_POSITIONS[MIDDLE_SLOT];
  guideHandNode->Show();
  handleSeq = Sequence(this)
                  .Append(MoveTo(guideHandNode, endPos, 5s).Ease(Ease::OutQuint))
                  .Wait(1s)
                  .Loops(FOR_EVER);
}

void CoreGameView::StopGuideHand() {
  handleSeq.Kill();
  guideHandNode->Hide();
}

void CoreGameView::AdvanceGuide() {
  // This refers to GameManager's own counter, which is raised at once, while the new board waits
  // for STEP_DELAY. The closure takes a copy of the number.
  int& step = GameManager::Instance().guideStep;
  if (step == std::ssize(STEPS)) return EndGuide();
  ++step;
  Delay(STEP_DELAY, [this, next = step] { next == 2 ? GuideStep2() : GuideStep3(); });
}

void CoreGameView::EndGuide() {
  User().SetGuideEnd(true);
  UIManager::Instance()->SetLastingMessageRoom(*this, {});
  SetComboBarWidth(0);
  for (const Handle<BlockGrid>& grid : blockGrids) grid->ResetData();
  // Nothing of the tutorial may be resumed as a classic game when the screen next opens.
  SaveManager::Instance().ClearLocalByMode(GameType::Normal, true);
  ShowInterface();
  User().SetBannerShow(true);
  RefreshBanner();

  // A player who once quit the tutorial may meet it again on the way into a level.
  if (GameManager::Instance().IsAdventure()) return InitNewGame();
  // The classic game is dealt straight away, without the flashes of InitNewGame.
  Generate3Shapes();
  BeginPlay();
}

}  // namespace Orvantel::UI
