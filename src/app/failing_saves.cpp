#include "app/failing_saves.h"

#include "app/game_entry.h"
#include "config/i18n.h"
#include "engine/reactive/timer.h"
#include "engine/storage/save_store.h"
#include "ui/ui_manager.h"

namespace Vostrel::Scripts {
namespace {

struct SavingState {
  bool isFailing = false;
  bool isTold = false;
};

SavingState& State() {
  static SavingState state;
  return state;
}

}  // namespace

void WatchFailingSaves() {
  Saves().WatchFailures([](bool isFailing) {
    PostToMainThread([isFailing] {
      State() = {.isFailing = isFailing, .isTold = isFailing && State().isTold};
      TellOfFailingSaves();
    });
  });
}

void TellOfFailingSaves() {
  SavingState& state = State();
  if (!state.isFailing || state.isTold || !GameEntry::IsMainSceneLoaded()) return;
  state.isTold = true;
  UIManager::Instance()->PushMessage(I18N::T("UI_COMMON_SAVEFAIL"));
}

}  // namespace Vostrel::Scripts
