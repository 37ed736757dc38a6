/*
 * Loads a level's JSON by number and turns it into a starting board, or into nothing when the text
 * gives no complete, valid one. ParseLevelTemplate fetches the text, and ParseLayout does the
 * checking without touching any member. Every cell starts with a value that the final check
 * rejects, so a cell that was never read fails the whole layout.
 */
#include "puzzle/adventure/level_parser.h"

#include <fmt/core.h>

#include "config/configuration.h"
#include "config/game_types.h"
#include "config/path_define.h"
#include "engine/assets/text_asset.h"
#include "engine/storage/record_json.h"
#include "resources/asset_loader.h"

namespace Vostrel::Scripts::Game {
namespace {

bool IsGridType(int value) {
  return GridType{value} >= GridType::None && GridType{value} < GridType::Count;
}

}  // namespace

LevelParser::LevelParser()
    : mRc4PreKey(Config().levelKey.front), mRc4BackKey(Config().levelKey.back) {}

std::optional<EventLevel> LevelParser::ParseLevelTemplate(int templateID) const {
  const LoadRequestPtr request =
      AssetLoader::LoadAsset(fmt::format("{0}/{1}.json", PathDefine::LEVEL_PATH_PRE, templateID));
  const auto text = request->As<TextAsset>();
  AssetLoader::UnloadAsset(request);
  return text ? ParseLayout(text->bytes) : std::nullopt;
}

std::optional<EventLevel> LevelParser::ParseLayout(std::string_view text) {
  // With exceptions turned off, broken text gives a discarded value in which find meets nothing,
  // so it fails the check below like a layout without cells.
  const Json json = Json::parse(text, nullptr, false);
  const auto cells = json.find("LevelGridData");
  EventLevel level;
  // Reading passes over whatever is not an integer, which leaves this in its place.
  level.LevelGridData.fill(static_cast<int>(GridType::Count));
  if (cells != json.end()) ReadJson(*cells, level.LevelGridData);
  if (!std::ranges::all_of(level.LevelGridData, IsGridType)) return std::nullopt;
  return level;
}

}  // namespace Vostrel::Scripts::Game
