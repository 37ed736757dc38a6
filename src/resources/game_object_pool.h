#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/scene/node.h"
#include "foundation/namespaces.h"

namespace Orvantel {

// Marks an instance that belongs to a pool.
class PoolObject final : public Component {
 public:
  bool isRecycled = false;
};

namespace Pool {

// The parked instances of one template. The one parked longest is reused first.
class GameObjectPool {
 public:
  using InstanceAction = std::function<void(Node&)>;

  GameObjectPool(std::string assetPath, int initialCount, int capacity, InstanceAction onGet,
                 InstanceAction onRelease);

  Node& Get();

  // Destroys the instance when the pool is full.
  void Release(Node& instance);

  int PoolItemCount() const { return static_cast<int>(mStack.size()); }
  int InitialCount() const { return mInitialCount; }

  // The instances that Get had to make.
  int countAll = 0;

 private:
  std::string mAssetPath;
  int mInitialCount;
  int mCapacity;
  std::deque<Handle<Node>> mStack;
  InstanceAction mActionOnGet;
  InstanceAction mActionOnRelease;
};

// A new instance at the world's origin. A missing template is logged and gives an empty object, so
// that the game goes on without that look.
Node& InstantiateOrEmpty(std::string_view assetPath);

// Takes out the first node that has not been destroyed while it waited. Null when there is none.
Node* Dequeue(std::deque<Handle<Node>>& queue);

}  // namespace Pool
}  // namespace Orvantel
