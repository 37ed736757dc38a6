/*
 * Brings a window up by its name, taking a hidden or open one before it builds another from the
 * pool. A new window is first filed as hidden, so it takes the same path through OpenUIWindow as
 * one that is reused. OnOpen and the opened event come before the enter animation, and the
 * caller's callback is handed to the animation manager.
 */
#include "resources/pool_manager.h"
#include "ui/guarded.h"
#include "ui/ui_anim_manager.h"
#include "ui/ui_helper.h"
#include "ui/ui_layer_manager.h"
#include "ui/ui_manager.h"
#include "ui/ui_stack_manager.h"
#include "ui/ui_system_event.h"

namespace Orvantel::UI {

using Status = UIWindowBase::WindowStatus;

Handle<UIWindowBase> UIManager::OpenUIWindow(std::string_view name, bool isPlayAnim,
                                             const UICallBack& callBack, const UIArgs& args) {
  // Must come before the lookups: a window in the middle of closing has left the open dictionary
  // and is not yet in the hidden one, so a second copy might be created.
  FinishClosing(name);
  UIWindowBase* window = GetHideUI(name);
  if (!window) window = GetUI(name);
  if (!window) window = CreateUIWindow(name);
  if (!window) return nullptr;

  if (!Remove(mHideUIDict, *window)) LogManager::LogError("[错误]: 找不到名为 ", name, " 的UI");
  mOpenedUIDict[window->UIClassName()] = window;
  window->SettleAnim();
  window->Show();
  mUIStackManager->PushBackUI(*window);
  mUILayerManager->SetLayer(*window);
  // Set before OnOpen, because a window that closes itself there changes the status; the check
  // further down then skips both the animation and the callback.
  window->windowStatus = Status::OpenAnim;

  const auto open = [window] {
    UISystemEvent::Dispatch(window, UIEvent::OnOpen);
    window->OnOpen();
  };
  Guarded(open, "[异常]: ", name, " 打开(OnOpen)出错: ");
  UISystemEvent::Dispatch(window, UIEvent::OnOpened);

  // The window may have closed itself while it opened.
  if (window->windowStatus != Status::OpenAnim || window->IsDestroyed()) return window;
  if (isPlayAnim) {
    mUIAnimManager->StartEnterAnim(*window, callBack, args);
  } else {
    mUIAnimManager->EndEnterAnim(*window, callBack, args);
  }
  return window;
}

UIWindowBase* UIManager::CreateUIWindow(std::string_view name) {
  const std::optional<std::string> path = UIHelper::GetAssetPathByUIName(name);
  // A missing path, a missing template and a root without a window component all end in the same
  // null.
  const Node* root = path ? PoolManager::Instance()->TakeUIWindow(*path) : nullptr;
  UIWindowBase* window = root ? root->Get<UIWindowBase>() : nullptr;
  if (!window) {
    WriteLog(LogLevel::Error, fmt::format("the window {} has no template", name));
    return nullptr;
  }

  const auto init = [&] {
    UISystemEvent::Dispatch(window, UIEvent::OnInit);
    window->windowStatus = Status::Create;
    window->Init(name);
  };
  Guarded(init, "[异常]: ", name, " 初始化(OnInit)出错: ");
  mHideUIDict[window->UIClassName()] = window;
  window->Hide();
  mUILayerManager->SetLayer(*window);
  return window;
}

}  // namespace Orvantel::UI
