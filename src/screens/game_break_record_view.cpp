/*
 * Shows the best score with its effects, updates the player's records and starts the next classic
 * game from the continue button.
 */
#include "screens/game_break_record_view.h"

#include "config/res.h"
#include "frame/game_events.h"
#include "puzzle/game_manager.h"
#include "screens/classic_result.h"
#include "screens/common_float_tips_ui.h"
#include "ui/ui_manager.h"

namespace Orvantel::UI {

void GameBreakRecordView::OnOpen() {
  UIWindowBase::OnOpen();
  UIManager::Instance()->SetLastingMessageRoom(*this, AboveTheHeadline());
  const GameManager& game = GameManager::Instance();
  RecordClassicResult();
  animator->Play("appear");
  maxScoreText->SetText(std::to_string(User().MaxScore()));
  PlaySound(Res::SOUND_UI_NEW_SCORE);
  if (game.GetGameType() == GameType::Normal) {
    // This value only rises: a score of 800 leaves a stored 900 alone.
    if (User().LastMaxScore() < game.Score()) User().SetLastMaxScore(game.Score());
    User().CountNewBest(game.Score());
  }
  Delay(0.7s, [this] { particle->Play(); });
}

void GameBreakRecordViewMediator::OnRegister() {
  Bind(mView->continueBtn, [this] {
    // Closed before the event goes out, so the next game does not start under this window.
    mView->Close(NO_ANIM);
    EventManager::Send(GameEvents::GameAgain{GameType::Normal});
  });
}

}  // namespace Orvantel::UI
