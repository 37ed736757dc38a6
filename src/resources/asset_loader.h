#pragma once

#include <array>
#include <span>
#include <string_view>

#include "config/res.h"
#include "engine/assets/asset_store.h"
#include "engine/render/sprite.h"
#include "foundation/namespaces.h"

// The game's way to its assets. What is missing or of another type comes as null.
namespace Orvantel::AssetLoader {

// Searched for every sprite, in this order, and preloaded at start-up.
inline constexpr std::array CommonSprites{Res::ATLAS_COMMON, Res::ATLAS_EVENT};

// The caller reads the asset with As<T> and gives the request back with UnloadAsset.
inline LoadRequestPtr LoadAsset(std::string_view path) { return Assets().Load(path); }
inline void UnloadAsset(const LoadRequestPtr& request) { Assets().Release(request); }

// The asset stays loaded, as it does after LoadAssetAsync.
template <class T>
std::shared_ptr<T> LoadAsset(std::string_view path) {
  return Assets().Get<T>(path);
}

// Calls back in a later frame.
template <class T>
void LoadAssetAsync(std::string_view path,
                    std::function<void(const std::shared_ptr<T>&)> callback) {
  const LoadRequestPtr request = Assets().LoadAsync(path);
  if (!callback) return;
  request->completed.emplace_back(
      [callback = std::move(callback)](const LoadRequest& done) { callback(done.As<T>()); });
}

// Calls back once every atlas is in ResPool: inside the call when they all are already.
void PreloadSpriteAtlas(Action callback, std::span<const std::string_view> atlasPaths);

// Looks in the atlas given, if any, and then in the common ones. ".png" in the name is ignored, and
// LoadSprite ignores "(Clone)" too.
SpritePtr LoadSprite(std::string_view name, std::string_view atlasPath = {});
SpritePtr LoadLightModeSprite(std::string_view name, std::string_view atlasPath = {});

}  // namespace Orvantel::AssetLoader
