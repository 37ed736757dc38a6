/*
 * Finds sprites by name in atlases and keeps the loaded atlases in ResPool, where later searches
 * look first. PreloadSpriteAtlas fills the pool ahead of time, so that FindSprite need not load an
 * atlas in the middle of a search.
 */
#include "resources/asset_loader.h"

#include "engine/assets/sprite_atlas.h"
#include "engine/core/strings.h"
#include "resources/res_pool.h"

namespace Orvantel::AssetLoader {
namespace {

SpritePtr FindSprite(std::string_view name, std::string_view atlasPath) {
  auto atlas = ResPool::Get<SpriteAtlas>(atlasPath);
  if (!atlas) {
    atlas = LoadAsset<SpriteAtlas>(atlasPath);
    ResPool::Push(atlasPath, atlas);
  }
  return atlas ? atlas->GetSprite(name) : nullptr;
}

}  // namespace

void PreloadSpriteAtlas(Action callback, std::span<const std::string_view> atlasPaths) {
  // The walk counts as one more arrival, so that an empty list is answered too.
  const auto awaited = std::make_shared<std::size_t>(atlasPaths.size() + 1);
  // Every copy of this action shares one counter. For two atlases, one of them pooled, it starts
  // at 3, falls to 1 during the walk and reaches 0 when the other arrives.
  const Action arrive = [awaited, callback = std::move(callback)] {
    if (--*awaited == 0 && callback) callback();
  };
  for (const std::string_view path : atlasPaths) {
    if (ResPool::Get<SpriteAtlas>(path)) {
      arrive();
      continue;
    }
    // The path is copied, since the caller's text may be gone when the atlas comes. The atlas is
    // pooled before it is counted, so the final callback finds it there.
    LoadAssetAsync<SpriteAtlas>(path, [arrive, path = std::string(path)](const auto& atlas) {
      ResPool::Push(path, atlas);
      arrive();
    });
  }
  arrive();
}

SpritePtr LoadSprite(std::string_view name, std::string_view atlasPath) {
  return LoadLightModeSprite(Replaced(name, "(Clone)", ""), atlasPath);
}

SpritePtr LoadLightModeSprite(std::string_view name, std::string_view atlasPath) {
  const std::string spriteName = Replaced(name, ".png", "");
  SpritePtr sprite = atlasPath.empty() ? nullptr : FindSprite(spriteName, atlasPath);
  for (const std::string_view common : CommonSprites) {
    if (!sprite) sprite = FindSprite(spriteName, common);
  }
  return sprite;
}

}  // namespace Orvantel::AssetLoader
