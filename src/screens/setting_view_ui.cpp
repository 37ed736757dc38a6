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

// The track follows the switch only once the switch shows the change.
void SwitchMusic(SettingViewUI& view, bool isOn) {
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
  toggle.targetGraphic->SetActive(!isOn);
}

void SettingViewUIMediator::OnRegister() {
  Bind(mView->supportButton, [] { NativeManager::Instance().SendEmail(); });
  Bind(mView->rateusButton, [] { NativeManager::Instance().RateUs(); });
  Bind(mView->aboutButton,
       [] { UIManager::Instance()->OpenUIWindow(WindowName::MORE_SETTING_VIEW, WITH_ANIM); });
  Bind(mView->closeButton, &SettingViewUI::CloseAndDestroy);

  const auto setter = [](void (UserProxy::*set)(bool)) { return std::bind_front(set, &User()); };
  BindSwitch(mView->soundToggle, soundToggleCount, setter(&UserProxy::SetSoundOpened),
             &SettingViewUI::SoundOpen);
  BindSwitch(
      mView->musicToggle, musicToggleCount, [this](bool isOn) { SwitchMusic(*mView, isOn); },
      nullptr);
  BindSwitch(mView->notiToggle, notiToggleCount, setter(&UserProxy::SetNotiOpened),
             &SettingViewUI::NotiOpen);
  BindSwitch(mView->vibrateToggle, vibToggleCount, setter(&UserProxy::SetVibrateOpened),
             &SettingViewUI::VibrateOpen);
}

void SettingViewUIMediator::BindSwitch(const Handle<Toggle>& toggle, int& count,
                                       std::function<void(bool)> store,
                                       void (SettingViewUI::*show)()) {
  BindToggle(toggle, count, [this, toggle, store = std::move(store), show](bool isOn) {
    LogManager::Log(toggle->GetNode().name, ": ", isOn);
    store(isOn);
    if (show) (*mView.*show)();
  });
}

}  // namespace Orvantel::UI
