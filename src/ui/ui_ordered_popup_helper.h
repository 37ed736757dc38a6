#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "foundation/singleton.h"

namespace Orvantel::UI {

// Opens the popups that wait for the home page, each when the one before it has closed.
class UIOrderedPopupHelper final : public Singleton<UIOrderedPopupHelper> {
 public:
  // Opens its window if it is due, and answers whether it did.
  using Trigger = std::function<bool()>;

  // Fills the queue anew.
  void Init() override;

  // A name that has a trigger keeps its first one.
  void Enqueue(std::string_view windowName, Trigger trigger);

  void StartProcessPopups();
  void CloseUITriggerNextPopup(std::string_view windowName);

 private:
  friend Singleton;

  UIOrderedPopupHelper() = default;

  const Trigger* HeadTrigger() const;

  // The head stays queued while its window is open.
  std::deque<std::string> mNeedPopupUITypes;
  std::map<std::string, Trigger> mTriggerNextCallbackDict;
};

}  // namespace Orvantel::UI
