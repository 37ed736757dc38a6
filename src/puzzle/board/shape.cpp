/*
 * Carries one piece through a drag. A press moves it under the board and registers it with
 * GameManager as the caught shape, each update moves it and has GameManager look for cells to land
 * on, and the release either fills those cells or sends it back to its tray slot. The caught shape
 * is shared by all pieces, so it blocks a second pick-up until it is set back to null.
 */
#include "puzzle/board/shape.h"

#include <fmt/core.h>

#include "config/res.h"
#include "engine/core/random.h"
#include "engine/tween/motions.h"
#include "foundation/node_extensions.h"
#include "frame/game_facade.h"
#include "puzzle/board/effects.h"
#include "puzzle/game_manager.h"
#include "resources/pool_manager.h"
#include "ui/sorting_layers.h"
#include "ui/ui_helper.h"
#include "ui/ui_manager.h"

namespace Game::Scripts::Game::Core {
namespace {

// A picked-up piece starts just below the board, so that the finger never covers it.
constexpr float LIFTED_Y = -540;
constexpr Seconds RETURN_TIME = 0.05s;

Vec2 InTray(Vec2 screen) {
  return UIManager::Instance()->uiCamera->ScreenToLocal(
      screen, GameManager::Instance().PutShapesRectTransform());
}

bool HasGameEnded() { return GameManager::Instance().GetGameState() == GameState::End; }

void ReplayGuideHand() {
  // Only the first two guide steps have a hand to bring back.
  const int step = GameManager::Instance().guideStep;
  if (step == 1) Notify(NotiName::GUIDE_STEP_1);
  if (step == 2) Notify(NotiName::GUIDE_STEP_2);
}

}  // namespace

std::string Shape::PathOf(int shapeType) {
  return fmt::format("Assets/Game/GameRes/Prefabs/UI/prefab_shape_{0}.prefab", shapeType);
}

void Shape::SetShapeColor(GridType color) {
  mShapeColor = color;
  for (const Handle<Image>& tile : shapeImages) tile->sprite = UIHelper::GetGridSprite(color);
}

void Shape::AttachDiamond(GridType gemType, int cellIndex) {
  // Pieces are pooled, so a mark from an earlier deal is dropped even when no gem follows.
  diamondInfo.reset();
  if (!IsGem(gemType)) return;
  if (cellIndex < 0) cellIndex = SharedRandom().Range(0, std::ssize(validGridVectors));
  diamondInfo = {cellIndex, gemType};
  // This overrides one tile that SetShapeColor painted, so the colour has to be set before the gem
  // is attached.
  shapeImages.at(cellIndex)->sprite = UIHelper::GetGridSprite(gemType);
}

void Shape::Recycle() {
  Hide();
  // Killing the tweens also drops the end of a return to the tray, which would have restored the
  // layer, so that is done directly below.
  KillTweens(this);
  mIsPointerDown = false;
  RestoreLayer();
  ShowShadows(true);
  PoolManager::Instance()->Return(PathOf(shapeType), this);
}

void Shape::OnCreate() {
  WantUpdate();
  auto& trigger = clickArea->GetNode().GetOrAdd<PointerTrigger>();
  trigger.downs.Subscribe(this, [this](const Pointer& pointer) { OnPointerDown(pointer); });
  trigger.ups.Subscribe(this, [this](const Pointer& pointer) { OnPointerUp(pointer); });
}

void Shape::OnUpdate() {
  // A drag ends here when the caught shape has been cleared elsewhere or the game is over, even if
  // the finger is still down.
  if (!GameManager::Instance().CatchShape() || HasGameEnded()) mIsPointerDown = false;
  if (mIsPointerDown) Follow(Input::Current().PointerPosition());
}

void Shape::OnPointerDown(const Pointer& pointer) {
  GameManager& game = GameManager::Instance();
  if (HasGameEnded()) return ReturnShape();
  // While one piece is held, a press on another is ignored.
  if (game.CatchShape() || mIsPointerDown) return;
  PlayTouchEffect(game.lastPlayingTouchVFX, game.PutShapesRectTransform(), pointer.position);

  Node& node = GetNode();
  node.SetParent(game.BoardRectTransform());
  // The piece may still be shrinking back into the tray from its last release.
  KillTweens(node);
  node.SetScale(1);
  node.position.y = LIFTED_Y;
  // The distance to the finger is kept for the whole drag. A press at a tray height of -700 gives
  // -540 + 700 = 160, so the piece stays 160 above the finger.
  mDragShiftY = LIFTED_Y - InTray(pointer.position).y;

  ShowShadows(false);
  mIsPointerDown = true;
  game.SetCatchShape(this);
  SetLayer();
  if (!User().GuideEnd()) Notify(NotiName::STOP_GUIDE_HAND);
  PlaySound(Res::SOUND_TAP);
}

void Shape::OnPointerUp(const Pointer& pointer) {
  const GameManager& game = GameManager::Instance();
  // A reset may have put the piece back into its pool while it was pressed.
  if (!IsRunning()) return;
  if (HasGameEnded()) return ReturnShape();
  // A release whose press was ignored, or whose drag has already ended, does nothing.
  if (!std::exchange(mIsPointerDown, false)) return;

  // The shadow that the player saw decides, and the piece lands where it was drawn.
  if (!pointer.isCancelled && !game.WillPutGrids().empty() && game.CatchShape() == this) {
    return HandlePutShapes();
  }
  ReturnShape();
  if (!User().GuideEnd()) ReplayGuideHand();
}

void Shape::Follow(Vec2 screen) {
  GetNode().position = InTray(screen) + Vec2{0, mDragShiftY};
  GameManager::Instance().CheckShapeAttachBoard();
}

// The order matters. The cells are filled before the lines are checked, the slot is reported as
// free before new pieces are considered, and the piece is recycled once nothing here needs its
// data. The caught shape is cleared last, so no other piece can be picked up in between.
void Shape::HandlePutShapes() {
  GameManager& game = GameManager::Instance();
  Hide();
  for (const Handle<BlockGrid>& grid : game.WillPutGrids()) {
    grid->SetGrid(game.GetGridType(*grid, *this));
  }
  PlaySound(Res::SOUND_SET);
  game.ClearWillPutGrids();
  game.CheckClearLineAfterPutShape(*this);
  Notify(NotiName::REMOVE_PUTED_SHAPE_INDEX, index);
  Notify(NotiName::GENERATE_SHAPES_CHECK);
  Recycle();
  game.SetCatchShape(nullptr);
}

void Shape::ReturnShape() {
  GameManager& game = GameManager::Instance();
  mIsPointerDown = false;
  // The piece goes back under the tray first, because the slot position it moves to is local to
  // its parent.
  GetNode().SetParent(game.PutShapesRectTransform());
  KillTweens(this);
  ShowShadows(true);
  ScaleTo(this, TRAY_SCALE, RETURN_TIME).Ease(Ease::Linear);
  MoveTo(this, ConstDefine::SHAPE_POSITIONS[index], RETURN_TIME)
      .Ease(Ease::Linear)
      .OnComplete([this] { RestoreLayer(); });

  // Once the game has ended, the cells may be showing its last flash, which must not be undone.
  if (game.CatchShape()) game.HideAllGridShadow();
  game.SetCatchShape(nullptr);
  game.ClearWillPutGrids();
}

void Shape::SetLayer() { GetNode().GetOrAdd<Canvas>(); }

void Shape::RestoreLayer() {
  // A piece that was never picked up may have no canvas, and then there is nothing to restore.
  if (auto* canvas = GetNode().Get<Canvas>()) ResetLayer(*canvas, SortingLayer::DEFAULT, 0);
}

void Shape::ShowShadows(bool shown) {
  for (const Handle<Image>& image : shapeShadowImages) image->SetActive(shown);
}

}  // namespace Game::Scripts::Game::Core
