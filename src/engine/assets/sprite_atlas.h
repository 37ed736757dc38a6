#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"

namespace engine {

// Named sprites that share one texture, and so can be drawn in one call.
class SpriteAtlas final : public Asset {
 public:
  using Sprites = std::map<std::string, SpritePtr, std::less<>>;

  explicit SpriteAtlas(Sprites sprites) : mSprites(std::move(sprites)) {}

  // Null when there is none of that name.
  SpritePtr GetSprite(std::string_view name) const {
    const auto found = mSprites.find(name);
    return found == mSprites.end() ? nullptr : found->second;
  }

  const Sprites& All() const { return mSprites; }

 private:
  Sprites mSprites;
};

}  // namespace engine
