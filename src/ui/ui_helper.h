#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config/game_types.h"
#include "engine/canvas/image.h"

namespace Orvantel {

// The window table and the sprites that the screens share.
namespace UI::UIHelper {

void InitUIAssetPath();
std::optional<std::string> GetAssetPathByUIName(std::string_view uiClassName);

// Windows are not pooled: this destroys the object.
void RecycleUIWindow(Node* window);

// Each is loaded once, also one that turns out to be missing and comes as null.
const SpritePtr& GetGridSprite(GridType type);
const SpritePtr& GetDimaondSprite(GridType type);
const SpritePtr& GetNumSprite(int number);
const SpritePtr& GetEventMapSprite(int eventId, int imageId);

}  // namespace UI::UIHelper

inline namespace OrvantelAPIExtension {

// At the sprite's own size. A missing sprite leaves the image as it is.
void SetSprite(Image& image, std::string_view spriteName, std::string_view atlasName = {});

}  // namespace OrvantelAPIExtension
}  // namespace Orvantel
