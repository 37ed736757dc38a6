#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/assets/asset.h"
#include "engine/core/basics.h"
#include "foundation/namespaces.h"

namespace Orvantel {

// Loads a list of assets and tells of each arrival. Nothing arrives inside LoadAsync, so the
// callbacks may be set after it, and they outlive the loader until the last load is in.
class BatchAssetLoader {
 public:
  using ProgressHandler = std::function<void(float fraction)>;
  using AssetHandler = std::function<void(const std::string& path, const std::shared_ptr<Asset>&)>;

  // Replaces the handlers of whoever else is waiting for one of the paths.
  BatchAssetLoader& LoadAsync(std::span<const std::string> paths);

  BatchAssetLoader& SetOnProgress(ProgressHandler handler);
  BatchAssetLoader& SetAssetLoadComplete(AssetHandler handler);
  BatchAssetLoader& SetOnComplete(Action handler);

 private:
  struct Callbacks {
    ProgressHandler onProgress;
    AssetHandler onAssetLoadComplete;
    Action onLoadCompleted;
  };

  std::shared_ptr<Callbacks> mCallbacks = std::make_shared<Callbacks>();
};

}  // namespace Orvantel
