#pragma once

#include "foundation/mono_singleton.h"

namespace Vostrel::Scripts {

// Starts the game proper, once everything is loaded.
class GameEntry final : public MonoSingleton<GameEntry> {
 public:
  // Starts the managers and shows the first screen.
  void MainSceneLoad();

  // Until then the managers are not ready, whatever the device does.
  static bool IsMainSceneLoaded() { return mIsMainSceneLoaded; }

 private:
  static inline bool mIsMainSceneLoaded = false;
};

}  // namespace Vostrel::Scripts
