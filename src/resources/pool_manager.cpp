/*
 * Keeps two separate stocks of nodes parked under the manager's own node: pools of template
 * instances keyed by path, and a queue of empty objects. Take and Return move instances through
 * the pools, with the PoolObject flag telling a parked instance from one in use. The empty objects
 * go out through TakeGameObject or GetFromPool and come back through ReturnGameObject.
 */
#include "resources/pool_manager.h"

#include "engine/assets/asset_store.h"
#include "engine/scene/object_template.h"
#include "foundation/log_manager.h"

namespace Orvantel::Pool {
namespace {

constexpr float PARKING = 99999;
constexpr int ON_DEMAND_CAPACITY = 2;
constexpr int SPARE_OBJECTS = 256;

}  // namespace

void PoolManager::OnSingletonCreate() {
  GetNode().SetWorldPosition({PARKING, PARKING});
  GetNode().z = PARKING;
  poolDict.clear();
  CheckAndFilter();
}

void PoolManager::CheckAndFilter() {
  for (const PoolItem& item : poolItems) AddPool(item);
}

// A path that has a pool keeps it.
void PoolManager::AddPool(const PoolItem& item) {
  const auto park = [this](Node& instance) {
    instance.SetParent(GetNode());
    instance.SetLocalPosition({});
  };
  // An existing pool is left as it is, with its parked instances and its capacity, so
  // CheckAndFilter can run again over the same list.
  poolDict.try_emplace(item.assetPath, item.assetPath, item.initialCount, item.overflowCount,
                       nullptr, park);
}

Node& PoolManager::Take(std::string_view path, int initialSize) {
  if (const auto pool = poolDict.find(path); pool != poolDict.end()) return pool->second.Get();
  // A path that was not preloaded gets its pool here, but this first instance is made directly.
  // The pool only comes into play when the instance is returned.
  AddPool({std::string(path), initialSize, ON_DEMAND_CAPACITY});
  Node& instance = InstantiateOrEmpty(path);
  instance.GetOrAdd<PoolObject>().isRecycled = false;
  return instance;
}

bool PoolManager::Return(std::string_view path, NodeRef instance) {
  const auto pool = poolDict.find(path);
  if (pool == poolDict.end()) {
    LogManager::LogError(path, " is not registered with the pools");
    return false;
  }
  if (instance->IsDestroyed()) return false;
  // Sets the flag and reads its old value in one step. A second Return of the same instance finds
  // it set and stops, so that one node cannot be parked twice and handed to two users.
  if (std::exchange(instance->GetOrAdd<PoolObject>().isRecycled, true)) return false;
  pool->second.Release(*instance);
  return true;
}

Node* PoolManager::TakeUIWindow(std::string_view path) {
  const auto found = Assets().Get<ObjectTemplate>(path);
  return found ? &found->Instantiate() : nullptr;
}

int PoolManager::GetCachedItemCount(std::string_view path) const {
  const auto pool = poolDict.find(path);
  return pool == poolDict.end() ? 0 : pool->second.PoolItemCount();
}

void PoolManager::ClearAll() {
  while (Node* old = Dequeue(mGoPool)) old->Destroy();
  // The old stock must be drained first, or the loop above would destroy the new objects too.
  for (int made = 0; made < SPARE_OBJECTS; ++made) ReturnGameObject(GetNode().AddChild("spare"));
}

Node& PoolManager::TakeGameObject(Node& parent) {
  Node* spare = GetFromPool();
  Node& object = spare ? *spare : parent.AddChild("spare");
  object.PlaceUnder(parent);
  object.SetScale(1);
  return object;
}

void PoolManager::ReturnGameObject(Node& object) {
  object.SetScale(1);
  object.Hide();
  object.SetParent(GetNode());
  // Added at the back and taken from the front, so objects are reused in the order they came back.
  mGoPool.emplace_back(object);
}

Node* PoolManager::GetFromPool() {
  Node* spare = Dequeue(mGoPool);
  if (spare) spare->Show();
  return spare;
}

}  // namespace Orvantel::Pool
