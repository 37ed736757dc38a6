#pragma once

#include "engine/text/label.h"
#include "ui/window_mediator.h"

namespace Orvantel::UI {

// Tells the player that the event is over, and takes them home.
class AdvantureEndView final : public UIWindowBase {
 public:
  static constexpr std::string_view WINDOW_NAME = WindowName::ADVANTURE_END_VIEW;

  Handle<Button> ok;
  Handle<Label> desc;

  // Rolls an expired event over and opens the dialog. Says whether it did.
  static bool OpenIfEventEnded();

  void OnBackPressed() override {}
  void OnOpen() override;
};

class AdvantureEndViewMediator final : public WindowMediator<AdvantureEndView> {
 public:
  static constexpr std::string_view NAME = "AdvantureEndViewMediator";

  using WindowMediator::WindowMediator;

  void OnRegister() override;
};

}  // namespace Orvantel::UI
