/*
 * Confirms a restart and carries it out. The abandoned game is first booked as lost, then the
 * event for a new game goes out, and last the game's UI is told to refresh.
 */
#include "screens/restart_confirm.h"

#include "frame/game_events.h"
#include "frame/noti_name.h"
#include "puzzle/adventure/event_activity_manager.h"
#include "puzzle/game_manager.h"
#include "services/analytics/game_log_manager.h"
#include "services/analytics/log_events.h"

namespace Orvantel::UI {
namespace {

void CountAsLost(const GameManager& game) {
  // An adventure loss is booked on its own and returns here, so it leaves the normal game count
  // and the last maximum alone. In a normal game a score of 620 replaces a last maximum of 500,
  // while 400 would not.
  if (game.IsAdventure()) {
    return User().CountEventLoss(game.Score(), EventActivityManager::Instance().GetSimpleNum());
  }
  User().SetGameCount(User().GameCount() + 1);
  if (User().LastMaxScore() < game.Score()) User().SetLastMaxScore(game.Score());
  User().CountNormalRound(game.Score());
}

void Restart() {
  const GameManager& game = GameManager::Instance();
  GameLogManager::Instance().SendRetryGameLog();
  // Must precede GameAgain, since it reads the score of the game being given up.
  CountAsLost(game);
  User().SetBreakRecordInSession(false);
  EventManager::Send(GameEvents::GameAgain{game.GetGameType()});
  Notify(NotiName::REFRESH_GAME_UI_WHEN_RESTART);
}

}  // namespace

void RestartConfirm::OnOpen() {
  UIWindowBase::OnOpen();
  GameLogManager::Instance().SendPopupLog(LogEvent::SHOW_RESTART);
}

void RestartConfirmMediator::OnRegister() {
  const Action close = [this] { mView->Close(WITH_ANIM); };
  Bind(mView->close, close);
  Bind(mView->cancel, close);
  Bind(mView->yes, [close] {
    Restart();
    close();
  });
}

}  // namespace Orvantel::UI
