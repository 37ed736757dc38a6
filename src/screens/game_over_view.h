#pragma once

#include "engine/text/label.h"
#include "ui/window_mediator.h"

namespace Orvantel::UI {

// The result of a classic game that stayed below the best score.
class GameOverView final : public UIWindowBase {
 public:
  static constexpr std::string_view WINDOW_NAME = WindowName::GAME_OVER_VIEW;

  Handle<Button> continueBtn;
  Handle<Label> scoreText, bestScoreText;

  void OnBackPressed() override {}
  void OnOpen() override;
  void OnClose() override;
};

class GameOverViewMediator final : public WindowMediator<GameOverView> {
 public:
  static constexpr std::string_view NAME = "GameOverViewMediator";

  using WindowMediator::WindowMediator;

  void OnRegister() override;
};

}  // namespace Orvantel::UI
