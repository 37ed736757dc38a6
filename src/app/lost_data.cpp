/*
 * Pushes one lasting, translated message if the save store reports lost data, and otherwise does
 * nothing.
 */
#include "app/lost_data.h"

#include "config/i18n.h"
#include "engine/storage/save_store.h"
#include "ui/ui_manager.h"

namespace Vostrel::Scripts {

void TellOfLostData() {
  if (Saves().HasLostData())
    UIManager::Instance()->PushLastingMessage(I18N::T("UI_COMMON_LOADFAIL"));
}

}  // namespace Vostrel::Scripts
