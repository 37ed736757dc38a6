#pragma once

#include "ui/window_mediator.h"

namespace Orvantel::UI {

// Lets the player go on, leave or start again. The game itself keeps its state meanwhile.
class PauseView final : public UIWindowBase {
 public:
  static constexpr std::string_view WINDOW_NAME = WindowName::PAUSE_VIEW;

  Handle<Button> continuePlay, home, again, close;

  void OnOpen() override;
};

class PauseViewMediator final : public WindowMediator<PauseView> {
 public:
  static constexpr std::string_view NAME = "PauseViewMediator";

  using WindowMediator::WindowMediator;

  void OnRegister() override;
};

}  // namespace Orvantel::UI
