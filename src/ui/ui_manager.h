#pragma once

#include <deque>
#include <map>
#include <memory>

#include "engine/reactive/stream.h"
#include "foundation/mono_singleton.h"
#include "ui/ui_window_base.h"

namespace Orvantel::UI {

class UIAnimManager;
class UILayerManager;
class UIStackManager;

// Opens and closes the windows. There is one instance of each: it is created when it is first
// opened, and hidden for reuse when it is closed. What a window throws is logged, not passed on.
class UIManager final : public MonoSingleton<UIManager> {
 public:
  Handle<Node> uiRootNode;
  Handle<Camera> uiCamera;
  Handle<Node> touchShield;

  // With the window's name, for the analytics.
  Subject<std::string> windowOpens, windowCloses;

  void Init() override;

  // Null when the window has no template. An open window goes through its opening again, and a
  // closing one finishes its close first.
  Handle<UIWindowBase> OpenUIWindow(std::string_view name, bool isPlayAnim,
                                    const UICallBack& callBack = {}, const UIArgs& args = {});
  template <class Window>
  Handle<Window> OpenUIWindow(bool isPlayAnim, const UICallBack& callBack = {},
                              const UIArgs& args = {}) {
    return dynamic_cast<Window*>(
        OpenUIWindow(Window::WINDOW_NAME, isPlayAnim, callBack, args).Get());
  }

  // A window that is closing takes no input, and closing it again does nothing. The callback comes
  // before the window's OnClose with an animation, and after it without one.
  void CloseUIWindow(UIWindowBase& window, bool isPlayAnim, const UICallBack& callBack = {},
                     const UIArgs& args = {});

  // These do nothing unless the window is open.
  void CloseUIWindow(std::string_view name, bool isPlayAnim, const UICallBack& callBack = {},
                     const UIArgs& args = {});
  template <class Window>
  void CloseUIWindow(bool isPlayAnim, const UICallBack& callBack = {}, const UIArgs& args = {}) {
    CloseUIWindow(Window::WINDOW_NAME, isPlayAnim, callBack, args);
  }

  void DestroyUI(UIWindowBase& window);
  void DestroyAllUI();
  void DestroyAllActiveUI() { DestroyAll(mOpenedUIDict); }
  void DestroyAllHideUI() { DestroyAll(mHideUIDict); }

  // The open window of that name or class, or null.
  UIWindowBase* GetUI(std::string_view name) const { return Find(mOpenedUIDict, name); }
  template <class Window>
  Window* GetUI() const {
    return dynamic_cast<Window*>(GetUI(Window::WINDOW_NAME));
  }

  UIWindowBase* GetHideUI(std::string_view name) const { return Find(mHideUIDict, name); }
  bool GetIsExits(const UIWindowBase& window) const { return GetUI(window.UIClassName()); }
  bool GetIsExitsHide(const UIWindowBase& window) const { return GetHideUI(window.UIClassName()); }
  int GetOpenedUIs() const;

  // The lowest of all orders when no window is open.
  std::int32_t GetExistMaxOrder() const;

  // The size of the whole interface in reference units.
  Vec2 GetRealGameSize() const { return uiRootNode ? uiRootNode->Size() : Vec2{}; }

  UILayerManager& GetUILayerManager() const { return *mUILayerManager; }
  UIAnimManager& GetUIAnimManager() const { return *mUIAnimManager; }
  UIStackManager& GetUIStackManager() const { return *mUIStackManager; }

  // The shield is up while the count is above 0. The count may go below it.
  void LockTouch() { mLockTouchRefCount.Set(mLockTouchRefCount.Value() + 1); }
  void UnlockTouch() { mLockTouchRefCount.Set(mLockTouchRefCount.Value() - 1); }
  void ForceUnlockTouch() { mLockTouchRefCount.Set(0); }

  // Floating messages start one after the other.
  void PushMessage(std::string message);

  // A message that the player must read, such as a warning that progress is being lost. It stays
  // long enough, below the middle of the screen, out of the way of the record ribbon, and comes
  // only once while it is waiting or showing.
  void PushLastingMessage(std::string message);

  // A window that shows what the player reads or follows where the lasting message would lie
  // gives it other room, in world space, while it is open; none takes the room back. The room of
  // the window in front counts.
  void SetLastingMessageRoom(const UIWindowBase& window, std::optional<Rect> room);

  // The screen, in world space.
  Rect ScreenRect() const;

 private:
  using Windows = std::map<std::string, Handle<UIWindowBase>, std::less<>>;

  // A close that is under way, with the steps that are left of it. Any of them may reopen the
  // window, which then takes the rest first.
  struct Closing {
    void TakeSteps();

    Handle<UIWindowBase> window;
    std::deque<Action> steps;
  };

  struct FloatingMessage {
    std::string text;
    bool isLasting = false;
  };

  static UIWindowBase* Find(const Windows& windows, std::string_view name);
  static bool Remove(Windows& windows, const UIWindowBase& window);
  static void RegisterUIMediator(UIWindowBase& window);
  static void Dismantle(UIWindowBase& window);
  static void DestroyAll(Windows& windows);

  void InstallHandlers();
  UIWindowBase* CreateUIWindow(std::string_view name);
  void FinishClosing(std::string_view name);
  void CloseUIWindowCallBack(UIWindowBase& window, Closing& closing);
  void PutAway(UIWindowBase& window);
  void QueueMessage(FloatingMessage message);
  void ShowMessage();
  void KeepLastingMessageInFront();
  void RefitLastingMessage();

  Handle<UILayerManager> mUILayerManager;
  Handle<UIAnimManager> mUIAnimManager;
  Handle<UIStackManager> mUIStackManager;
  Windows mOpenedUIDict, mHideUIDict;
  std::map<std::string, std::shared_ptr<Closing>, std::less<>> mClosings;
  Watched<int> mLockTouchRefCount;
  std::deque<FloatingMessage> mFloatMessageQueue;
  Handle<UIWindowBase> mLastingMessage;
  std::map<std::string, Rect, std::less<>> mLastingMessageRooms;
  bool mIsInit = false;
};

}  // namespace Orvantel::UI
