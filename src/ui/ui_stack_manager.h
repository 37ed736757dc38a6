#pragma once

#include <vector>

#include "ui/ui_window_base.h"

namespace Orvantel::UI {

// The open windows of each layer in the order of opening. GameUI and Upper keep no list.
class UIStackManager : public Component {
 public:
  using Stack = std::vector<Handle<UIWindowBase>>;

  Stack normalStack, fixedStack, popupStack, topBarStack;

  void PushBackUI(UIWindowBase& window);
  void RemoveUI(const UIWindowBase& window);
  UIWindowBase* GetLastUI(UIType layer);
  void CloseLastUIWindow(UIType layer);

 private:
  Stack* StackOf(UIType layer);
};

}  // namespace Orvantel::UI
