/*
 * Keeps the score, the best score and the level's targets on screen in step with the game.
 * UpdateScoreText stores the new total in GameManager first, then either rolls the classic number
 * and looks for a record, or fills the bar of a score level. A score level is checked for
 * completion when the number's roll ends, while gem targets are checked as soon as their counters
 * are updated.
 */
#include <fmt/core.h>

#include "config/res.h"
#include "engine/tween/motions.h"
#include "puzzle/adventure/targets.h"
#include "screens/core_game/core_game_view.h"
#include "ui/ui_animation_helper.h"
#include "ui/ui_manager.h"

namespace Orvantel::UI {
namespace {

Tween RollTo(const Handle<Label>& label, int number) {
  return UIAnimationHelper::Instance().TextRollAnimDirectly(label, number, 0.4s);
}

// A roll that is still running would bring the last game's number back.
void ShowAtOnce(const Handle<Label>& label, int number) {
  KillTweens(label);
  label->SetText(std::to_string(number));
}

}  // namespace

void CoreGameView::SetScore() { ShowAtOnce(scoreText, GameManager::Instance().Score()); }
void CoreGameView::ResetScore() { ShowAtOnce(scoreText, 0); }
void CoreGameView::UpdateMaxScore() { ShowAtOnce(maxScoreText, User().MaxScore()); }
void CoreGameView::UpdateMaxScoreWithAnim() { RollTo(maxScoreText, User().MaxScore()); }

void CoreGameView::UpdateScoreText(int addScore) {
  GameManager& game = GameManager::Instance();
  game.SetScore(ScoreWith(game.Score(), addScore));
  if (!game.IsAdventure()) {
    UpdateClassicScore();
  } else if (IsScoreTarget(game.TargetInfoList())) {
    UpdateTargetScore(game.TargetInfoList().front().num);
  }
}

void CoreGameView::UpdateClassicScore() {
  GameManager& game = GameManager::Instance();
  RollTo(scoreText, game.Score());
  // Equalling the best is no record: with a best of 500, a score of 500 stops here and 501 goes
  // on.
  if (game.Score() <= User().MaxScore()) return;
  // The session flag is set just below, so later gains raise the best without repeating the sound
  // and the trail. A best of 0 gives neither, since there was nothing to beat.
  if (!User().BreakRecordInSession() && User().MaxScore() > 0) {
    PlaySound(Res::SOUND_NEW_RECORD);
    FlyTrail();
  }
  User().SetBreakRecordInSession(true);
  // The end of the game reads this to choose the record popup over the plain one.
  game.GetSingleUseData().breackRecord = true;
  User().SetMaxScore(game.Score());
  UpdateMaxScoreWithAnim();
}

void CoreGameView::FlyTrail() {
  // A width of 1080 gives 540 + 720, so the trail flies from -1260 to 1260 with a stop at 0.
  const float offScreen = UIManager::Instance()->GetRealGameSize().x / 2 + 720;
  const Vec2 start{-offScreen, 121};
  breakRecordTrail->position = start;
  breakRecordTrail->Show();
  Sequence(this)
      .Append(MoveXTo(breakRecordTrail, 0, 0.3s).Ease(Ease::OutQuad))
      .Wait(1s)
      .Append(MoveXTo(breakRecordTrail, offScreen, 0.3s).Ease(Ease::InQuad))
      .Call([this, start] {
        breakRecordTrail->Hide();
        breakRecordTrail->position = start;
      });
}

void CoreGameView::UpdateTargetScore(int target) {
  // With a target of 300, a score of 350 shows as 300 and a full bar.
  const int shown = std::clamp(GameManager::Instance().Score(), 0, target);
  // Locked already here, because the level is completed only after the roll and no move should
  // come in between.
  if (shown == target) UIManager::Instance()->LockTouch();
  scoreProgress->fillAmount = static_cast<float>(shown) / target;
  RollTo(earnScoreText, shown).OnComplete([this] { CheckScoreTargetComplete(); });
}

void CoreGameView::CheckScoreTargetComplete() { GameManager::Instance().CompleteLevelIfWon(); }

void CoreGameView::PrepareTargetsInfo(std::span<const TargetInfo> targets) {
  // The front() below needs at least one target.
  if (targets.empty()) return;
  const bool isScore = IsScoreTarget(targets);
  scoreNode->SetActive(isScore);
  diamondNode->SetActive(!isScore);
  if (!isScore) return ShowGemTargets(targetItems, targets);

  const int target = targets.front().num;
  const int shown = std::min(GameManager::Instance().Score(), target);
  scoreProgress->fillAmount = static_cast<float>(shown) / target;
  targetScoreText->SetText(fmt::format("<color=#FBCA31>{0}</color>", target));
  ShowAtOnce(earnScoreText, shown);
  targetScoreHorizontalLayoutGroup->Rebuild();
}

void CoreGameView::UpdateDiamondTargetView(GridType diamondType) {
  GameManager& game = GameManager::Instance();
  const std::vector<TargetInfo>& targets = game.TargetInfoList();
  // Targets and counters are paired by position, so the shorter list sets the limit.
  for (std::size_t i = 0; i < std::min(targets.size(), targetItems.size()); ++i) {
    if (targets[i].type != diamondType) continue;
    targetItems[i]->UpdateItem(targets[i].num);
    targetItems[i]->PlayParticle();
  }
  game.CheckDiamondTargetComplete();
}

// On a score level the counters still show the gems of an earlier one, inside their hidden row.
Node* CoreGameView::GetTargetDiamondTransform(GridType diamondType) const {
  for (const Handle<TargetItem>& item : targetItems) {
    if (item->IsRunning() && item->TargetType() == diamondType) {
      return &item->diamondImage->GetNode();
    }
  }
  return nullptr;
}

}  // namespace Orvantel::UI
