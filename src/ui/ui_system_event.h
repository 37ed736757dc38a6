#pragma once

#include <string>

#include "engine/reactive/subscription.h"
#include "ui/ui_types.h"

namespace Orvantel::UI {

enum class UIEvent {
  OnOpen,
  OnOpened,
  OnClose,
  OnClosed,
  OnHide,
  OnShow,
  OnInit,
  OnDestroy,
  OnRefresh,
  OnStartEnterAnim,
  OnCompleteEnterAnim,
  OnStartExitAnim,
  OnCompleteExitAnim,
};

// Broadcasts the steps of every window's life. A handler is removed by what registering it gave.
namespace UISystemEvent {

Subscription RegisterAllUIEvent(UIEvent event, UICallBack handler);
void RemoveAllUIEvent(UIEvent event, const Subscription& handler);

// For one window, by the name of its node.
Subscription RegisterEvent(const std::string& uiName, UIEvent event, UICallBack handler);
void RemoveEvent(const std::string& uiName, UIEvent event, const Subscription& handler);

// To the handlers of all windows, then to the window's own. What they throw is only reported.
void Dispatch(UIWindowBase* window, UIEvent event, const UIArgs& args = {});

}  // namespace UISystemEvent
}  // namespace Orvantel::UI
