#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "config/i18n.h"
#include "frame/game_facade.h"
#include "player/device.h"
#include "puzzle/adventure/event_activity_manager.h"
#include "puzzle/adventure/targets.h"
#include "puzzle/game_manager.h"
#include "screens/advanture_main_view.h"
#include "ui/ui_manager.h"

// What the adventure's scenarios have in common.
namespace kelvadra::Adventure {

inline EventActivityManager& Events() { return EventActivityManager::Instance(); }
inline AdvantureMainView& Map() { return *UIManager::Instance()->GetUI<AdvantureMainView>(); }

// A player who has been asked for a rating already.
inline Action At(int eventId, int level) {
  return [=] {
    Given::AdventureLevel(eventId, level);
    User().SetPopRate(true);
  };
}

// These two start on the home page.
inline void OpenMap(Player& player) {
  player.Tap("advanture");
  player.Frames();
}
inline void StartLevel(Player& player) {
  OpenMap(player);
  player.Tap("level");
  player.WaitForTurn();
}

// Waits out a dialog's show, which takes longer than a tap's patience.
inline void TapWhenFree(Player& player, std::string_view name) {
  player.WaitUntil([&] { return player.CanTap(name); }, name);
  player.Tap(name);
}

// Clears a row that holds all that the level still asks for. Nothing fits afterwards, which must
// not spoil the win.
inline void MakeWinningMove(Player& player) {
  GameManager& game = GameManager::Instance();
  BoardPicture rows(9, "#########");
  rows[0] = ".";
  for (TargetInfo& target : game.TargetInfoList()) {
    if (IsGem(target.type)) {
      target.num = 1;
      rows[0] += fmt::format("{:x}", static_cast<int>(target.type));
    } else {
      game.SetScore(target.num - 1);
    }
  }
  rows[0].resize(9, '2');
  player.Arrange(rows, {Block(), Block(2, 2)});
  player.Drag(0, {0, 0});
}

inline void WinAtOnce(Player& player) {
  MakeWinningMove(player);
  player.WaitFor(WindowName::ADVANTURE_WELLDONE);
}

// Clears one row, and is left with a block that has no room.
inline void GetStuck(Player& player) {
  player.Arrange({".22222222", "3.33.33.3", "33.33.33.", ".44.44.44", "4.44.44.4", "44.44.44.",
                  ".55.55.55", "5.55.55.5", "55.55.55."},
                 {Block(), Block(3, 3)});
  player.Drag(0, {0, 0});
}

inline void LetEventExpire(Player& player) {
  player.host.AdvanceClockTo(WallTime(std::chrono::seconds(Events().GetEventEndTimeStamp() + 1)));
}

}  // namespace kelvadra::Adventure
