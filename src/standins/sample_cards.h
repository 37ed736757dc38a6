#pragma once

#include "engine/reactive/stream.h"
#include "engine/scene/node.h"
#include "foundation/namespaces.h"

namespace engine {
class Label;
}

namespace kelvadra {

// What the stand-in for ad mediation puts over the game. It lives in real time, since the game
// beneath may be paused, and the back key closes it.
class SampleCard final : public Component {
 public:
  static constexpr Seconds FADE_TIME = 0.15s;
  static constexpr int REWARD_SECONDS = 5;

  Subject<> clicked;
  Subject<> rewarded;

  // Once the card has faded and gone.
  Subject<> closed;

  // Shows the seconds that are left in the label, and then gives the reward.
  void CountDown(Label& status, int seconds);

  void Close();

 private:
  void OnCreate() override;

  Subscription mCountDown;
  bool mIsClosing = false;
};

SampleCard& AddInterstitialCard(Node& layer);
SampleCard& AddRewardedCard(Node& layer);
SampleCard& AddConsentCard(Node& layer);

// Along the bottom edge, behind any card.
Node& AddBanner(Node& layer, Color background);

}  // namespace kelvadra
