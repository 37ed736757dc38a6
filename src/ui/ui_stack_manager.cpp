/*
 * Remembers which window was opened last on a layer, so that it can be found and closed. The
 * methods reach the lists through StackOf, which picks one by layer and gives null for a layer
 * without one. A window leaves its list when UIManager puts it away, not when its close begins.
 */
#include "ui/ui_stack_manager.h"

#include <algorithm>

#include "foundation/log_manager.h"

namespace Orvantel::UI {

void UIStackManager::PushBackUI(UIWindowBase& window) {
  if (Stack* stack = StackOf(window.uiType)) stack->emplace_back(window);
}

void UIStackManager::RemoveUI(const UIWindowBase& window) {
  Stack* stack = StackOf(window.uiType);
  if (!stack) return;
  const auto first = std::ranges::find(*stack, &window, &Handle<UIWindowBase>::Get);
  if (first != stack->end()) stack->erase(first);
}

UIWindowBase* UIStackManager::GetLastUI(UIType layer) {
  if (layer == UIType::GameUI) LogManager::LogError("不能删除GameUI层的元素...");
  const Stack* stack = StackOf(layer);
  return stack && !stack->empty() ? stack->back().Get() : nullptr;
}

void UIStackManager::CloseLastUIWindow(UIType layer) {
  if (UIWindowBase* window = GetLastUI(layer)) window->Close(WITH_ANIM);
}

// Destroyed windows are dropped on the way.
UIStackManager::Stack* UIStackManager::StackOf(UIType layer) {
  // Indexed by the value of UIType, so the order must follow the enum: TopBar is 3 and finds
  // topBarStack.
  Stack* const byLayer[] = {nullptr, &fixedStack, &normalStack, &topBarStack, nullptr, &popupStack};
  Stack* stack = byLayer[static_cast<int>(layer)];
  if (stack) std::erase(*stack, nullptr);
  return stack;
}

}  // namespace Orvantel::UI
