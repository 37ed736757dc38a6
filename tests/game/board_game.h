#pragma once

#include <gmock/gmock.h>

#include "frame/game_events.h"
#include "player/player.h"
#include "puzzle/adventure/event_activity_manager.h"
#include "puzzle/save_manager.h"
#include "screens/core_game/core_game_view.h"
#include "ui/ui_manager.h"

namespace kelvadra {

// A player who goes straight to the board screen, and may look behind it.
class BoardGame : public Player {
 public:
  // `prepare` runs before the saved boards are read.
  explicit BoardGame(const Action& prepare = SkipTutorial, DeviceFacts facts = {})
      : Player(prepare, std::move(facts)) {
    closesCards = false;
    Frames(5);
    Windows().CloseUIWindow(WindowName::HOME_PAGE_UI, NO_ANIM);
  }

  static void FirstLaunch() {}
  static void SkipTutorial() {
    User().SetFirstEnterGame(false);
    User().SetGuideEnd(true);
  }

  static GameManager& Rules() { return GameManager::Instance(); }
  static UIManager& Windows() { return *UIManager::Instance(); }
  static CoreGameView& View() { return *Windows().GetUI<CoreGameView>(); }
  static bool IsTouchLocked() { return Windows().touchShield->IsActive(); }

  static void EnterLevel(int level) {
    User().SetEventEnabled(true);
    EventActivityManager::Instance().CheckInProgressEvent();
    User().SetCurEventLevel(level);
  }

  // These wait for the opening flashes or the target banner.
  void StartClassic() {
    EventManager::Send(GameEvents::NormalGameStart{});
    Advance(3s);
  }
  void StartLevel(int level) {
    EnterLevel(level);
    EventManager::Send(GameEvents::AdvantureGameStart{});
    Advance(3s);
  }

  // As the pause popup does it.
  static void GoHome() {
    SaveManager::Instance().SaveGame(false);
    View().Close(NO_ANIM);
    Rules().Reset();
  }
};

}  // namespace kelvadra
