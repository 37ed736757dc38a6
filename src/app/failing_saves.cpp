#include "app/failing_saves.h"

#include "app/game_entry.h"
#include "config/i18n.h"
#include "engine/reactive/timer.h"
#include "engine/storage/save_store.h"
#include "ui/ui_manager.h"

namespace Vostrel::Scripts {
namespace {

// Read and written on the main thread only. The store reports only changes, so each failure after
// a success is told once.
bool isFailing = false;

}  // namespace

void WatchFailingSaves() {
  Saves().WatchFailures([](bool failing) {
    PostToMainThread([failing] {
      isFailing = failing;
      TellOfFailingSaves();
    });
  });
}

void TellOfFailingSaves() {
  if (!isFailing || !GameEntry::IsMainSceneLoaded()) return;
  UIManager::Instance()->PushMessage(I18N::T("UI_COMMON_SAVEFAIL"));
}

}  // namespace Vostrel::Scripts
