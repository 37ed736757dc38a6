/*
 * Does the bookkeeping for a finished classic game, raising two of the user's counters by one and
 * lowering the session's record flag before the save is cleared.
 */
#include "screens/classic_result.h"

#include "frame/game_facade.h"
#include "puzzle/save_manager.h"
#include "services/analytics/game_log_manager.h"

namespace Orvantel::UI {

void RecordClassicResult() {
  GameLogManager::Instance().SendWinGameLog();
  User().SetGameOverCount(User().GameOverCount() + 1);
  User().SetGameCount(User().GameCount() + 1);
  User().SetBreakRecordInSession(false);
  SaveManager::Instance().ClearLocalByMode(GameType::Normal, true);
}

}  // namespace Orvantel::UI
