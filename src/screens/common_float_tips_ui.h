#pragma once

#include "engine/text/label.h"
#include "ui/float_message.h"
#include "ui/ui_window_base.h"

namespace Orvantel::UI {

// A short message that rises and fades. It comes from a pool and is never opened as a window.
class CommonFloatTipsUI final : public UIWindowBase, public FloatMessage {
 public:
  Handle<Label> msgText;
  Handle<Image> msgBg;

  void Init(std::string_view message) override;
  void Show(Action callback) override;
  void Linger(Action callback) override;
  using UIWindowBase::Show;

  void OnBackPressed() override {}

 private:
  void Rise(Action callback);
};

}  // namespace Orvantel::UI
