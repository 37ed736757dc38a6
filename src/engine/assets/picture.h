#pragma once

#include <memory>
#include <string>

#include "engine/render/png.h"
#include "engine/render/sprite.h"

namespace engine {

// When a picture is decoded: as it is first drawn, or at once by a thread of its own.
enum class Decoding { WhenDrawn, Ahead };

// The asset that a PNG file becomes. It needs no running engine. Null when the header is bad. With
// a way to read the file again, the bytes go once they are decoded; without one they are kept.
std::shared_ptr<Sprite> MakePicture(const std::string& path, std::string bytes, Decoding decoding,
                                    Reread reread = {});

// Reads a shipped asset again through the host, which keeps it anyway.
Reread RereadAsset(const std::string& path);

}  // namespace engine
