/*
 * Tracks an adventure level's targets and ends the level once they are met. A gem target's num
 * counts down to zero, while a score target's num stays fixed as the score to reach. The list
 * survives a reset, so InitTargets must replace it for each level.
 */
#include <ranges>

#include "engine/reactive/timer.h"
#include "frame/game_facade.h"
#include "puzzle/adventure/event_activity_manager.h"
#include "puzzle/adventure/targets.h"
#include "puzzle/game_manager.h"
#include "puzzle/save_manager.h"
#include "ui/ui_manager.h"

namespace OrvantelGame {

void GameManager::InitTargets(std::vector<TargetInfo> targets) {
  mTargetInfoList = std::move(targets);
  // The total isn't summed from the list, because a resumed game's list holds what is still left
  // to collect.
  mTargetTotalCount = EventActivityManager::Instance().GetTargetsTotalCount();
}

void GameManager::InitAdventureMatrixGrid() {
  const std::optional<EventLevel> level = EventActivityManager::Instance().GetAdventureEventLevel();
  if (!level) return;
  for (const Handle<BlockGrid>& grid : mGridMatrix | std::views::join) {
    // Level data is stored row by row: on a board 9 wide, cell (2, 1) reads entry 11.
    grid->SetGrid(GridType{level->LevelGridData[grid->x + ConstDefine::X_NUM * grid->y]});
  }
}

void GameManager::UpdateTargetNum(GridType gem) {
  for (TargetInfo& target : mTargetInfoList) {
    if (target.type == gem) target.num = std::max(target.num - 1, 0);
  }
}

int GameManager::GetTargetNum(GridType gem) const {
  const auto target = std::ranges::find(mTargetInfoList, gem, &TargetInfo::type);
  return target == mTargetInfoList.end() ? -1 : target->num;
}

// The list outlives its level, so it says nothing about a classic game.
bool GameManager::AreTargetsMet() const {
  // The empty test also protects front() and stops all_of from calling an empty list a win.
  if (!IsAdventure() || mTargetInfoList.empty()) return false;
  if (IsScoreTarget(mTargetInfoList)) return mScore >= mTargetInfoList.front().num;
  return std::ranges::all_of(mTargetInfoList, [](const auto& target) { return target.num <= 0; });
}

void GameManager::CheckDiamondTargetComplete() {
  if (!IsScoreTarget(mTargetInfoList)) CompleteLevelIfWon();
}

void GameManager::CompleteLevelIfWon() {
  if (mGameState == GameState::End || !AreTargetsMet()) return;
  // The win counts only when its window opens. A player who quits before that resumes a won level.
  SaveManager::Instance().SaveGame(false);
  // Set after the save and before the notice. From here on, further calls return at the first
  // test.
  mGameState = GameState::End;
  Notify(NotiName::SHOW_EVENT_LEVEL_COMPLETE_BAR);
  UIManager::Instance()->LockTouch();
  Timer::After(1s).Subscribe(
      [] { UIManager::Instance()->OpenUIWindow(WindowName::ADVANTURE_WELLDONE, NO_ANIM); });
}

int GameManager::CalEventTargetPercent() const {
  if (mTargetInfoList.empty() || mTargetTotalCount <= 0) return 0;
  std::int64_t progress = mScore;
  if (EventActivityManager::Instance().IsGemTargetLevel()) {
    progress = mTargetTotalCount;
    for (const TargetInfo& target : mTargetInfoList) progress -= target.num;
  }
  // Gems left of 5 and 3 from a total of 20 make 12 * 100 / 20 = 60. The 64-bit product can't
  // overflow for large scores, and the clamp holds a score beyond its target at 100.
  return static_cast<int>(std::clamp<std::int64_t>(progress * 100 / mTargetTotalCount, 0, 100));
}

}  // namespace OrvantelGame
