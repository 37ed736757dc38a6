#pragma once

#include "engine/reactive/routine.h"
#include "foundation/singleton.h"

namespace Orvantel {

// Waits for the asset store at start-up.
class ResManager : public Singleton<ResManager> {
 public:
  // Calls `onComplete` whatever the outcome, which AssetStore::Failure tells.
  Routine InitAssets(Action onComplete);

 private:
  friend Singleton;

  ResManager() = default;
};

}  // namespace Orvantel
