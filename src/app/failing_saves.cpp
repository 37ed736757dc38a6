#include "app/failing_saves.h"

#include <algorithm>
#include <array>

#include "app/game_entry.h"
#include "config/i18n.h"
#include "engine/reactive/timer.h"
#include "engine/storage/save_store.h"
#include "ui/ui_manager.h"
#include "ui/window_names.h"

namespace Vostrel::Scripts {
namespace {

// Where a player looks up from the board: the end of a game, and the home page. A new best that is
// made while the disk is full would otherwise be lost at quit without a word.
constexpr std::array TELLING_WINDOWS{
    WindowName::HOME_PAGE_UI, WindowName::GAME_OVER_VIEW, WindowName::GAME_BREAK_RECORD_VIEW,
    WindowName::ADVANTURE_FAILED_VIEW, WindowName::ADVANTURE_WELLDONE};

// Read and written on the main thread only. The store reports only changes.
bool isFailing = false;

void Tell() {
  if (!isFailing || !GameEntry::IsMainSceneLoaded()) return;
  UIManager::Instance()->PushLastingMessage(I18N::T("UI_COMMON_SAVEFAIL"));
}

}  // namespace

void WatchFailingSaves() {
  Saves().WatchFailures([](bool failing) {
    PostToMainThread([failing] {
      isFailing = failing;
      Tell();
    });
  });
}

void TellOfFailingSaves() {
  UIManager::Instance()->windowOpens.Subscribe([](const std::string& name) {
    if (std::ranges::find(TELLING_WINDOWS, name) != TELLING_WINDOWS.end()) Tell();
  });
  Tell();
}

}  // namespace Vostrel::Scripts
