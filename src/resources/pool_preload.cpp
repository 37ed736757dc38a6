/*
 * Declares which templates are preloaded and fills their pools once the assets arrive. InitPool
 * starts the work, which records the items, registers their pools and then asks for a batch load.
 * Each loaded template reaches Fill, which instantiates it and releases the copies into its pool.
 */
#include <algorithm>

#include "config/res.h"
#include "engine/scene/object_template.h"
#include "foundation/log_manager.h"
#include "resources/batch_asset_loader.h"
#include "resources/pool_manager.h"

namespace Orvantel::Pool {
namespace {

constexpr int SHAPES = 68;

// The smallest pieces, which are often dealt twice in one set.
constexpr int FREQUENT_SHAPES = 5;

// Each entry gives a path, the instances to make and the capacity. Keep the first number within
// the second, because Release destroys what a full pool cannot hold.
std::vector<PoolItem> PreloadedItems() {
  std::vector<PoolItem> items;
  const auto add = [&](std::string_view path, int initialCount, int capacity) {
    items.push_back({std::string(path), initialCount, capacity});
  };
  add(Res::VFX_ELIMINATE_RED, 3, 8);
  add(Res::VFX_ELIMINATE_YELLOW, 3, 8);
  add(Res::VFX_ELIMINATE_ORANGE, 3, 8);
  add(Res::VFX_ELIMINATE_LIGHTBLUE, 3, 8);
  add(Res::VFX_ELIMINATE_DARKBLUE, 3, 8);
  add(Res::VFX_ELIMINATE_GREEN, 3, 8);
  add(Res::VFX_ELIMINATE_PURPLE, 3, 8);
  add(Res::VFX_ELIMINATE_SQ_RED, 3, 8);
  add(Res::VFX_ELIMINATE_SQ_YELLOW, 3, 8);
  add(Res::VFX_ELIMINATE_SQ_ORANGE, 3, 8);
  add(Res::VFX_ELIMINATE_SQ_LIGHTBLUE, 3, 8);
  add(Res::VFX_ELIMINATE_SQ_DARKBLUE, 3, 8);
  add(Res::VFX_ELIMINATE_SQ_GREEN, 3, 8);
  add(Res::VFX_ELIMINATE_SQ_PURPLE, 3, 8);
  add(Res::PREFAB_GREET_GOOD, 1, 4);
  add(Res::PREFAB_GREET_GREAT, 1, 4);
  add(Res::PREFAB_GREET_AWESOME, 1, 4);
  add(Res::PREFAB_GREET_EXCELLENT, 1, 4);
  add(Res::PREFAB_GREET_UNBELIEVABLE, 1, 4);
  add(Res::PREFAB_COMBO, 1, 4);
  add(Res::PREFAB_SCORE_ITEM, 2, 4);
  add(Res::PREFAB_BEST_SCORE_VFX, 1, 2);
  add(Res::PREFAB_DIAMOND_TARGET_STAR, 2, 6);
  add(Res::PREFAB_MEDAL, 2, 4);
  add(Res::PREFAB_FIREWORK_BLUE, 1, 1);
  add(Res::PREFAB_FIREWORK_RED, 1, 1);
  add(Res::PREFAB_FIREWORK_YELLOW, 1, 1);
  add(Res::PREFAB_FIREWORK_PURPLE, 1, 1);
  add(Res::PREFAB_FIREWORK_GREEN, 1, 1);
  add(Res::PREFAB_MEDAL_GET_VFX, 1, 1);
  add(Res::PREFAB_SHAPE_COME_OUT, 3, 4);
  // Shape numbers run from 1 to SHAPES inclusive. Shapes 1 to 5 get two instances and the other 63
  // get one, which makes 73 in all.
  for (int shape = 1; shape <= SHAPES; ++shape) {
    add(fmt::format("Assets/Game/GameRes/Prefabs/UI/prefab_shape_{}.prefab", shape),
        shape <= FREQUENT_SHAPES ? 2 : 1, 3);
  }
  add(Res::PREFAB_TOUCH_VFX, 1, 2);
  return items;
}

}  // namespace

void PoolManager::InitPool() {
  // A filled list means that loading has begun, so a second call does nothing. IsInited turns true
  // only when the batch completes.
  if (!poolItems.empty()) return;
  LoadAsyncWhenGameLaunch([self = Handle<PoolManager>(this)] {
    if (self) self->isInited = true;
  });
}

void PoolManager::LoadAsyncWhenGameLaunch(Action onComplete) {
  poolItems = PreloadedItems();
  // The items and their pools must exist before loading starts, since Fill looks up both by path.
  CheckAndFilter();
  std::vector<std::string> paths;
  for (const PoolItem& item : poolItems) paths.push_back(item.assetPath);
  BatchAssetLoader()
      .LoadAsync(paths)
      .SetAssetLoadComplete(
          [self = Handle<PoolManager>(this)](const auto& path, const auto& asset) {
            if (self) self->Fill(path, asset.get());
          })
      .SetOnComplete(std::move(onComplete));
}

void PoolManager::Fill(const std::string& path, const Asset* asset) {
  // The cast also gives null for a null asset, so a failed load and an asset of another type end
  // in the same logged error. The pool stays registered but gets no instances from here.
  const auto* objectTemplate = dynamic_cast<const ObjectTemplate*>(asset);
  if (!objectTemplate) return LogManager::LogError("There is no template ", path);
  // The path has to be one of poolItems, as the search result is used directly.
  const int count = std::ranges::find(poolItems, path, &PoolItem::assetPath)->initialCount;
  for (int made = 0; made < count; ++made) poolDict.at(path).Release(objectTemplate->Instantiate());
}

}  // namespace Orvantel::Pool
