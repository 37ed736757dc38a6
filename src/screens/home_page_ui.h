#pragma once

#include "engine/text/label.h"
#include "ui/window_mediator.h"

namespace Orvantel::UI {

// The screen between games, with the way into both modes and to the settings.
class HomePageUI final : public UIWindowBase {
 public:
  static constexpr std::string_view WINDOW_NAME = WindowName::HOME_PAGE_UI;

  Handle<Image> newPlayGame;
  Handle<Button> setting, advanture;

  // The adventure's card.
  Handle<Image> eventMapImage;
  Handle<Label> eventMapName, eventTimerText, eventTimerNumText;
  Handle<Node> mapLock, redPoint;

  // Each block is centred between its two markers, of which the outer is anchored to the edge.
  Handle<Node> logoRootTrans, logoAreaUpTrans, logoAreaDownTrans;
  Handle<Node> buttonRootTrans, buttonAreaUpTrans, buttonAreaDownTrans;

  void OnOpen() override;
  void OnBackPressed() override;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void HandleBgScale();
  void PlaceBlocks();
  void GiveTheMessageRoomBelowTheButtons();
  void UpdateMapEntry();
  void ShowEventPicture();
  void ShowStatus(std::string_view key, Color color);
  void ShowTimeLeft();

  Seconds eventTimeCountDownTick{};
  bool mWasAloneAtKey = false;
};

class HomePageUIMediator final : public WindowMediator<HomePageUI> {
 public:
  static constexpr std::string_view NAME = "HomePageUIMediator";

  using WindowMediator::WindowMediator;

  void OnRegister() override;
  std::vector<std::string_view> ListNotificationInterests() const override;
  void HandleNotification(const Notification& notification) override;

 private:
  void OpenAdventure();
};

}  // namespace Orvantel::UI
