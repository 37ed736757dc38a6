/*
 * Declares the record window and the mediator that binds its button. The view fills in the score
 * and starts the effects in OnOpen.
 */
#pragma once

#include "engine/particles/particle_system.h"
#include "engine/text/label.h"
#include "engine/tween/clip.h"
#include "ui/window_mediator.h"

namespace Orvantel::UI {

// The result of a classic game that set a new best score.
class GameBreakRecordView final : public UIWindowBase {
 public:
  static constexpr std::string_view WINDOW_NAME = WindowName::GAME_BREAK_RECORD_VIEW;

  Handle<ParticleSystem> particle;
  Handle<Button> continueBtn;
  Handle<Animator> animator;
  Handle<Label> maxScoreText;

  // Back is ignored, so the player leaves through the continue button, which also starts the next
  // game.
  void OnBackPressed() override {}
  void OnOpen() override;
};

class GameBreakRecordViewMediator final : public WindowMediator<GameBreakRecordView> {
 public:
  static constexpr std::string_view NAME = "GameBreakRecordViewMediator";

  using WindowMediator::WindowMediator;

  void OnRegister() override;
};

}  // namespace Orvantel::UI
