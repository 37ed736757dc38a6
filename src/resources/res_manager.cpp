/*
 * Checks the asset store's initialisation request once a frame until it is done, then calls the
 * callback, if any.
 */
#include "resources/res_manager.h"

#include "engine/assets/asset_store.h"

namespace Orvantel {

Routine ResManager::InitAssets(Action onComplete) {
  const LoadRequestPtr request = Assets().Initialize();
  while (!request->IsDone()) co_await Timer::NextFrame();
  if (onComplete) onComplete();
}

}  // namespace Orvantel
