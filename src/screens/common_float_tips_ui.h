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
  void Fit(const std::optional<Rect>& room) override;
  using UIWindowBase::Show;

  void OnBackPressed() override {}

 private:
  void Rise(Action callback);
};

// The strip along the top of the screen that a result window leaves free above its headline, in
// world space: what lies behind is the board screen's header under the window's shade.
Rect AboveTheHeadline();

}  // namespace Orvantel::UI
