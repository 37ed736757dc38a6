/*
 * Fills a target panel in one of two ways: a score target sets the text and the progress image,
 * while gem targets go to the counters and leave `progress` untouched.
 */
#include "screens/target_display.h"

#include <fmt/core.h>

#include "puzzle/adventure/targets.h"
#include "puzzle/game_manager.h"

namespace Orvantel::UI {

void TargetDisplay::ShowTargets(std::span<const TargetInfo> targets, Image& progress) const {
  const bool isScore = IsScoreTarget(targets);
  scoreNode->SetActive(isScore);
  diamondNode->SetActive(!isScore);
  if (!isScore) return ShowGemTargets(targetItems, targets);

  const int score = GameManager::Instance().Score();
  const int target = targets.front().num;
  // The cast keeps the fraction: 300 of 1200 gives 0.25, where integer division would give 0.
  progress.fillAmount = static_cast<float>(score) / target;
  scoreText->SetText(fmt::format("{0}/<color=#FBCA31>{1}</color>", score, target));
}

}  // namespace Orvantel::UI
