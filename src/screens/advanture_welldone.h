#pragma once

#include "engine/particles/particle_system.h"
#include "screens/target_display.h"
#include "ui/window_mediator.h"

namespace Orvantel::UI {

// Celebrates a level. The player has moved on to the next as soon as it opens. It expects the touch
// lock to be held, and releases it when its show is over.
class AdvantureWelldone final : public UIWindowBase, public TargetDisplay {
 public:
  static constexpr std::string_view WINDOW_NAME = WindowName::ADVANTURE_WELLDONE;
  static constexpr float HEADLINE_SCALE = 1.2f;
  static constexpr float SCORE_SCALE = 1.5f;

  Handle<Button> nextLevel;
  Handle<Label> nextLevelText;
  Handle<ParticleSystem> particle;
  Handle<Image> welldoneImage;

  void OnBackPressed() override {}
  void OnOpen() override;
  void OnClose() override;

  // Leads on to the next level, to the medal, or to the news that the event is over.
  void CheckCompleteEvent();

 private:
  Node& PrepareTargetRow();
  void PlayShow(Node& row, int levelWon);
  void AdvanceLevel();
};

class AdvantureWelldoneMediator final : public WindowMediator<AdvantureWelldone> {
 public:
  static constexpr std::string_view NAME = "AdvantureWelldoneMediator";

  using WindowMediator::WindowMediator;

  void OnRegister() override { Bind(mView->nextLevel, &AdvantureWelldone::CheckCompleteEvent); }
};

}  // namespace Orvantel::UI
