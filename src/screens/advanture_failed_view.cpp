/*
 * Ends a lost adventure level: opening the view drops the saved game, shows the targets and counts
 * the loss, and the retry button asks for a new game of the same type.
 */
#include "screens/advanture_failed_view.h"

#include "config/res.h"
#include "frame/game_events.h"
#include "puzzle/adventure/event_activity_manager.h"
#include "puzzle/game_manager.h"
#include "puzzle/save_manager.h"
#include "screens/advanture_end_view.h"
#include "screens/common_float_tips_ui.h"
#include "ui/ui_manager.h"

namespace Orvantel::UI {

void AdvantureFailedView::OnOpen() {
  UIWindowBase::OnOpen();
  UIManager::Instance()->SetLastingMessageRoom(*this, AboveTheHeadline());
  GameManager& game = GameManager::Instance();
  SaveManager::Instance().ClearLocalByMode(GameType::Adventure, true);
  ShowTargets(game.TargetInfoList(), *progress);
  PlaySound(Res::SOUND_LEVEL_LOSE);
  User().CountEventLoss(game.Score(), EventActivityManager::Instance().GetSimpleNum());
}

void AdvantureFailedViewMediator::OnRegister() {
  Bind(mView->retry, [this] {
    // This view stays open here, because the end dialog's button closes it on the way home.
    if (AdvantureEndView::OpenIfEventEnded()) return;
    mView->Close(NO_ANIM);
    EventManager::Send(GameEvents::GameAgain{GameManager::Instance().GetGameType()});
  });
}

}  // namespace Orvantel::UI
