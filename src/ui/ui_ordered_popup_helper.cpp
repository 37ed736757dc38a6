/*
 * Works through a queue of window names whose head is the popup that is open or the next to be
 * tried. StartProcessPopups drops heads until a trigger reports that it opened a window; the
 * OnClose of that window then moves the queue on through CloseUITriggerNextPopup. Triggers are
 * stored by name and outlast the clearing in Init.
 */
#include "ui/ui_ordered_popup_helper.h"

#include <algorithm>

#include "frame/game_facade.h"
#include "ui/ui_manager.h"

namespace Orvantel::UI {
namespace {

bool AskForConsent() {
  if (User().PopGDPR()) return false;
  UIManager::Instance()->OpenUIWindow(WindowName::GDPR_VIEW, WITH_ANIM);
  return true;
}

}  // namespace

void UIOrderedPopupHelper::Init() {
  Singleton::Init();
  mNeedPopupUITypes.clear();
  Enqueue(WindowName::GDPR_VIEW, AskForConsent);
}

void UIOrderedPopupHelper::Enqueue(std::string_view windowName, Trigger trigger) {
  if (windowName.empty()) return;
  mNeedPopupUITypes.emplace_back(windowName);
  if (trigger) mTriggerNextCallbackDict.emplace(windowName, std::move(trigger));
}

void UIOrderedPopupHelper::StartProcessPopups() {
  while (!mNeedPopupUITypes.empty()) {
    const Trigger* trigger = HeadTrigger();
    if (trigger && (*trigger)()) return;
    mNeedPopupUITypes.pop_front();
  }
}

void UIOrderedPopupHelper::CloseUITriggerNextPopup(std::string_view windowName) {
  // Windows outside the queue report their closing here too, through the base OnClose.
  if (std::ranges::find(mNeedPopupUITypes, windowName) == mNeedPopupUITypes.end()) return;
  mNeedPopupUITypes.pop_front();
  const Trigger* trigger = mNeedPopupUITypes.empty() ? nullptr : HeadTrigger();
  // StartProcessPopups asks a trigger that declined once more before dropping it, so a trigger
  // must bear two calls in a row.
  if (trigger && !(*trigger)()) StartProcessPopups();
}

const UIOrderedPopupHelper::Trigger* UIOrderedPopupHelper::HeadTrigger() const {
  const auto found = mTriggerNextCallbackDict.find(mNeedPopupUITypes.front());
  return found == mTriggerNextCallbackDict.end() ? nullptr : &found->second;
}

}  // namespace Orvantel::UI
