/*
 * Closes windows, with or without an exit animation, and destroys them. A close is a queue of
 * steps in a shared Closing, run by the end of the animation, by CloseUIWindow itself or by
 * FinishClosing, which completes a close still under way when its window is wanted again. In the
 * meantime the window is in neither mOpenedUIDict nor mHideUIDict; PutAway files it as hidden,
 * ready for reuse.
 */
#include <utility>

#include "ui/guarded.h"
#include "ui/ui_anim_manager.h"
#include "ui/ui_layer_manager.h"
#include "ui/ui_manager.h"
#include "ui/ui_stack_manager.h"
#include "ui/ui_system_event.h"

namespace Orvantel::UI {

using Status = UIWindowBase::WindowStatus;

void UIManager::CloseUIWindow(std::string_view name, bool isPlayAnim, const UICallBack& callBack,
                              const UIArgs& args) {
  if (UIWindowBase* window = GetUI(name)) CloseUIWindow(*window, isPlayAnim, callBack, args);
}

void UIManager::CloseUIWindow(UIWindowBase& window, bool isPlayAnim, const UICallBack& callBack,
                              const UIArgs& args) {
  // A repeated close is dropped together with its callback.
  if (window.mIsClosing || window.IsDestroyed()) return;
  if (!Remove(mOpenedUIDict, window)) {
    LogManager::Log("[错误] 找不到需要移除的UI名字: ->", window.UIClassName(), "<-  ",
                    window.GetNode().name);
  }
  window.SetClosing(true);
  const auto closing = mClosings[window.UIClassName()] = std::make_shared<Closing>(window);
  // Holds copies of the callback and the arguments, as an animation may run it after this call has
  // returned.
  const Action tellCaller = [&window, callBack, args] {
    if (callBack) Guarded([&] { callBack(window, args); });
  };
  CloseUIWindowCallBack(window, *closing);

  if (isPlayAnim) {
    // With an animation the caller hears first, ahead of OnClose; without one it hears last, when
    // the window has been put away.
    closing->steps.push_front(tellCaller);
    // FinishClosing reads this status to tell whether there is an exit animation to end.
    window.windowStatus = Status::CloseAnim;
    mUIAnimManager->StartExitAnim(
        window, [closing](UIWindowBase&, const UIArgs&) { closing->TakeSteps(); }, args);
  } else {
    closing->steps.push_back(tellCaller);
    closing->TakeSteps();
  }
}

// Adds the steps that every close takes, also that of a window which its callback has destroyed.
void UIManager::CloseUIWindowCallBack(UIWindowBase& window, Closing& closing) {
  closing.steps.emplace_back([&window] {
    window.windowStatus = Status::Close;
    const auto close = [&] {
      UISystemEvent::Dispatch(&window, UIEvent::OnClose);
      window.OnClose();
    };
    Guarded(close, "[异常]: ", window.GetNode().name, " 关闭(OnClose)出错: ");
  });
  closing.steps.emplace_back([this, &window] {
    if (!window.IsDestroyed()) PutAway(window);
    UISystemEvent::Dispatch(&window, UIEvent::OnClosed);
  });
}

void UIManager::PutAway(UIWindowBase& window) {
  // The steps being run survive this, because whoever called TakeSteps holds its own pointer to
  // the Closing.
  mClosings.erase(window.UIClassName());
  mUILayerManager->RestoreLayer(window);
  mUIStackManager->RemoveUI(window);
  mHideUIDict[window.UIClassName()] = window;
  // Hiding comes before SettleAnim, which would otherwise bring the faded window back into view
  // for a moment.
  window.Hide();
  window.SettleAnim();
  window.SetClosing(false);
}

void UIManager::FinishClosing(std::string_view name) {
  const auto found = mClosings.find(name);
  if (found == mClosings.end()) return;
  const std::shared_ptr<Closing> closing = found->second;
  mClosings.erase(found);
  UIWindowBase* window = closing->window.Get();
  if (!window) return;
  if (window->windowStatus == Status::CloseAnim) mUIAnimManager->EndExitAnim(*window, {}, {});
  closing->TakeSteps();
}

void UIManager::Closing::TakeSteps() {
  while (!steps.empty()) {
    const Action step = std::move(steps.front());
    // Taken off before it runs: if the step reopens its window, FinishClosing carries on with the
    // steps that remain and does not repeat this one.
    steps.pop_front();
    step();
  }
}

void UIManager::DestroyUI(UIWindowBase& window) {
  LogManager::Log("UIManager DestroyUI ", window.UIClassName());
  if (!Remove(mHideUIDict, window)) Remove(mOpenedUIDict, window);
  Dismantle(window);
}

void UIManager::DestroyAllUI() {
  DestroyAllActiveUI();
  DestroyAllHideUI();
}

void UIManager::DestroyAll(Windows& windows) {
  // The dictionary is emptied first, so a destroy handler that changes it does not disturb this
  // loop.
  for (const auto& [name, window] : std::exchange(windows, {})) {
    if (window) Dismantle(*window);
  }
}

void UIManager::Dismantle(UIWindowBase& window) {
  const auto destroy = [&] {
    UISystemEvent::Dispatch(&window, UIEvent::OnDestroy);
    window.OnUIDestroy();
  };
  Guarded(destroy, "OnDestroy :");
}

}  // namespace Orvantel::UI
