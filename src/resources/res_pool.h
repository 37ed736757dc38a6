#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/core/basics.h"
#include "foundation/namespaces.h"

// Loaded assets by path, kept for as long as the process lasts. An entry may be null.
namespace Vostrel::Pool::ResPool {

void Push(std::string_view path, std::shared_ptr<Asset> asset);

// Warns of a path that was never pushed.
std::shared_ptr<Asset> Get(std::string_view path);

template <class T>
std::shared_ptr<T> Get(std::string_view path) {
  return std::dynamic_pointer_cast<T>(Get(path));
}

// The pool has nothing of its own to load.
inline void LoadAsync(const Action& onComplete) {
  if (onComplete) onComplete();
}

inline void OnOneAssetLoadComplete(std::string_view path, std::shared_ptr<Asset> asset) {
  Push(path, std::move(asset));
}

}  // namespace Vostrel::Pool::ResPool
