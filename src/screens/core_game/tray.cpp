/*
 * Deals pieces into the tray, restores saved ones and decides after a move how the game goes on.
 * New sets go through Deal and saved ones through the two local loaders; both end in
 * PutSingleShape, which takes a pooled piece and records it by slot in GameManager.
 * CheckGenerateShapes and BeginPlay then test whether the tray still has a move, and a tray
 * without one leads to GameEndFlow.
 */
#include "config/res.h"
#include "engine/tween/motions.h"
#include "puzzle/board/effects.h"
#include "puzzle/save_manager.h"
#include "resources/pool_manager.h"
#include "screens/core_game/core_game_view.h"
#include "screens/game_end_flow.h"
#include "ui/ui_manager.h"

namespace Orvantel::UI {

void CoreGameView::Generate3Shapes() {
  GameManager& game = GameManager::Instance();
  game.Clear3PutShapes();
  const std::vector<GridType> colors = GameManager::Generate3ShapeColors();
  Deal(game.IsAdventure() ? game.GenerateEvent3Shapes() : game.GenerateNormal3Shapes(), colors);
}

void CoreGameView::GameRevive() {
  GameManager& game = GameManager::Instance();
  // Touches stay locked and the state stays Init until the new pieces are in place. BeginPlay then
  // sets Running and tests them against the board, and the save comes last to include them.
  UIManager::Instance()->LockTouch();
  game.SetGameState(GameState::Init);
  game.Clear3PutShapes();
  const std::vector<ShapeContent> contents = game.GenerateRevive3Shapes();
  Deal(contents, GameManager::Generate3ShapeColors());
  UIManager::Instance()->ForceUnlockTouch();
  BeginPlay();
  SaveManager::Instance().SaveSettledGame();
}

// Both spans are read by slot without a size check, so each needs at least PUT_SHAPE_COUNT
// entries.
void CoreGameView::Deal(std::span<const ShapeContent> contents, std::span<const GridType> colors) {
  GameManager& game = GameManager::Instance();
  for (int slot = 0; slot < ConstDefine::PUT_SHAPE_COUNT; ++slot) {
    const GridType gem = game.IsAdventure() ? contents[slot].gemType : GridType::None;
    PutSingleShape(slot, {contents[slot].shapeType, colors[slot]}, {.diamondType = gem});
  }
  int& sets = game.GetSingleUseData().genShapeCount;
  // A whole set counts as one, and the count stops at MAX_COUNT.
  if (game.IsAdventure()) sets = std::min(sets + 1, MAX_COUNT);
}

void CoreGameView::PutShapesFromLocal(const ShapeDatas& shapeDatas) {
  GameManager::Instance().Clear3PutShapes();
  for (int slot = 0; slot < std::ssize(shapeDatas); ++slot) {
    // A missing entry leaves its slot empty, and the other pieces keep their own places.
    if (shapeDatas[slot]) PutSingleShape(slot, *shapeDatas[slot]);
  }
}

void CoreGameView::PutEventShapesFromLocal(const EventShapeDatas& eventShapeDatas) {
  GameManager::Instance().Clear3PutShapes();
  for (int slot = 0; slot < std::ssize(eventShapeDatas); ++slot) {
    const std::optional<EventShapeData>& data = eventShapeDatas[slot];
    if (data) PutSingleShape(slot, *data, data->dimaondInfo.value_or(DiamondInfo{}));
  }
}

void CoreGameView::PutSingleShape(int slot, const ShapeData& data, const DiamondInfo& gem) {
  const Vec2 position = ConstDefine::SHAPE_POSITIONS[slot];
  auto& shape = PoolManager::Instance()->Take<Shape>(Shape::PathOf(data.shapeType));
  Node& node = shape.GetNode();
  node.PlaceUnder(*putShapeParent);
  node.position = position;
  // Set before Show, so the piece is not seen at another size before it grows to TRAY_SCALE.
  node.SetScale(0);
  node.Show();
  shape.SetShapeColor(data.shapeColor);
  shape.AttachDiamond(gem.diamondType, gem.diamondIndex);
  shape.index = slot;
  GameManager::Instance().PutShapes()[slot] = shape;
  ScaleTo(node, Shape::TRAY_SCALE, 0.3s).Ease(Ease::OutCirc);

  Node& effect = PlayPooledEffect(std::string(Res::PREFAB_SHAPE_COME_OUT), putShapeParent, 1.2s);
  effect.position = position;
  effect.SetAsFirstSibling();
}

void CoreGameView::RemoveShapeIndex(int removeIndex) {
  // Only the entry is cleared; the piece's node is not touched here.
  GameManager::Instance().PutShapes().at(removeIndex) = nullptr;
}

void CoreGameView::CheckGenerateShapes() {
  // Until the guide has ended it takes over the whole step, with no refill, end check or save
  // here.
  if (!User().GuideEnd()) return AdvanceGuide();
  if (!User().BannerShow()) {
    User().SetBannerShow(true);
    RefreshBanner();
  }
  const GameManager& game = GameManager::Instance();
  if (game.GetGameState() == GameState::End) return;
  // The refill precedes the end check, so that the check sees the new pieces and not an empty
  // tray.
  if (game.IsTrayEmpty()) Generate3Shapes();

  // A move that meets the target wins, though the level ends only when its gems or points arrive.
  if (!game.AreTargetsMet()) CheckGameEnd();
  // A desktop may end the program without a pause first, so each move goes to the disk.
  SaveManager::Instance().SaveSettledGame();
}

// A resumed level may be won already, and any new tray may have nothing that fits.
void CoreGameView::BeginPlay() {
  GameManager& game = GameManager::Instance();
  game.SetGameState(GameState::Running);
  if (game.AreTargetsMet()) {
    game.CompleteLevelIfWon();
  } else {
    CheckGameEnd();
  }
}

void CoreGameView::CheckGameEnd() {
  if (GameManager::Instance().CheckShapesCanPutOnBoard()) return;
  PlayFailedAnim([this] { GameEndFlow::Decide(*this); });
}

}  // namespace Orvantel::UI
