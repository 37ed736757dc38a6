/*
 * Starts one load for each path and reports progress, the asset and finally completion through
 * callbacks that all the loads share.
 */
#include "resources/batch_asset_loader.h"

#include "engine/assets/asset_store.h"

namespace Orvantel {

BatchAssetLoader& BatchAssetLoader::LoadAsync(std::span<const std::string> paths) {
  // The counter starts at zero for each call. With four paths, the second arrival reports 0.5 and
  // the fourth completes the batch. An empty list has no arrivals and so calls nothing.
  const LoadRequest::Handler arrive = [callbacks = mCallbacks, total = paths.size(),
                                       count = std::make_shared<std::size_t>()](const auto& done) {
    // The handlers are copied, so one that sets another during an arrival affects only later
    // arrivals.
    const auto [onProgress, onAssetLoadComplete, onLoadCompleted] = *callbacks;
    ++*count;
    if (onProgress) onProgress(static_cast<float>(*count) / static_cast<float>(total));
    if (onAssetLoadComplete) onAssetLoadComplete(done.Path(), done.As());
    if (*count == total && onLoadCompleted) onLoadCompleted();
  };
  for (const std::string& path : paths) Assets().LoadAsync(path)->completed = {arrive};
  return *this;
}

BatchAssetLoader& BatchAssetLoader::SetOnProgress(ProgressHandler handler) {
  mCallbacks->onProgress = std::move(handler);
  return *this;
}

BatchAssetLoader& BatchAssetLoader::SetAssetLoadComplete(AssetHandler handler) {
  mCallbacks->onAssetLoadComplete = std::move(handler);
  return *this;
}

BatchAssetLoader& BatchAssetLoader::SetOnComplete(Action handler) {
  mCallbacks->onLoadCompleted = std::move(handler);
  return *this;
}

}  // namespace Orvantel
