/*
 * Wires the pause dialog's four buttons and logs each opening. Two of them just close it. Leaving
 * and restarting do more, but only while the game is still running: once it has ended, both merely
 * close the dialog.
 */
#include "screens/pause_view.h"

#include "frame/noti_name.h"
#include "puzzle/game_manager.h"
#include "puzzle/save_manager.h"
#include "services/ads/interstitial.h"
#include "services/analytics/game_log_manager.h"
#include "services/analytics/log_events.h"
#include "ui/ui_manager.h"

namespace Orvantel::UI {
namespace {

bool HasGameEnded() { return GameManager::Instance().GetGameState() == GameState::End; }

// The game is kept in memory, to be resumed the next time its mode starts.
void GoHome() {
  // Saving comes before Reset, so the save still sees the running game. The home window is also
  // chosen before Reset, because the choice reads the mode from the same manager.
  GameManager& game = GameManager::Instance();
  UIManager& windows = *UIManager::Instance();
  SaveManager::Instance().SaveGame(false);
  windows.CloseUIWindow(WindowName::CORE_GAME_VIEW, NO_ANIM);
  windows.CloseUIWindow<PauseView>(WITH_ANIM);
  const std::string_view home =
      game.IsAdventure() ? WindowName::ADVANTURE_MAIN_VIEW : WindowName::HOME_PAGE_UI;
  windows.OpenUIWindow(home, NO_ANIM)->Refresh();
  game.Reset();
  Notify(NotiName::REFRESH_BANNER);
}

}  // namespace

void PauseView::OnOpen() {
  UIWindowBase::OnOpen();
  GameLogManager::Instance().SendPopupLog(LogEvent::SHOW_PAUSED);
}

void PauseViewMediator::OnRegister() {
  // The buttons' lambdas take a copy of this action, as the local is gone once OnRegister returns.
  const Action close = [this] { mView->Close(WITH_ANIM); };
  Bind(mView->continuePlay, close);
  Bind(mView->close, close);
  Bind(mView->home, [close] {
    if (HasGameEnded()) return close();
    OfferInterstitial(Placement::PAUSE_BACK_TO_HOME, GoHome);
  });
  Bind(mView->again, [close] {
    if (!HasGameEnded())
      UIManager::Instance()->OpenUIWindow(WindowName::RESTART_CONFIRM, WITH_ANIM);
    close();
  });
}

}  // namespace Orvantel::UI
