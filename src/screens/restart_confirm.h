#pragma once

#include "ui/window_mediator.h"

namespace Orvantel::UI {

// Asks before a game is given up for a new one.
class RestartConfirm final : public UIWindowBase {
 public:
  static constexpr std::string_view WINDOW_NAME = WindowName::RESTART_CONFIRM;

  Handle<Button> close, cancel, yes;

  void OnOpen() override;
};

class RestartConfirmMediator final : public WindowMediator<RestartConfirm> {
 public:
  static constexpr std::string_view NAME = "RestartConfirmMediator";

  using WindowMediator::WindowMediator;

  void OnRegister() override;
};

}  // namespace Orvantel::UI
