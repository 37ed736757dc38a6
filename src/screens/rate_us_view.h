#pragma once

#include "ui/window_mediator.h"

namespace Orvantel::UI {

// Asks once whether the player likes the game, and leads one who does to the store's review.
class RateUsView final : public UIWindowBase {
 public:
  static constexpr std::string_view WINDOW_NAME = WindowName::RATE_US_VIEW;

  Handle<Button> closeBtn, downVoteBtn, upVoteBtn;

  void OnOpen() override;
};

class RateUsViewMediator final : public WindowMediator<RateUsView> {
 public:
  static constexpr std::string_view NAME = "RateUsViewMediator";

  using WindowMediator::WindowMediator;

  void OnRegister() override;
};

}  // namespace Orvantel::UI
