/*
 * Connects the dialog's buttons: yes quits the application, while no and close destroy the window.
 */
#include "screens/exit_game_view.h"

#include "engine/host/application.h"

namespace Orvantel::UI {

void ExitGameViewMediator::OnRegister() {
  Bind(mView->yes, [] { App().Quit(); });
  Bind(mView->no, &ExitGameView::CloseAndDestroy);
  Bind(mView->close, &ExitGameView::CloseAndDestroy);
}

}  // namespace Orvantel::UI
