#pragma once

#include "engine/scene/component.h"
#include "ui/ui_types.h"

namespace Orvantel::UI {

// Runs a window's enter and exit animations, with their events and the callback at their end.
class UIAnimManager : public Component {
 public:
  void StartEnterAnim(UIWindowBase& window, const UICallBack& callBack, const UIArgs& args);
  void EndEnterAnim(UIWindowBase& window, const UICallBack& callBack, const UIArgs& args);
  void StartExitAnim(UIWindowBase& window, const UICallBack& callBack, const UIArgs& args);
  void EndExitAnim(UIWindowBase& window, const UICallBack& callBack, const UIArgs& args);
};

}  // namespace Orvantel::UI
