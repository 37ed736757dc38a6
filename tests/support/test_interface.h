#pragma once

#include "config/i18n.h"
#include "frame/custom_param.h"
#include "support/test_engine.h"
#include "templates/interface_root.h"
#include "templates/register_templates.h"
#include "ui/ui_manager.h"

namespace kelvadra {

// The interface root and the templates without the rest of the game, so that no window is open.
class TestInterface : public TestEngine {
 public:
  static constexpr Seconds FADE = 0.2s;

  // `prepare` may add rows to the window table.
  explicit TestInterface(DeviceFacts facts = {}, const Action& prepare = {})
      : TestEngine(std::move(facts)) {
    RegisterTemplates();
    if (prepare) prepare();
    I18N::Init();
    CustomParam::Instance()->windowFadeToParam.Duration = FADE;
    CustomParam::Instance()->windowZoomInParam.Duration = FADE;
    ui.Init();
  }

  Vec2 OnScreen(NodeRef node, Vec2 local = {}) const {
    return ui.uiCamera->LocalToScreen(local, node);
  }
  void TapOn(NodeRef node, Vec2 local = {}) { Tap(OnScreen(node, local)); }

  // Lets a window's animation end.
  void Settle() { Advance(FADE + 2 * FRAME); }

  Node& root = CreateInterfaceRoot();
  UIManager& ui = *UIManager::Instance();
};

}  // namespace kelvadra
