#pragma once

#include "engine/particles/particle_system.h"
#include "engine/text/label.h"
#include "ui/window_mediator.h"

namespace Orvantel::UI {

// Offers to go on in exchange for a video, and counts down to the end of the game meanwhile.
class GameFailedReviveView final : public UIWindowBase {
 public:
  static constexpr std::string_view WINDOW_NAME = WindowName::GAME_FAILED_REVIVE_VIEW;

  Handle<ParticleSystem> particle;
  Handle<Button> rvRevive;
  Handle<Label> timerText;
  Handle<Image> progress;

  void OnBackPressed() override {}
  void OnOpen() override;
  void OnClose() override;

  // Starts the count, or lets it go on from where it was frozen.
  void StartTimer();
  void StopTimer();

 private:
  static constexpr int SECONDS = 5;

  void Tick(float fillFrom);
  void FillUpTo(float amount, Action then = {});
  void PlayTimerAnim();
  void HandleTimeUp();

  Subscription mFirstTick;
  Subscription mTimerDisp;
  int timer = SECONDS;
  bool hasTimerStopped = false;
  Tween mBtnSeq, mTimerSeq;
};

class GameFailedReviveViewMediator final : public WindowMediator<GameFailedReviveView> {
 public:
  static constexpr std::string_view NAME = "GameFailedReviveViewMediator";

  using WindowMediator::WindowMediator;

  void OnRegister() override;
  std::vector<std::string_view> ListNotificationInterests() const override;
  void HandleNotification(const Notification& notification) override;
};

}  // namespace Orvantel::UI
