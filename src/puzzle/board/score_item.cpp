/*
 * Sets the text and colour of a score label and plays it in, holds it and plays it out. Both
 * animations share Play and differ in their scales, times and exits. The label goes back to its
 * pool at the end, so callers must not use it after that.
 */
#include "puzzle/board/score_item.h"

#include "config/res.h"
#include "engine/tween/motions.h"
#include "foundation/fades.h"
#include "resources/pool_manager.h"

namespace Game::Scripts::Game::Core {

void ScoreItem::Init(int score) {
  scoreText->SetText("+" + std::to_string(score));
  scoreText->color = Color::Hex(0x57E9F2);
}

void ScoreItem::InitEmptyBoard(int score) {
  scoreText->SetText(std::to_string(score));
  scoreText->color = WHITE;
}

void ScoreItem::PlayFlyAnim(Action callback) {
  // The whole run takes 0.4 + 0.6 + 0.4 = 1.4 seconds.
  Play(ScaleTo(this, 1, 0.4s), 0.6s, FadeTo(scoreText, 0, 0.4s).Ease(Ease::Linear),
       std::move(callback));
}

void ScoreItem::PlayEmptyBoardScoreAnim(Action callback) {
  Play(ScaleTo(this, 1.5f, 0.35s), 0.5s, ScaleTo(this, 0, 0.35s).Ease(Ease::InBack),
       std::move(callback));
}

void ScoreItem::Play(const Tween& entrance, Seconds hold, const Tween& exit, Action callback) {
  // A label that last left by fading out comes back from the pool transparent.
  OpaqueChildren(this);
  Sequence(this)
      .Append(entrance.Ease(Ease::OutBack))
      .Wait(hold)
      .Append(exit)
      .Call([this, callback = std::move(callback)] {
        // The callback runs first, while the label is still out of the pool.
        if (callback) callback();
        PoolManager::Instance()->Return(Res::PREFAB_SCORE_ITEM, this);
      });
}

}  // namespace Game::Scripts::Game::Core
