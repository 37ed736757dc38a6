/*
 * Keeps the content of one cell and the images that show it. The type is what the rules read,
 * while the shadow, the glow and the flashes change only what is drawn and can be redrawn from the
 * type. Clearing a gem lowers its target count at once, but the counter on screen is told only
 * when the flying copy lands, or straight away if there is no counter to fly to.
 */
#include "puzzle/board/block_grid.h"

#include "config/res.h"
#include "engine/tween/motions.h"
#include "foundation/node_extensions.h"
#include "frame/game_facade.h"
#include "puzzle/board/gem_counters.h"
#include "puzzle/game_manager.h"
#include "resources/asset_loader.h"
#include "ui/sorting_layers.h"
#include "ui/ui_helper.h"
#include "ui/ui_manager.h"

namespace OrvantelGame {
namespace {

constexpr Seconds FLASH_FADE = 0.2s;

// The cast gives null for a mediator that is not a GemCounters, so callers have one null to handle
// for that and for a gem without a counter.
Node* FindCounter(GridType gem) {
  const auto* counters = dynamic_cast<const GemCounters*>(
      GameFacade::Instance().RetrieveMediator(GemCounters::MEDIATOR_NAME));
  return counters ? counters->GetTargetDiamondTransform(gem) : nullptr;
}

void Bump(Node& counter) {
  // Gems can land in quick succession, so a bump still running is stopped before it can fight the
  // new one over the scale.
  KillTweens(counter);
  counter.SetScale(0.9f);
  ScaleTo(counter, 1.2f, 0.2s).Ease(Ease::OutBack).OnComplete([&counter] { counter.SetScale(1); });
}

}  // namespace

void BlockGrid::ResetData() {
  type = shadowType = GridType::Empty;
  mShadowVisible = false;
  shadow->Hide();
  gridImage->Hide();
  diamond->Hide();
  gridGlow->Hide();
}

void BlockGrid::InitData(const std::optional<GridData>& data) {
  ResetData();
  // A cell without content returns here and keeps the x and y it already had.
  if (!data || data->type == GridType::Empty) return;
  x = data->x;
  y = data->y;
  SetGrid(data->type);
}

void BlockGrid::SetGrid(GridType content) {
  if (content == GridType::Empty) return;
  // The gem's sprite is stored now because FlyGemTo copies it when the cell is cleared.
  if (IsGem(content)) diamond->sprite = UIHelper::GetDimaondSprite(content);
  ShowTile(content);
  type = content;
  shadowType = GridType::Empty;
}

void BlockGrid::SetGridForGuide(GridType content) {
  type = content;
  if (!IsEmpty()) shadowType = GridType::Empty;
  if (IsOccupied()) ShowTile(content);
}

void BlockGrid::Clear() {
  // This has to come before the reset, which wipes the type that CollectGem reads.
  if (IsGem(type)) CollectGem();
  ResetData();
}

void BlockGrid::ShowShadow(GridType content) {
  if (content == GridType::Empty || !IsEmpty()) return;
  if (const SpritePtr& sprite = UIHelper::GetGridSprite(content)) shadow->sprite = sprite;
  if (std::exchange(mShadowVisible, true)) return;
  shadow->Show();
  shadowType = content;
}

void BlockGrid::HideShadow() {
  shadowType = GridType::Empty;
  OnlyResumeGridColor();
  if (std::exchange(mShadowVisible, false)) shadow->Hide();
}

void BlockGrid::OnlyChangeGridColor(GridType color) {
  if (type == GridType::None) return;
  gridGlow->Show();
  // A gem keeps its own tile and gets only the glow.
  if (!IsGem(type)) ShowTile(color);
}

void BlockGrid::OnlyResumeGridColor() {
  if (type == GridType::None) return;
  gridGlow->Hide();
  // An empty cell had a tile only for the highlight, so it is hidden. Any other cell gets the tile
  // of its type back.
  if (IsEmpty()) {
    gridImage->Hide();
  } else {
    ShowTile(type);
  }
}

Tween BlockGrid::PrepareStartFlashScreenAnim(GridType color, Seconds delay) {
  ShowTile(color);
  // ShowTile has just made the tile opaque, so it is made transparent again and stays unseen
  // through the delay.
  Alpha(gridImage, 0);
  return FadeTo(gridImage, 1, FLASH_FADE).Ease(Ease::OutCirc).Delay(delay);
}

Tween BlockGrid::PrepareEndFlashScreenAnim(Seconds delay) {
  Alpha(gridImage, 1);
  gridImage->Show();
  return FadeTo(gridImage, 0, FLASH_FADE).Ease(Ease::OutCirc).Delay(delay);
}

void BlockGrid::ShowTile(GridType content) {
  gridImage->sprite = content == GridType::None ? AssetLoader::LoadSprite("tex_cell_blocked")
                                                : UIHelper::GetGridSprite(content);
  Alpha(gridImage, 1);
  gridImage->Show();
}

void BlockGrid::CollectGem() const {
  GameManager& game = GameManager::Instance();
  game.UpdateTargetNum(type);
  // The count above is already updated, so the gem that meets the last target locks touch before
  // its flight begins.
  if (game.AreTargetsMet()) UIManager::Instance()->LockTouch();
  if (Node* counter = FindCounter(type)) {
    FlyGemTo(*counter);
  } else {
    Notify(NotiName::UPDATE_DIAMOND_TARGET_VIEW, type);
  }
}

void BlockGrid::FlyGemTo(Node& counter) const {
  Node& copy = rectTrans->AddChild("flyingGem");
  copy.Add<Image>(diamond->sprite);
  copy.sizeDelta = diamond->GetNode().sizeDelta;
  copy.SetParent(counter);
  copy.SetScale(0);
  SetLayer(copy.Add<Canvas>(), SortingLayer::FIXED, 800);
  // The flight takes 0.3 + 0.2 + 0.7 = 1.2 seconds, since the last scaling runs alongside the
  // move. With the counter as parent, the move to {} ends at the counter's origin.
  Sequence(copy)
      .Call([] { PlaySound(Res::SOUND_UI_ITEM_APPEAR); })
      .Append(ScaleTo(copy, 1.2f, 0.3s).Ease(Ease::OutCirc))
      .Wait(0.2s)
      .Append(MoveTo(copy, {}, 0.7s).Ease(Ease::InBack))
      .Join(ScaleTo(copy, 1, 0.7s).Ease(Ease::Linear))
      .Call([&copy, &counter, gem = type] {
        PlaySound(Res::SOUND_COLLECT);
        copy.Destroy();
        Bump(counter);
        Notify(NotiName::UPDATE_DIAMOND_TARGET_VIEW, gem);
      });
}

}  // namespace OrvantelGame
