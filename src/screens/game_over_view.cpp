/*
 * Shows the final and the best score, counts the round for a normal game and starts another game
 * from the continue button.
 */
#include "screens/game_over_view.h"

#include "config/res.h"
#include "frame/game_events.h"
#include "frame/noti_name.h"
#include "puzzle/game_manager.h"
#include "screens/classic_result.h"
#include "screens/common_float_tips_ui.h"
#include "services/ads/game_ads_manager.h"
#include "ui/ui_animation_helper.h"
#include "ui/ui_manager.h"

namespace Orvantel::UI {

void GameOverView::OnOpen() {
  UIWindowBase::OnOpen();
  UIManager::Instance()->SetLastingMessageRoom(*this, AboveTheHeadline());
  const GameManager& game = GameManager::Instance();
  RecordClassicResult();
  scoreText->SetText("0");
  UIAnimationHelper::Instance().TextRollAnim(scoreText, game.Score(), 0.4s);
  bestScoreText->SetText(std::to_string(User().MaxScore()));
  GameAdsManager::Instance().ShowBanner();
  PlaySound(Res::SOUND_UI_SCORE);
  if (game.GetGameType() == GameType::Normal) User().CountNormalRound(game.Score());
}

void GameOverView::OnClose() {
  UIWindowBase::OnClose();
  // OnOpen showed the banner for this window, so the listening screens now settle it again; a
  // running home page hides it.
  Notify(NotiName::REFRESH_BANNER);
}

void GameOverViewMediator::OnRegister() {
  Bind(mView->continueBtn, [this] {
    mView->Close(NO_ANIM);
    // The type is read at the tap, so the next game is of the type GameManager holds then.
    EventManager::Send(GameEvents::GameAgain{GameManager::Instance().GetGameType()});
  });
}

}  // namespace Orvantel::UI
