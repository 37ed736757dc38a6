#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/tween/tween.h"
#include "foundation/animation_param.h"
#include "frame/game_facade.h"
#include "ui/ui_base.h"
#include "ui/ui_types.h"
#include "ui/window_names.h"

namespace Orvantel::UI {

// Base of every screen and popup; UIManager takes it through its life. A window class names itself
// with `static constexpr std::string_view WINDOW_NAME`. Its template sets the public fields.
class UIWindowBase : public UIBase {
 public:
  enum class WindowStatus { Create, Open, Close, OpenAnim, CloseAnim, Hide };

  static constexpr float MASK_ALPHA = 0.82f;

  std::string cameraKey;
  UIType uiType = UIType::GameUI;
  WindowStatus windowStatus = WindowStatus::Create;
  Handle<Image> bgMask;  // Dims what lies behind; a screen has none.
  Handle<Node> uiRoot;   // The content, which the animations scale and fade.
  float posZ = 0;
  Handle<Node> topRectTrans, midRectTrans;  // Kept clear of a notch; either may be absent.

  void InitWindow(std::string_view name) { Init(name); }

  // The only way in for parameters: open the window first and refresh it right after.
  void Refresh(const UIArgs& args = {});

  // The window's own calls on the manager.
  void Close(bool isPlayAnim);
  void CloseAndDestroy();

  // Both end with the window, but not when it is only closed.
  Subscription Delay(Seconds delay, Action action);
  Subscription Interval(Seconds period, Action action);

  static void SendNotification(std::string_view name, const auto&... body) {
    Notify(name, body...);
  }

  Canvas& GetCanvas() const { return GetNode().GetOrAdd<Canvas>(); }

  virtual void NotchScreenAdpater();
  virtual void UpdateI18NTextMeshPro();
  virtual void OnBackPressed() { Close(WITH_ANIM); }

  // An override calls these two: the first localises the window, and the second lets the next of
  // the ordered popups open.
  virtual void OnOpen() { UpdateI18NTextMeshPro(); }
  virtual void OnClose();

  virtual void OnHide() {}
  virtual void OnShow() {}
  virtual void OnRefresh(const UIArgs& /*args*/) {}
  virtual void EnterAnim(UIAnimCallBack animComplete, UICallBack callBack, UIArgs args);
  virtual void OnCompleteEnterAnim() {}
  virtual void ExitAnim(UIAnimCallBack animComplete, UICallBack callBack, UIArgs args);
  virtual void OnCompleteExitAnim() {}
  virtual void Show() { GetNode().Show(); }
  virtual void Hide() { GetNode().Hide(); }

 protected:
  // An override calls this one first.
  void OnCreate() override { WantUpdate(); }

  // Watches the back key. A window with a step of its own does not see the key.
  void OnUpdate() override;

 private:
  friend class UIManager;

  void SetClosing(bool isClosing);

  // To a presence of 1, fully there, or 0, gone.
  void Animate(float presence, const AnimationParam& zoom, Action then);
  void StopAnim();
  void SettleAnim();

  bool mIsClosing = false;
  bool mIsAnimated = false;
  Tween mZoom, mMaskFade, mContentFade;
  std::vector<Handle<Graphic>> mFaded;
};

}  // namespace Orvantel::UI
