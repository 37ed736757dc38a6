/*
 * Plays the waves of colour around the start of a game, and the overlay that announces a full
 * board or a finished level. The flash methods differ in the tween they give a cell; Flash
 * collects these tweens, holds the touch lock until all are complete, and then runs the callback,
 * through which one flash can lead to the next. The overlay fades in, waits and hides itself, and
 * leaves the lock alone.
 */
#include "config/i18n.h"
#include "config/res.h"
#include "engine/tween/motions.h"
#include "foundation/common_utils.h"
#include "foundation/node_extensions.h"
#include "screens/core_game/core_game_view.h"
#include "ui/ui_manager.h"

namespace Orvantel::UI {
namespace {

constexpr Seconds ROW_DELAY = 0.1s;

// The board fills from the bottom row upward.
Tween FadeIn(BlockGrid& grid, GridType color) {
  // Row Y_NUM - 1 starts at once, the one above it after 0.1 s, and row 0 after (Y_NUM - 1) * 0.1
  // s.
  return grid.PrepareStartFlashScreenAnim(color, (ConstDefine::Y_NUM - 1 - grid.y) * ROW_DELAY);
}

}  // namespace

void CoreGameView::PlayStartFlashScreen(bool isStartLevelShow, bool ignoreNotEmptyGrid,
                                        Action callback) {
  const ConstDefine::BoardPattern pattern =
      isStartLevelShow ? ConstDefine::FLASH_SCREEN_1 : GetRandom(ConstDefine::BONUS_FLASH_SCREENS);
  // Capturing the local pattern by reference works because Flash calls this for the cells before
  // it returns, and does not keep it.
  const auto fadeIn = [&](BlockGrid& grid) { return FadeIn(grid, pattern[grid.y][grid.x]); };
  Flash(ignoreNotEmptyGrid, fadeIn, std::move(callback));
}

void CoreGameView::PlayEndStartFlashScreen(bool ignoreNotEmptyGrid, Action callback) {
  const auto fadeOut = [](BlockGrid& grid) {
    // This wave runs from the top down: row 0 waits 0.2 s, row 3 waits 0.5 s.
    return grid.PrepareEndFlashScreenAnim((grid.y + 2) * ROW_DELAY);
  };
  Flash(ignoreNotEmptyGrid, fadeOut, std::move(callback));
}

void CoreGameView::PlayProgressLoadStartFlashScreen(const GridDatas& gridDatas, Action callback) {
  const auto fadeIn = [&](BlockGrid& grid) {
    // Saved cells are indexed by column first, the patterns by row first.
    const std::optional<GridData>& saved = gridDatas[grid.x][grid.y];
    const bool isTaken = saved && saved->type != GridType::Empty;
    return FadeIn(grid, isTaken ? saved->type : ConstDefine::FLASH_SCREEN_3[grid.y][grid.x]);
  };
  Flash(false, fadeIn, std::move(callback));
}

void CoreGameView::Flash(bool ignoreNotEmptyGrid, const std::function<Tween(BlockGrid&)>& animate,
                         Action callback) {
  UIManager::Instance()->LockTouch();
  std::vector<Tween> tweens;
  for (const Handle<BlockGrid>& grid : blockGrids) {
    if (!ignoreNotEmptyGrid || grid->IsEmpty()) tweens.push_back(animate(*grid));
  }
  // The callback may start the next flash, which must keep the lock that it takes.
  CommonUtils::WhenAllComplete(tweens, [callback = std::move(callback)] {
    UIManager::Instance()->ForceUnlockTouch();
    if (callback) callback();
  });
}

void CoreGameView::PlayFailedAnim(Action callback) {
  PlaySound(Res::SOUND_NOMORESPACE);
  PlayOverlay("UI_GAME_NO_SPACE", 0.72f, std::move(callback));
}

void CoreGameView::PlayLevelCompletedAnim(Action callback) {
  PlayOverlay("UI_GAME_FINISHED", 1, std::move(callback));
}

void CoreGameView::PlayOverlay(std::string_view key, float alpha, Action callback) {
  noSpaceLeftText->SetText(I18N::T(key));
  Alpha(noSpaceLeft, 0);
  Alpha(noSpaceLeftText, 0);
  noSpaceLeft->Show();
  // The callback comes at 0.5 + 2 = 2.5 s, while the overlay is still up; it is hidden only
  // afterwards.
  Sequence(this)
      .Append(FadeTo(noSpaceLeft, alpha, 0.5s).Ease(Ease::OutCirc))
      .Join(FadeTo(noSpaceLeftText, 1, 0.5s).Ease(Ease::OutCirc))
      .Wait(2s)
      .Call(std::move(callback))
      .Call([this] { noSpaceLeft->Hide(); });
}

}  // namespace Orvantel::UI
