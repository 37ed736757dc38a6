#pragma once

#include "engine/text/label.h"
#include "ui/window_mediator.h"

namespace Orvantel::UI {

// Asks for consent, at every visit to the home page until it is given.
class GDPRView final : public UIWindowBase {
 public:
  static constexpr std::string_view WINDOW_NAME = WindowName::GDPR_VIEW;

  Handle<Label> content;
  Handle<Button> accept;
  Handle<Label> terms, privacy;

  void OnOpen() override;
};

class GDPRViewMediator final : public WindowMediator<GDPRView> {
 public:
  static constexpr std::string_view NAME = "GDPRViewMediator";

  using WindowMediator::WindowMediator;

  void OnRegister() override;
};

}  // namespace Orvantel::UI
