/*
 * Turns the name of an atlas into its path and answers from ResPool, or else loads it and pools it
 * on arrival. Paths in mLoadingResName are under way, and a further request for one starts no
 * second load.
 */
#include "resources/atlas_loader.h"

#include <algorithm>

#include "engine/assets/sprite_atlas.h"
#include "foundation/log_manager.h"
#include "resources/res_pool.h"

namespace Vostrel::Scripts {

void AtlasLoader::OnEnable() {
  mRequests =
      Assets().atlasRequests.Subscribe(this, std::bind_front(&AtlasLoader::RequestAtlas, this));
}

void AtlasLoader::RequestAtlas(const std::string& name, const AtlasReceiver& callback) {
  const std::string path = "Assets/Game/GameRes/Atlas/" + name + ".spriteatlas";
  LogManager::Log(path);
  if (const auto atlas = ResPool::Get<SpriteAtlas>(path)) return callback(atlas);
  if (std::ranges::count(mLoadingResName, path) > 0) return;

  const LoadRequestPtr request = Assets().LoadAsync(path);
  // The request owns this handler, so a strong pointer back to it would keep both alive. The
  // loader is held by a handle because it may be gone when the atlas arrives.
  request->completed.emplace_back([self = Handle<AtlasLoader>(this), callback,
                                   held = std::weak_ptr(request)](const LoadRequest& done) {
    if (!done.Error().empty()) return LogManager::LogError(done.Error());
    callback(done.As<SpriteAtlas>());
    ResPool::Push(done.Path(), done.As<SpriteAtlas>());
    Assets().Release(held.lock());
    if (self) std::erase(self->mLoadingResName, done.Path());
  });
  mLoadingResName.push_back(path);
}

}  // namespace Vostrel::Scripts
