/*
 * Lends out nodes made from one asset and takes them back for reuse. Released nodes join the end
 * of the queue and Get takes from its front, so the one that has waited longest goes first.
 */
#include "resources/game_object_pool.h"

#include "engine/assets/asset_store.h"
#include "engine/scene/object_template.h"
#include "foundation/log_manager.h"

namespace Orvantel::Pool {

Node& InstantiateOrEmpty(std::string_view assetPath) {
  // A missing template gives an empty node named after the path, so the caller still gets a node.
  if (const auto found = Assets().Get<ObjectTemplate>(assetPath)) return found->Instantiate();
  LogManager::LogError("There is no template ", assetPath);
  return Scene::Current().CreateNode(std::string(assetPath));
}

GameObjectPool::GameObjectPool(std::string assetPath, int initialCount, int capacity,
                               InstanceAction onGet, InstanceAction onRelease)
    : mAssetPath(std::move(assetPath)),
      mInitialCount(initialCount),
      mCapacity(capacity),
      mActionOnGet(std::move(onGet)),
      mActionOnRelease(std::move(onRelease)) {}

Node& GameObjectPool::Get() {
  Node* instance = Dequeue(mStack);
  if (!instance) {
    instance = &InstantiateOrEmpty(mAssetPath);
    instance->SetScale(1);
    instance->Show();
    ++countAll;
  }
  instance->GetOrAdd<PoolObject>().isRecycled = false;
  // This runs for new and reused nodes alike, whereas scale and visibility are set above only for
  // new ones.
  if (mActionOnGet) mActionOnGet(*instance);
  return *instance;
}

void GameObjectPool::Release(Node& instance) {
  // A node beyond the capacity is destroyed without the release action.
  if (PoolItemCount() >= mCapacity) {
    LogManager::LogError("The capacity of the pool of ", mAssetPath,
                         " is exceeded, so the element is destroyed");
    return instance.Destroy();
  }
  if (mActionOnRelease) mActionOnRelease(instance);
  mStack.emplace_back(instance);
}

Node* Dequeue(std::deque<Handle<Node>>& queue) {
  Node* node = nullptr;
  // Handles whose nodes are gone are dropped on the way. The node found leaves the queue too,
  // since the pop follows each read.
  for (; !node && !queue.empty(); queue.pop_front()) node = queue.front().Get();
  return node;
}

}  // namespace Orvantel::Pool
