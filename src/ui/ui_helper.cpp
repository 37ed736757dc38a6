/*
 * Keeps shared maps of window template paths and of sprites. InitUIAssetPath copies the path table
 * into a map that GetAssetPathByUIName reads, so it has to run first. The sprite getters go
 * through Cached, which runs a loader on the first request for a key and keeps its result. Grid
 * and gem names come from a constant table, while event pictures are decoded from PNG bytes.
 */
#include "ui/ui_helper.h"

#include <map>

#include "config/path_define.h"
#include "engine/assets/text_asset.h"
#include "engine/render/png.h"
#include "foundation/log_manager.h"
#include "resources/asset_loader.h"
#include "ui/ui_asset_path_config.h"

namespace Orvantel {
namespace {

struct SpriteNames {
  GridType type;
  // An empty name marks a type that has no such picture. Asking for it logs the complaint.
  std::string_view grid, diamond;
};

constexpr SpriteNames SPRITE_NAMES[] = {
    {GridType::Orange, "tex_orange_grid", ""},
    {GridType::Purple, "tex_purple_grid", ""},
    {GridType::Red, "tex_red_grid", ""},
    {GridType::LightBlue, "tex_lightblue_grid", ""},
    {GridType::Yellow, "tex_yellow_grid", ""},
    {GridType::DarkBlue, "tex_darkblue_grid", ""},
    {GridType::Green, "tex_green_grid", ""},
    {GridType::GreenGem, "tex_green_diamond_grid", "tex_green_diamond"},
    {GridType::DarkBlueGem, "tex_darkblue_diamond_grid", "tex_darkblue_diamond"},
    {GridType::PurpleGem, "tex_purple_diamond_grid", "tex_purple_diamond"},
    {GridType::YellowGem, "tex_yellow_diamond_grid", "tex_yellow_diamond"},
    {GridType::CyanGem, "tex_cyan_diamond_grid", "tex_cyan_diamond"},
    {GridType::RedGem, "tex_red_diamond_grid", "tex_red_diamond"},
};

constexpr int FALLBACK_EVENT = 4;

// `std::less<>` allows a lookup by string view without building a string.
std::map<std::string, std::string, std::less<>> mUIPaths;
std::map<GridType, SpritePtr> mGridTypeSprites, mDiamondSprites;
std::map<int, SpritePtr> mNumSprites, mEventSprites;

// Entries of a std::map do not move when others are added, so a returned reference stays valid
// while its entry exists.
template <class Key>
const SpritePtr& Cached(std::map<Key, SpritePtr>& cache, Key key, const auto& load) {
  const auto found = cache.find(key);
  // The load runs before the key is inserted, so one that throws leaves no entry and the next
  // request tries again.
  return found != cache.end() ? found->second : cache[key] = load();
}

SpritePtr LoadOfType(GridType type, std::string_view SpriteNames::*column,
                     std::string_view complaint) {
  const auto* row = std::ranges::find(SPRITE_NAMES, type, &SpriteNames::type);
  const std::string_view name = row != std::end(SPRITE_NAMES) ? row->*column : "";
  if (name.empty()) LogManager::LogError(complaint, type);
  return AssetLoader::LoadSprite(name);
}

// Null when the file is missing or yields no texture.
SpritePtr LoadMapPicture(int eventId, int imageId) {
  const LoadRequestPtr request = AssetLoader::LoadAsset(
      std::string(PathDefine::MAP_PATH_PRE) + fmt::format("/tex_{0}_{1}.bytes", eventId, imageId));
  const auto file = request->As<TextAsset>();
  const auto texture = file ? TextureFromPng(file->bytes) : nullptr;
  // The request is given back only after its bytes have been decoded.
  AssetLoader::UnloadAsset(request);
  return texture ? MakeSprite(texture) : nullptr;
}

}  // namespace

// The map is not cleared first, so a second call would report the complete rows as duplicates.
void UIHelper::InitUIAssetPath() {
  const auto config = ScriptableObjectManager::Instance().GetUIPathConfig();
  if (!config) return;
  for (const UIPathPair& row : config->pathList) {
    // The first row of a name wins, and a later one is logged and dropped. Incomplete rows are
    // skipped without a message.
    if (row.IsComplete() && !mUIPaths.emplace(row.uiBaseClassName, row.uiPrefabPath).second) {
      LogManager::LogError("the window table has a second row for ", row.uiBaseClassName);
    }
  }
}

std::optional<std::string> UIHelper::GetAssetPathByUIName(std::string_view uiClassName) {
  // The search still runs and finds nothing, since rows without a name never enter the map.
  if (uiClassName.empty()) LogManager::LogError("[错误]: uiClassName为空...");
  const auto found = mUIPaths.find(uiClassName);
  return found == mUIPaths.end() ? std::nullopt : std::optional(found->second);
}

void UIHelper::RecycleUIWindow(Node* window) {
  if (window) window->Destroy();
}

const SpritePtr& UIHelper::GetGridSprite(GridType type) {
  return Cached(mGridTypeSprites, type, [type] {
    return LoadOfType(type, &SpriteNames::grid, "没有找到对应的格子图片, type:");
  });
}

const SpritePtr& UIHelper::GetDimaondSprite(GridType type) {
  return Cached(mDiamondSprites, type, [type] {
    return LoadOfType(type, &SpriteNames::diamond, "没有找到对应的宝石图片, type:");
  });
}

const SpritePtr& UIHelper::GetNumSprite(int number) {
  return Cached(mNumSprites, number,
                [number] { return AssetLoader::LoadSprite(fmt::format("tex_{0}", number)); });
}

const SpritePtr& UIHelper::GetEventMapSprite(int eventId, int imageId) {
  // Replaced before the key is built, so negative ids share the fallback's cache entries.
  if (eventId < 0) eventId = FALLBACK_EVENT;
  // Event 3 with image 7 has the key 307. Keys stay distinct while image ids lie between 0 and 99.
  return Cached(mEventSprites, eventId * 100 + imageId,
                [=] { return LoadMapPicture(eventId, imageId); });
}

void OrvantelAPIExtension::SetSprite(Image& image, std::string_view spriteName,
                                     std::string_view atlasName) {
  SpritePtr sprite = AssetLoader::LoadSprite(spriteName, atlasName);
  if (!sprite) return;
  image.sprite = std::move(sprite);
  // Comes after the assignment, because the size is taken from the new sprite.
  image.SetNativeSize();
}

}  // namespace Orvantel
