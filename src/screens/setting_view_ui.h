/*
 * Declares the settings window and its mediator. The window only draws what is stored, while the
 * mediator changes the store and then asks the window to draw again.
 */
#pragma once

#include "ui/window_mediator.h"

namespace Orvantel::UI {

// The player's four switches, and the ways to the maker and the store.
class SettingViewUI final : public UIWindowBase {
 public:
  static constexpr std::string_view WINDOW_NAME = WindowName::SETTING_VIEW_UI;

  Handle<Button> supportButton, rateusButton, aboutButton, closeButton;
  // OnOpen dereferences all four, so they must be set before the window opens.
  Handle<Toggle> soundToggle, musicToggle, notiToggle, vibrateToggle;

  void OnOpen() override;
  void OnClose() override;

  // Each shows one stored switch.
  void SoundOpen() { ShowSwitch(*soundToggle, User().SoundOpened()); }
  void MusicOpen() { ShowSwitch(*musicToggle, User().MusicOpened()); }
  void NotiOpen() { ShowSwitch(*notiToggle, User().NotiOpened()); }
  void VibrateOpen() { ShowSwitch(*vibrateToggle, User().VibrateOpened()); }

 private:
  // Changes only the toggle's look; storing the value is left to the mediator.
  static void ShowSwitch(Toggle& toggle, bool isOn);
};

class SettingViewUIMediator final : public WindowMediator<SettingViewUI> {
 public:
  static constexpr std::string_view NAME = "SettingViewUIMediator";

  using WindowMediator::WindowMediator;

  void OnRegister() override;

 private:
  // `count` goes on by reference to BindToggle, so give each toggle a counter of its own that
  // lives as long as the mediator.
  void BindSwitch(const Handle<Toggle>& toggle, int& count, std::function<void(bool)> change);

  int soundToggleCount = 0;
  int musicToggleCount = 0;
  int vibToggleCount = 0;
  int notiToggleCount = 0;
};

}  // namespace Orvantel::UI
