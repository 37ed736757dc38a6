/*
 * Declares the dialog with its three buttons and the mediator that binds them on registration.
 */
#pragma once

#include "ui/window_mediator.h"

namespace Orvantel::UI {

// Asks before the back key quits the application.
class ExitGameView final : public UIWindowBase {
 public:
  static constexpr std::string_view WINDOW_NAME = WindowName::EXIT_GAME_VIEW;

  Handle<Button> yes, no, close;

  // Back does nothing here, so the dialog is answered through its buttons.
  void OnBackPressed() override {}
};

class ExitGameViewMediator final : public WindowMediator<ExitGameView> {
 public:
  static constexpr std::string_view NAME = "ExitGameViewMediator";

  using WindowMediator::WindowMediator;

  void OnRegister() override;
};

}  // namespace Orvantel::UI
