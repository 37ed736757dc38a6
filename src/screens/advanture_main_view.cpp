/*
 * Runs the event screen with its map and award tabs. OnRefresh chooses between the plain map and
 * the medal award, and the mediator turns toggle changes into UpdateToggleLabel and
 * UpdateMainView. Drawing the path and the medals is left to the class's other methods, which
 * share the tab state held by mapToggle.
 */
#include "screens/advanture_main_view.h"

#include "config/i18n.h"
#include "config/res.h"
#include "foundation/log_manager.h"
#include "frame/game_events.h"
#include "frame/noti_name.h"
#include "puzzle/adventure/event_activity_manager.h"
#include "screens/advanture_end_view.h"
#include "services/ads/game_ads_manager.h"
#include "ui/ui_manager.h"

namespace Orvantel::UI {

// The last milestone is the event's final level, so with 48 as the last entry the event is
// finished from level 49 on. The list must not be empty.
bool AdvantureMainView::IsEventFinished() {
  return EventActivityManager::Instance().GetEventLevelSegs().back() < User().CurEventLevel();
}

void AdvantureMainView::OnCreate() {
  UIWindowBase::OnCreate();
  mapRect->dragEnds.Subscribe(
      this, [this] { LogManager::LogError("pos:", mapRect->NormalizedPosition().y); });
}

// The award does not draw the map, so the map is left drawn for it.
void AdvantureMainView::OnClose() {
  UIWindowBase::OnClose();
  ShowMapTab();
}

void AdvantureMainView::OnRefresh(const UIArgs& args) {
  if (args.empty()) {
    ShowMapTab();
  } else if (ArgAt<std::string>(args, 0) == COMPLETE) {
    PlayGetMedalAnim();
    if (IsEventFinished()) ShowFinishedPath();
    levelText->SetText(I18N::T("UI_EVENT_FINISH"));
  }
  // Checked after the drawing, so that an award in progress has already taken the style of the
  // event being left.
  AdvantureEndView::OpenIfEventEnded();
  GameAdsManager::Instance().HideBanner();
}

// The label and the view are updated outright, so the map is redrawn even if its toggle was on
// already.
void AdvantureMainView::ShowMapTab() {
  mapToggle->isOn.Set(true);
  UpdateToggleLabel();
  UpdateMainView();
}

void AdvantureMainView::UpdateMainView() {
  const bool isMap = mapToggle->isOn.Value();
  // Done for both tabs, since it also stops an award animation that would otherwise go on behind
  // the award list.
  ClearEventMedal();
  nonMedalTip->Hide();
  level->SetActive(isMap);
  mapRect->SetActive(isMap);
  awardRect->SetActive(!isMap);
  if (!isMap) {
    ShowMedals();
    StartRoutine(this, ToBottom(awardRect));
    return;
  }

  UpdateLevelLabels();
  UpdateImages();
  if (IsEventFinished()) {
    ShowFinishedPath();
    ShowEventMedal();
    levelText->SetText(I18N::T("UI_EVENT_FINISH"));
  } else {
    // UpdateProgresses leaves the bars beyond the current one alone, so lengths from an earlier
    // drawing must be cleared first.
    ResetProgresses();
    UpdateProgresses();
  }
  const bool hasFewest = EventActivityManager::Instance().GetInProgressEventLevelCount() == 48;
  StartRoutine(this, hasFewest ? ToPosBy48(mapRect) : ToPosBy72(mapRect));
}

void AdvantureMainView::UpdateToggleLabel() {
  const bool isMap = mapToggle->isOn.Value();
  mapTextSelected->SetActive(isMap);
  awardTextUnSelected->SetActive(isMap);
  mapTextUnSelected->SetActive(!isMap);
  awardTextSelected->SetActive(!isMap);
}

void AdvantureMainViewMediator::OnRegister() {
  Bind(mView->close, [this] {
    mView->Close(NO_ANIM);
    UIManager::Instance()->OpenUIWindow(WindowName::HOME_PAGE_UI, NO_ANIM);
  });
  Bind(mView->level, [this] { StartLevel(); });

  const auto switchTab = [this](bool isOn) {
    // Only the toggle that goes on redraws the view, so the one that goes off adds no second
    // drawing or click.
    if (!isOn) return;
    mView->UpdateToggleLabel();
    mView->UpdateMainView();
    PlaySound(Res::SND_UI_CLICK);
  };
  BindToggle(mView->mapToggle, mapToggleCount, switchTab);
  BindToggle(mView->awardToggle, awardToggleCount, switchTab);
}

std::vector<std::string_view> AdvantureMainViewMediator::ListNotificationInterests() const {
  return {NotiName::REFRESH_BANNER};
}

void AdvantureMainViewMediator::HandleNotification(const Notification& /*notification*/) {
  // REFRESH_BANNER is the only interest listed, so the notification needs no check. The banner is
  // hidden again while this screen runs.
  if (mView->IsRunning()) GameAdsManager::Instance().HideBanner();
}

void AdvantureMainViewMediator::StartLevel() {
  // A finished event has no level to start, so the player gets a message and the window stays
  // open.
  if (AdvantureMainView::IsEventFinished()) {
    return UIManager::Instance()->PushMessage(I18N::T("UI_EVENT_NOT_OPEN"));
  }
  EventManager::Send(GameEvents::AdvantureGameStart{});
  mView->Close(NO_ANIM);
}

}  // namespace Orvantel::UI
