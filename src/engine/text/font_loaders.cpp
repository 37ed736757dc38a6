#include "engine/text/font_loaders.h"

#include <filesystem>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/text/rich_text.h"

namespace engine {
namespace {

using nlohmann::json;

Color ReadColor(const json& value) {
  if (const auto color = ParseColor(value.get<std::string>())) return *color;
  throw std::runtime_error(value.dump() + " is not a colour");
}

float ReadLength(const json& value) {
  const float length = value;
  if (length < 0 || length > 1) throw std::runtime_error(value.dump() + " is not from 0 to 1");
  return length;
}

TextLayer ReadLayer(const json& fields) {
  TextLayer layer;
  for (const auto& [key, value] : fields.items()) {
    if (key == "stroke")
      layer.stroke = ReadLength(value);
    else if (key == "extrusion")
      layer.extrusion = ReadLength(value);
    else if (key == "drop")
      layer.drop = value;
    else if (key == "color")
      layer.top = layer.bottom = ReadColor(value);
    else if (key == "top")
      layer.top = ReadColor(value);
    else if (key == "bottom")
      layer.bottom = ReadColor(value);
    else if (key == "tinted")
      layer.isTinted = value;
    else if (key == "sheen")
      layer.sheen = ReadLength(value);
    else
      throw std::runtime_error("a layer has no field " + key);
  }
  return layer;
}

std::string NameOf(const std::string& path) { return std::filesystem::path(path).stem(); }

}  // namespace

std::shared_ptr<FontMaterial> ReadFontMaterial(std::string name, const json& layers) {
  auto material = std::make_shared<FontMaterial>();
  material->name = std::move(name);
  for (const json& layer : layers) material->layers.push_back(ReadLayer(layer));
  return material;
}

std::shared_ptr<FontMaterial> LoadFontMaterial(const std::string& path, const std::string& bytes) {
  return ReadFontMaterial(NameOf(path), json::parse(bytes));
}

std::shared_ptr<Font> LoadFont(const std::string& path, std::string bytes) {
  const std::string line = bytes.substr(0, bytes.find('\n'));
  bytes.erase(0, line.size() + 1);
  return std::make_shared<Font>(NameOf(path), std::move(bytes),
                                ReadFontMaterial(NameOf(path) + "_Material", json::parse(line)));
}

}  // namespace engine
