/*
 * Leads from a lost board to the result. Decide opens the revive window or flashes the board, and
 * ShowResult offers an interstitial before the popup. The revive window's time-up also enters
 * through ShowResult.
 */
#include "screens/game_end_flow.h"

#include "puzzle/game_manager.h"
#include "screens/core_game/core_game_view.h"
#include "services/ads/interstitial.h"
#include "ui/ui_manager.h"

namespace Orvantel::UI::GameEndFlow {
namespace {

// A game that was revived once gets no second offer, and a classic game must also reach
// FAILED_REVIVE_SCORE.
bool OffersRevive(GameManager& game) {
  return game.GetSingleUseData().reviveTimes <= 0 &&
         (game.IsAdventure() || game.Score() >= ConstDefine::FAILED_REVIVE_SCORE);
}

std::string_view ResultWindow(GameManager& game) {
  if (game.IsAdventure()) return WindowName::ADVANTURE_FAILED_VIEW;
  return game.GetSingleUseData().breackRecord ? WindowName::GAME_BREAK_RECORD_VIEW
                                              : WindowName::GAME_OVER_VIEW;
}

}  // namespace

void Decide(CoreGameView& board) {
  GameManager& game = GameManager::Instance();
  if (OffersRevive(game)) {
    UIManager::Instance()->OpenUIWindow(WindowName::GAME_FAILED_REVIVE_VIEW, NO_ANIM);
    return;
  }
  const std::string_view placement =
      game.IsAdventure() ? Placement::EVENT_FAIL_GAME : Placement::NORMAL_FAIL_GAME;
  board.PlayStartFlashScreen(true, true, [placement] { ShowResult(placement); });
}

void ShowResult(std::string_view placement) {
  OfferInterstitial(placement, [] {
    // The popup is chosen when the callback runs, not when the interstitial is offered.
    UIManager::Instance()->OpenUIWindow(ResultWindow(GameManager::Instance()), NO_ANIM);
  });
}

}  // namespace Orvantel::UI::GameEndFlow
