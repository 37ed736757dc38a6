#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/text/font.h"

namespace engine {

// Takes a list of layers; throws when one of them cannot be read.
std::shared_ptr<FontMaterial> ReadFontMaterial(std::string name, const nlohmann::json& layers);

// The asset store's loaders. A material's file is its list of layers in JSON. A font's file is that
// of its own material on one line, followed by the bytes of the typeface.
std::shared_ptr<FontMaterial> LoadFontMaterial(const std::string& path, const std::string& bytes);
std::shared_ptr<Font> LoadFont(const std::string& path, std::string bytes);

}  // namespace engine
