#pragma once

#include <span>
#include <vector>

#include "config/game_types.h"
#include "engine/canvas/scroll_view.h"
#include "engine/particles/particle_system.h"
#include "engine/reactive/routine.h"
#include "engine/text/label.h"
#include "ui/window_mediator.h"

namespace Orvantel::UI {

// The event's map with the way to its medal, and a second tab with the medals earned. Refresh it
// without arguments to show the map, or with COMPLETE to award the medal.
class AdvantureMainView final : public UIWindowBase {
 public:
  static constexpr std::string_view WINDOW_NAME = WindowName::ADVANTURE_MAIN_VIEW;
  static constexpr std::string_view COMPLETE = "complete";
  static constexpr float MEDAL_BAR_LENGTH = 340;

  Handle<Label> mapTextSelected, mapTextUnSelected, awardTextSelected, awardTextUnSelected;
  Handle<Node> nonMedalTip;
  Handle<Button> close, level;
  Handle<Label> levelText;
  Handle<Toggle> mapToggle, awardToggle;
  Handle<ScrollView> mapRect, awardRect;
  Handle<Image> mapIndicator;
  Handle<Label> mapIndicatorText;
  Handle<Image> grayMedal;
  Handle<Node> medalParent, fireworksParent1, fireworksParent2;
  Handle<ParticleSystem> medalGetParticle;

  // Each bar grows to the left of its parent, which is turned to point it along the path.
  std::vector<Handle<Node>> progressImages;
  Handle<Node> medalProgress;

  std::vector<Handle<Label>> levelLabelList;
  std::vector<Handle<Image>> levelImageList;
  std::vector<Handle<Image>> mapImageList;

  // Whether every level of the event in progress is won.
  static bool IsEventFinished();

  // Stores the event's medal, unless one was earned today already.
  static void ArchiveMedal();

  void OnBackPressed() override {}
  void OnClose() override;
  void OnRefresh(const UIArgs& args) override;

  void UpdateMainView();
  void UpdateToggleLabel();

 private:
  void OnCreate() override;
  void ShowMapTab();

  // The path (advanture_map_path.cpp).
  void UpdateImages();
  void UpdateLevelLabels();
  void ResetProgresses();
  void UpdateProgresses();
  void ShowFinishedPath();
  void ShowMilestones(int current);
  void PlaceIndicator(Node& bar);
  static Routine ToBottom(Handle<ScrollView> view);
  static Routine ToTop(Handle<ScrollView> view);
  static Routine ToPosBy48(Handle<ScrollView> view);
  static Routine ToPosBy72(Handle<ScrollView> view);

  // The medals (advanture_medals.cpp).
  static bool HasMedals(const MedalInfo& medal);
  void ShowMedals();
  void ShowEventMedal();
  void ClearEventMedal();
  void PlayGetMedalAnim();
  void RevealMedal(std::span<const int> style);
  void PlayFireworks();

  Handle<Component> mEventMedal;
  std::vector<Handle<Component>> mAwardedMedals;
  Tween mAward;
};

class AdvantureMainViewMediator final : public WindowMediator<AdvantureMainView> {
 public:
  static constexpr std::string_view NAME = "AdvantureMainViewMediator";

  using WindowMediator::WindowMediator;

  void OnRegister() override;
  std::vector<std::string_view> ListNotificationInterests() const override;
  void HandleNotification(const Notification& notification) override;

 private:
  void StartLevel();

  int mapToggleCount = 0;
  int awardToggleCount = 0;
};

}  // namespace Orvantel::UI
