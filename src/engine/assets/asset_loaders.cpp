/*
 * Turns the bytes of a file into an asset, with one loader function for each kind, and registers
 * them by file ending in AddEngineLoaders. Text, sound and picture loaders hand their bytes on to
 * the asset. The atlas loader goes back to the store for its pictures and cuts them into named
 * sprites as its JSON says.
 */
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_store.h"
#include "engine/assets/picture.h"
#include "engine/assets/sprite_atlas.h"
#include "engine/assets/text_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/text/font_loaders.h"

namespace engine {
namespace {

using nlohmann::json;

std::shared_ptr<Asset> LoadText(const std::string& /*path*/, std::string bytes) {
  return std::make_shared<TextAsset>(std::move(bytes));
}

std::shared_ptr<Asset> LoadClip(const std::string& path, std::string bytes) {
  // The clip is named by its file without folder or ending: "sounds/click.wav" gives "click".
  return std::make_shared<AudioClip>(std::filesystem::path(path).stem(), std::move(bytes));
}

std::shared_ptr<Asset> LoadPicture(const std::string& path, std::string bytes) {
  return MakePicture(path, std::move(bytes), Decoding::WhenDrawn, RereadAsset(path));
}

Vec2 ToVec2(const json& pair) { return {pair.at(0).get<float>(), pair.at(1).get<float>()}; }

// Apart from "opaque", every key is required, since at() throws when one is missing.
SpritePtr ReadSprite(const std::string& name, const json& entry,
                     const std::shared_ptr<const Texture>& texture) {
  // Pixels become fractions of the texture. In a 256 x 256 texture, corner (64, 32) with pixels
  // (128, 64) gives topLeft (0.25, 0.125) and bottomRight (0.75, 0.375).
  const Vec2 topLeft = ToVec2(entry.at("corner")) / Vec2(texture->Size());
  const Vec2 bottomRight = topLeft + ToVec2(entry.at("pixels")) / Vec2(texture->Size());
  const auto [left, top, right, bottom] = entry.at("border").get<std::array<float, 4>>();
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->texture = texture;
  // The first pair is left and bottom, the second right and top, so here uv is {{0.25, 0.375},
  // {0.75, 0.125}}.
  sprite->uv = {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
  sprite->size = ToVec2(entry.at("size"));
  sprite->pivot = ToVec2(entry.at("pivot"));
  sprite->border = {left, top, right, bottom};
  sprite->body = ToVec2(entry.at("body"));
  // These four numbers count from the sprite's own corner, which is therefore added before
  // dividing. Unlike uv, the result has the top left first.
  if (entry.contains("opaque")) {
    const auto [opaqueLeft, opaqueTop, opaqueRight, opaqueBottom] =
        entry.at("opaque").get<std::array<float, 4>>();
    const Vec2 corner = ToVec2(entry.at("corner"));
    const Vec2 size = texture->Size();
    sprite->opaque = {(corner + Vec2(opaqueLeft, opaqueTop)) / size,
                      (corner + Vec2(opaqueRight, opaqueBottom)) / size};
  }
  return sprite;
}

std::shared_ptr<const Texture> LoadTexture(const std::string& path) {
  const LoadRequestPtr request = Assets().Load(path);
  // The request can go back at once, because the caller keeps the texture through its own shared
  // pointer.
  Assets().Release(request);
  const SpritePtr picture = request->As<Sprite>();
  // One picture that gives no sprite ends the load of the whole atlas, so no entry is left without
  // a texture.
  if (!picture) throw std::runtime_error(request->Error());
  return picture->texture;
}

// The file says where each sprite lies in the picture that has its path with ".png" added. A sprite
// that stands alone has a picture of its own, with its name before that ending.
std::shared_ptr<Asset> LoadAtlas(const std::string& path, const std::string& bytes) {
  const auto sheet = LoadTexture(path + ".png");
  const json entries = json::parse(bytes);
  SpriteAtlas::Sprites sprites;
  for (const auto& [name, entry] : entries.items()) {
    // For "ui.spriteatlas" the shared sheet is "ui.spriteatlas.png", and a lone sprite "gem" has
    // "ui.spriteatlas.gem.png".
    const auto texture =
        entry.value("alone", false) ? LoadTexture(path + "." + name + ".png") : sheet;
    sprites[name] = ReadSprite(name, entry, texture);
  }
  return std::make_shared<SpriteAtlas>(std::move(sprites));
}

}  // namespace

void AssetStore::AddEngineLoaders() {
  AddLoader(".bytes", LoadText);
  AddLoader(".json", LoadText);
  AddLoader(".txt", LoadText);
  AddLoader(".asset", LoadFont);
  AddLoader(".mat", LoadFontMaterial);
  AddLoader(".wav", LoadClip);
  AddLoader(".mp3", LoadClip);
  AddLoader(".png", LoadPicture);
  // Depends on the ".png" loader, as LoadTexture asks the store for paths with that ending.
  AddLoader(".spriteatlas", LoadAtlas);
}

}  // namespace engine
