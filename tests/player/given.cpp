/*
 * Writes saved user data directly through User(), building the score and adventure states on top
 * of a returning player.
 */
#include "player/given.h"

#include "foundation/time_tool.h"
#include "frame/game_facade.h"

namespace kelvadra::Given {

void ReturningPlayer() {
  User().SetFirstEnterGame(false);
  User().SetGuideEnd(true);
  User().SetBannerShow(true);
}

void BestScore(int score) {
  ReturningPlayer();
  User().SetMaxScore(score);
  User().SetLastMaxScore(score);
}

void AdventureLevel(int eventId, int level) {
  ReturningPlayer();
  User().SetEventEnabled(true);
  // The event starts at the game's current time, so its age is zero here.
  User().SetEventStartTime(TimeTool::GetCurTimeStamp());
  User().SetCurEventId(eventId);
  User().SetCurEventLevel(level);
}

}  // namespace kelvadra::Given
