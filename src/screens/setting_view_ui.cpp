/*
 * Connects the settings window to the player's stored switches. On opening, each toggle is drawn
 * from its stored value. On a change the mediator logs the new state, stores it and draws the
 * toggle again from the store. Music takes one step more, a notification that starts or pauses
 * playback. The banner is shown on opening and hidden on closing.
 */
#include "screens/setting_view_ui.h"

#include <functional>

#include "foundation/log_manager.h"
#include "frame/noti_name.h"
#include "services/ads/game_ads_manager.h"
#include "services/analytics/game_log_manager.h"
#include "services/analytics/log_events.h"
#include "services/device/native_manager.h"
#include "ui/ui_manager.h"

namespace Orvantel::UI {
namespace {

void SwitchMusic(SettingViewUI& view, bool isOn) {
  // Read before the new value overwrites it. Playback is notified only on a real change: on to on
  // stores and draws again, but does not start the home music a second time.
  const bool wasOn = User().MusicOpened();
  User().SetMusicOpened(isOn);
  view.MusicOpen();
  if (isOn != wasOn) Notify(isOn ? NotiName::PLAY_HOME_BG_MUSIC : NotiName::PAUSE_BG_MUSIC);
}

}  // namespace

void SettingViewUI::OnOpen() {
  UIWindowBase::OnOpen();
  GameLogManager::Instance().SendUserClickLog(LogEvent::SHOW_SETTING);
  SoundOpen();
  MusicOpen();
  NotiOpen();
  VibrateOpen();
  GameAdsManager::Instance().ShowBanner();
}

void SettingViewUI::OnClose() {
  UIWindowBase::OnClose();
  GameAdsManager::Instance().HideBanner();
}

void SettingViewUI::ShowSwitch(Toggle& toggle, bool isOn) {
  toggle.isOn.Set(isOn);
  // The target graphic stands for the off state, so it is active exactly when the switch is not.
  toggle.targetGraphic->SetActive(!isOn);
}

void SettingViewUIMediator::OnRegister() {
  Bind(mView->supportButton, [] { NativeManager::Instance().SendEmail(); });
  Bind(mView->rateusButton, [] { NativeManager::Instance().RateUs(); });
  Bind(mView->aboutButton,
       [] { UIManager::Instance()->OpenUIWindow(WindowName::MORE_SETTING_VIEW, WITH_ANIM); });
  Bind(mView->closeButton, &SettingViewUI::CloseAndDestroy);

  // A switch stores its value and then shows it; the music follows only after that.
  const auto storeAndShow = [this](void (UserProxy::*set)(bool), void (SettingViewUI::*show)()) {
    // The inner lambda copies both member pointers, because it outlives this call. The setter has
    // to run first, as the show method reads the value back from the store.
    return [this, set, show](bool isOn) {
      (User().*set)(isOn);
      (*mView.*show)();
    };
  };
  BindSwitch(mView->soundToggle, soundToggleCount,
             storeAndShow(&UserProxy::SetSoundOpened, &SettingViewUI::SoundOpen));
  BindSwitch(mView->musicToggle, musicToggleCount,
             [this](bool isOn) { SwitchMusic(*mView, isOn); });
  BindSwitch(mView->notiToggle, notiToggleCount,
             storeAndShow(&UserProxy::SetNotiOpened, &SettingViewUI::NotiOpen));
  BindSwitch(mView->vibrateToggle, vibToggleCount,
             storeAndShow(&UserProxy::SetVibrateOpened, &SettingViewUI::VibrateOpen));
}

void SettingViewUIMediator::BindSwitch(const Handle<Toggle>& toggle, int& count,
                                       std::function<void(bool)> change) {
  // The handle is copied into the lambda so that the log can name the toggle at each later change.
  BindToggle(toggle, count, [toggle, change = std::move(change)](bool isOn) {
    LogManager::Log(toggle->GetNode().name, ": ", isOn);
    change(isOn);
  });
}

}  // namespace Orvantel::UI
