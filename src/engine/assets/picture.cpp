#include "engine/assets/picture.h"

#include <filesystem>
#include <future>

#include "engine/assets/asset_store.h"
#include "engine/render/png.h"

namespace engine {
namespace {

// The pieces shrink to a fifth in the tray. A picture outside the atlases is a backdrop, which is
// drawn large: mipmaps would only delay it, and double the cost of most pixels of every frame.
Sampling SamplingOf(const std::string& path) {
  return {.mipmaps = path.find(".spriteatlas") != std::string::npos};
}

// Only the first drawing finds the pixels decoded; after a lost context they are decoded again.
std::shared_ptr<Texture> DecodedAhead(const std::shared_ptr<Texture>& source) {
  const auto ahead = std::make_shared<std::future<Bitmap>>(
      std::async(std::launch::async, [source] { return source->Pixels(); }));
  return std::make_shared<Texture>(
      source->Size(), [source, ahead] { return ahead->valid() ? ahead->get() : source->Pixels(); },
      source->GetSampling(), source->KeptBytes());
}

}  // namespace

std::shared_ptr<Sprite> MakePicture(const std::string& path, std::string bytes, Decoding decoding,
                                    Reread reread) {
  std::shared_ptr<Texture> texture =
      TextureFromPng(std::move(bytes), SamplingOf(path), std::move(reread));
  if (!texture) return nullptr;
  if (decoding == Decoding::Ahead) texture = DecodedAhead(texture);
  auto sprite = std::make_shared<Sprite>(*MakeSprite(texture));
  sprite->name = std::filesystem::path(path).stem();
  return sprite;
}

Reread RereadAsset(const std::string& path) {
  return [path] { return Assets().ReadBytes(path); };
}

}  // namespace engine
