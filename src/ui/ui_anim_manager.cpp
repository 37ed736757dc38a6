#include "ui/ui_anim_manager.h"

#include "ui/guarded.h"
#include "ui/ui_system_event.h"
#include "ui/ui_window_base.h"

namespace Orvantel::UI {
namespace {

using Status = UIWindowBase::WindowStatus;

// An animation that ends after the window has moved on to another state must not take it back.
UIAnimCallBack OnlyWhile(Status status, UIAnimCallBack step) {
  return [=](UIWindowBase& window, const UICallBack& callBack, const UIArgs& args) {
    if (window.windowStatus == status) step(window, callBack, args);
  };
}

}  // namespace

void UIAnimManager::StartEnterAnim(UIWindowBase& window, const UICallBack& callBack,
                                   const UIArgs& args) {
  UISystemEvent::Dispatch(&window, UIEvent::OnStartEnterAnim);
  const auto end = std::bind_front(&UIAnimManager::EndEnterAnim, this);
  window.EnterAnim(OnlyWhile(Status::OpenAnim, end), callBack, args);
}

void UIAnimManager::EndEnterAnim(UIWindowBase& window, const UICallBack& callBack,
                                 const UIArgs& args) {
  Guarded([&] {
    UISystemEvent::Dispatch(&window, UIEvent::OnCompleteEnterAnim);
    window.OnCompleteEnterAnim();
    // The window may just have begun to close, and that close would never end.
    if (window.windowStatus == Status::OpenAnim) window.windowStatus = Status::Open;
    if (callBack) callBack(window, args);
  });
}

void UIAnimManager::StartExitAnim(UIWindowBase& window, const UICallBack& callBack,
                                  const UIArgs& args) {
  UISystemEvent::Dispatch(&window, UIEvent::OnStartExitAnim);
  const auto end = std::bind_front(&UIAnimManager::EndExitAnim, this);
  window.ExitAnim(OnlyWhile(Status::CloseAnim, end), callBack, args);
}

void UIAnimManager::EndExitAnim(UIWindowBase& window, const UICallBack& callBack,
                                const UIArgs& args) {
  // The animation has ended before its handlers run: one that opens the window again finishes
  // the close first, and must not end the animation a second time.
  window.windowStatus = Status::Close;
  Guarded([&] {
    UISystemEvent::Dispatch(&window, UIEvent::OnCompleteExitAnim);
    window.OnCompleteExitAnim();
  });
  // The callback finishes the close, so it runs whatever the window has thrown.
  if (callBack) Guarded([&] { callBack(window, args); });
}

}  // namespace Orvantel::UI
