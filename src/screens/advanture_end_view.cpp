/*
 * Announces that an event has ended and clears the way back to the home page. Other screens call
 * OpenIfEventEnded before they go on, and stop if it returns true.
 */
#include "screens/advanture_end_view.h"

#include "config/i18n.h"
#include "puzzle/adventure/event_activity_manager.h"
#include "ui/ui_manager.h"

namespace Orvantel::UI {

bool AdvantureEndView::OpenIfEventEnded() {
  if (!EventActivityManager::Instance().CheckInProgressEvent()) return false;
  UIManager::Instance()->OpenUIWindow<AdvantureEndView>(WITH_ANIM);
  return true;
}

void AdvantureEndView::OnOpen() {
  UIWindowBase::OnOpen();
  // OpenIfEventEnded has already rolled the event over, so the ended one is now the last event.
  desc->SetText(I18N::T("UI_EVENT_OVER", EventActivityManager::Instance().GetLastEventName()));
}

void AdvantureEndViewMediator::OnRegister() {
  Bind(mView->ok, [this] {
    UIManager& windows = *UIManager::Instance();
    windows.OpenUIWindow(WindowName::HOME_PAGE_UI, NO_ANIM);
    for (const std::string_view left :
         {WindowName::ADVANTURE_FAILED_VIEW, WindowName::ADVANTURE_WELLDONE,
          WindowName::ADVANTURE_MAIN_VIEW, WindowName::CORE_GAME_VIEW}) {
      // The dialog itself closes after these, once the home page is open.
      windows.CloseUIWindow(left, NO_ANIM);
    }
    mView->Close(WITH_ANIM);
  });
}

}  // namespace Orvantel::UI
