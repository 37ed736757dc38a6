#pragma once

#include "engine/text/label.h"
#include "engine/tween/tween.h"
#include "foundation/namespaces.h"

namespace Game::Scripts::Game::Core {

// The pooled label that pops up with the points of a move.
class ScoreItem final : public Component {
 public:
  Handle<Label> scoreText;

  void Init(int score);
  void InitEmptyBoard(int score);

  // Both end by running the callback, if there is one, and returning the label to its pool.
  void PlayFlyAnim(Action callback = {});
  void PlayEmptyBoardScoreAnim(Action callback = {});

 private:
  void Play(const Tween& entrance, Seconds hold, const Tween& exit, Action callback);
};

}  // namespace Game::Scripts::Game::Core
