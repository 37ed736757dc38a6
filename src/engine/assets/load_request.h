#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

// The asset store's record of one path, shared by everyone who loads that path.
class LoadRequest {
 public:
  using Handler = std::function<void(const LoadRequest&)>;

  explicit LoadRequest(std::string path) : mPath(std::move(path)) {}

  const std::string& Path() const { return mPath; }
  bool IsDone() const { return mIsDone; }
  int References() const { return mReferences; }

  // Empty unless the load failed.
  const std::string& Error() const { return mError; }

  // Null when the load failed or the asset is not a T.
  template <class T = Asset>
  std::shared_ptr<T> As() const {
    return std::dynamic_pointer_cast<T>(mAsset);
  }

  // These run once after an asynchronous load, never inside its call, and are then dropped.
  // An exception that leaves one is logged.
  std::vector<Handler> completed;

 private:
  friend class AssetStore;

  void RunHandlers();

  std::string mPath;
  std::shared_ptr<Asset> mAsset;
  std::string mError;
  bool mIsDone = false;
  int mReferences = 0;
};

using LoadRequestPtr = std::shared_ptr<LoadRequest>;

}  // namespace engine
