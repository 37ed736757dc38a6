#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/asset.h"
#include "engine/render/texture.h"

namespace engine {

// A part of a texture with its measures in reference units.
struct Sprite final : Asset {
  std::string name;
  std::shared_ptr<const Texture> texture;

  // Texture coordinates run from the top left, so `uv.min.y`, the lower edge, is the greater one.
  Rect uv{{0, 1}, {1, 0}};

  Vec2 size{};
  Vec2 pivot{0.5f, 0.5f};

  // The parts that nine-slicing does not stretch.
  Insets border;

  // The size without shadow or glow, centred in `size`.
  Vec2 body{};

  // Where the sprite hides what lies under it, in texture coordinates from the top left, lower
  // values first. It holds only where the sprite is drawn no smaller than its pixels, since a
  // reduced copy mixes in what lies around.
  std::optional<Rect> opaque;
};

using SpritePtr = std::shared_ptr<const Sprite>;

// A sprite of a whole texture, one reference unit to the pixel.
inline SpritePtr MakeSprite(std::shared_ptr<const Texture> texture) {
  auto sprite = std::make_shared<Sprite>();
  sprite->size = sprite->body = texture->Size();
  sprite->texture = std::move(texture);
  return sprite;
}

}  // namespace engine
