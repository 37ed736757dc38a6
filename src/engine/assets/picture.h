#pragma once

#include <memory>
#include <string>

#include "engine/render/sprite.h"

namespace engine {

// When a picture is decoded: as it is first drawn, or at once by a thread of its own.
enum class Decoding { WhenDrawn, Ahead };

// The asset that a PNG file becomes. It needs no running engine. Null when the header is bad.
std::shared_ptr<Sprite> MakePicture(const std::string& path, std::string bytes, Decoding decoding);

}  // namespace engine
