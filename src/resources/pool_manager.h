#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "foundation/mono_singleton.h"
#include "resources/game_object_pool.h"

namespace Orvantel::Pool {

// A template to preload: how many instances to make at once, and how many its pool may park.
struct PoolItem {
  std::string assetPath;
  int initialCount = 0;
  int overflowCount = 0;
};

// Keeps instances of templates for reuse, by the template's path. Parked instances stay active,
// far off the screen.
class PoolManager final : public MonoSingleton<PoolManager> {
 public:
  // Starts to fill the pools of the effects and pieces. Nothing has to wait for it.
  void InitPool();
  bool IsInited() const { return isInited; }

  // The caller must re-parent and place the instance, which keeps its scale from its last use.
  Node& Take(std::string_view path, int initialSize = 1);

  // The same for a template whose root is known to have a T.
  template <class T>
  T& Take(std::string_view path) {
    T* component = Take(path).Get<T>();
    if (!component) Panic(std::string(path) + " is missing or lacks the component asked for");
    return *component;
  }

  // False when the path has no pool or the instance was returned already.
  bool Return(std::string_view path, NodeRef instance);

  // A new instance that belongs to no pool. Null when the template is missing.
  Node* TakeUIWindow(std::string_view path);

  bool CheckHasAsset(std::string_view path) const { return poolDict.contains(path); }
  int GetCachedItemCount(std::string_view path) const;
  static bool NeedChangeVisible(std::string_view /*templateName*/) { return false; }

  // A stock of empty objects, which ClearAll renews.
  void ClearAll();
  Node& TakeGameObject(Node& parent);
  void ReturnGameObject(Node& object);
  Node* GetFromPool();

  void OnSingletonCreate() override;

 private:
  void LoadAsyncWhenGameLaunch(Action onComplete);
  void CheckAndFilter();
  void AddPool(const PoolItem& item);
  void Fill(const std::string& path, const Asset* asset);

  std::vector<PoolItem> poolItems;
  std::map<std::string, GameObjectPool, std::less<>> poolDict;
  bool isInited = false;
  std::deque<Handle<Node>> mGoPool;
};

}  // namespace Orvantel::Pool
