/*
 * Turns JSON lists of layers into font materials, and a font's file into a font with its own
 * material. ReadLayer refuses unknown fields, then has each value checked or filled in by default.
 * A bad field throws, which ends the whole load.
 */
#include "engine/text/font_loaders.h"

#include <filesystem>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/text/rich_text.h"

namespace engine {
namespace {

using nlohmann::json;

// A key that ReadLayer looks up must stand here too, or layers that use it are refused.
constexpr std::array LAYER_FIELDS{"stroke", "drop",  "extrusion", "color", "top",
                                  "bottom", "tints", "sheen",     "fade"};

Color ReadColor(const json& layer, const char* key) {
  // A layer with "color" alone gets it at both top and bottom; with none of the three, both are
  // white.
  const std::string text = layer.value(key, layer.value("color", "#FFFFFF"));
  if (const auto color = ParseColor(text)) return *color;
  throw std::runtime_error(text + " is not a colour");
}

float ReadNumber(const json& layer, const char* key, float lowest, float highest) {
  // A missing field takes 0, or the lowest value if that is greater: 0 for "drop", 1 for "fade".
  const float number = layer.value(key, std::max(lowest, 0.f));
  if (number >= lowest && number <= highest) return number;
  throw std::runtime_error(fmt::format("{} must be from {} to {}", key, lowest, highest));
}

TextLayer ReadLayer(const json& layer) {
  for (const auto& field : layer.items()) {
    if (std::ranges::count(LAYER_FIELDS, field.key()) > 0) continue;
    throw std::runtime_error("a layer has no field " + field.key());
  }
  return {.stroke = ReadNumber(layer, "stroke", 0, 1),
          .drop = ReadNumber(layer, "drop", -1, 1),
          .extrusion = ReadNumber(layer, "extrusion", 0, 1),
          .top = ReadColor(layer, "top"),
          .bottom = ReadColor(layer, "bottom"),
          .tints = static_cast<int>(ReadNumber(layer, "tints", 0, 2)),
          .sheen = ReadNumber(layer, "sheen", 0, 1),
          .fade = ReadNumber(layer, "fade", 1, 100)};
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
  // Takes the newline as well: after a line of 40 characters, 41 go. Later newlines belong to the
  // typeface and stay.
  bytes.erase(0, line.size() + 1);
  return std::make_shared<Font>(NameOf(path), std::move(bytes),
                                ReadFontMaterial(NameOf(path) + "_Material", json::parse(line)));
}

}  // namespace engine
