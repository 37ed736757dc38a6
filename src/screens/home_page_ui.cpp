#include "screens/home_page_ui.h"

#include <algorithm>

#include "config/const_define.h"
#include "config/i18n.h"
#include "engine/host/application.h"
#include "foundation/node_extensions.h"
#include "foundation/time_tool.h"
#include "frame/game_events.h"
#include "frame/noti_name.h"
#include "puzzle/adventure/event_activity_manager.h"
#include "screens/advanture_end_view.h"
#include "services/ads/game_ads_manager.h"
#include "ui/ui_helper.h"
#include "ui/ui_manager.h"
#include "ui/ui_ordered_popup_helper.h"

namespace Orvantel::UI {
namespace {

constexpr int UNLOCK_SCORE = 1000;
constexpr int CARD_PICTURE = 5;

bool QualifiesForAdventure() {
  return User().MaxScore() >= UNLOCK_SCORE ||
         TimeTool::SpanADay(User().RegTimeStamp(), TimeTool::GetAgreedTimeStamp());
}

}  // namespace

void HomePageUI::OnCreate() {
  UIWindowBase::OnCreate();
  // Counted as the key arrives: by this window's turn, the same key may have closed a dialog.
  Input::Current().keys.Subscribe(this, [this](const KeyEvent&) {
    mWasAloneAtKey = UIManager::Instance()->GetOpenedUIs() == 1;
  });
}

void HomePageUI::OnOpen() {
  UIWindowBase::OnOpen();
  HandleBgScale();
  PlaceBlocks();
  Notify(NotiName::PLAY_GAME_BG_MUSIC);
  UpdateMapEntry();
  GameAdsManager::Instance().HideBanner();
  UIOrderedPopupHelper::Instance().Init();
  UIOrderedPopupHelper::Instance().StartProcessPopups();
  GiveTheMessageRoomBelowTheButtons();
}

// The buttons reach nearly to the foot of the screen, so a lasting message takes what is left.
void HomePageUI::GiveTheMessageRoomBelowTheButtons() {
  Rect room = UIManager::Instance()->ScreenRect();
  room.max.y = LowestDrawnEdge(buttonRootTrans);
  UIManager::Instance()->SetLastingMessageRoom(*this, room);
}

void HomePageUI::OnBackPressed() {
  if (mWasAloneAtKey && UIManager::Instance()->GetOpenedUIs() == 1 && IsRunning()) {
    UIManager::Instance()->OpenUIWindow(WindowName::EXIT_GAME_VIEW, WITH_ANIM);
  }
}

void HomePageUI::OnUpdate() {
  UIWindowBase::OnUpdate();
  if (!User().EventEnabled() || User().EventStartTime() < 1) return;
  eventTimeCountDownTick += App().DeltaTime();
  if (eventTimeCountDownTick >= 1s) {
    eventTimeCountDownTick = {};
    ShowTimeLeft();
  }
  App().RequestFrame(1s - eventTimeCountDownTick);
}

void HomePageUI::HandleBgScale() {
  const Vec2 size = UIManager::Instance()->GetRealGameSize();
  bgMask->GetNode().SetScale(
      std::max(size.y / ConstDefine::BG_HEIGHT, size.x / ConstDefine::BG_WIDTH));
}

void HomePageUI::PlaceBlocks() {
  const float top = UIManager::Instance()->GetRealGameSize().y / 2;
  logoRootTrans->position = {
      0, (top + logoAreaUpTrans->position.y + logoAreaDownTrans->position.y) / 2};
  buttonRootTrans->position = {
      0, (buttonAreaDownTrans->position.y - top + buttonAreaUpTrans->position.y) / 2};
}

void HomePageUI::UpdateMapEntry() {
  if (!User().EventEnabled() && QualifiesForAdventure()) User().SetEventEnabled(true);
  const bool isEnabled = User().EventEnabled();
  ShowEventPicture();
  mapLock->SetActive(!isEnabled);
  advanture->SetActive(isEnabled);
  eventTimerNumText->Hide();
  if (!isEnabled) {
    eventMapName->SetText(I18N::T("UI_EVENT_BUTTON"));
    return ShowStatus("UI_EVENT_UNLOCK_TIPS", ConstDefine::ADV_UNLOCK_COLOR);
  }

  eventMapName->SetText(EventActivityManager::Instance().GetCurrentEventName());
  ShowStatus("UI_EVENT_START", ConstDefine::ADV_TIMER_COLOR);
  redPoint->Show();
  if (AdvantureEndView::OpenIfEventEnded()) return;

  // On the day of the unlock, only that check has given the player an event.
  ShowEventPicture();
  if (User().EventStartTime() < 0) return;
  redPoint->Hide();
  ShowStatus("UI_EVENT_TIME", ConstDefine::ADV_TIMER_COLOR);
  ShowTimeLeft();
  eventTimerNumText->Show();
}

void HomePageUI::ShowEventPicture() {
  eventMapImage->sprite =
      UIHelper::GetEventMapSprite(EventActivityManager::Instance().GetImageId(), CARD_PICTURE);
}

void HomePageUI::ShowStatus(std::string_view key, Color color) {
  eventTimerText->color = color;
  eventTimerText->SetText(I18N::T(key));
}

// A clock behind the event's start would show more time than the event has.
void HomePageUI::ShowTimeLeft() {
  const std::int64_t end = EventActivityManager::Instance().GetEventEndTimeStamp();
  const std::int64_t length = end - User().EventStartTime();
  eventTimerNumText->SetText(
      TimeTool::GetTimerFromEventEnd(std::min(end, TimeTool::GetAgreedTimeStamp() + length)));
}

void HomePageUIMediator::OnRegister() {
  Bind(mView->newPlayGame, [this] {
    EventManager::Send(GameEvents::NormalGameStart{});
    mView->Close(NO_ANIM);
  });
  Bind(mView->eventMapImage, [this] { OpenAdventure(); });
  Bind(mView->advanture, [this] { OpenAdventure(); });
  Bind(mView->setting,
       [] { UIManager::Instance()->OpenUIWindow(WindowName::SETTING_VIEW_UI, WITH_ANIM); });
}

std::vector<std::string_view> HomePageUIMediator::ListNotificationInterests() const {
  return {NotiName::REFRESH_BANNER};
}

void HomePageUIMediator::HandleNotification(const Notification& /*notification*/) {
  if (mView->IsRunning()) GameAdsManager::Instance().HideBanner();
}

// An event's time runs from the first visit to its map. The lock overlay does not stop touches on
// the picture, so its tap asks for the lock itself: a locked adventure would open its map.
void HomePageUIMediator::OpenAdventure() {
  if (!User().EventEnabled()) return;
  if (User().EventStartTime() < 0) {
    User().SetEventStartTime(TimeTool::GetCurTimeStamp());
    EventActivityManager::Instance().CheckInProgressEvent();
  }
  UIManager::Instance()->OpenUIWindow(WindowName::ADVANTURE_MAIN_VIEW, NO_ANIM)->Refresh();
  mView->Close(NO_ANIM);
}

}  // namespace Orvantel::UI
