/*
 * Looks up and edits the rows that tie a window's name to its template path, and loads the asset
 * that holds them. Both updates share one search, which takes the column to compare as a member
 * pointer.
 */
#include "ui/ui_asset_path_config.h"

#include <algorithm>

#include "resources/asset_loader.h"

namespace Orvantel::UI {
namespace {

bool UpdateRow(std::vector<UIPathPair>& rows, const UIPathPair& pair,
               std::string UIPathPair::*key) {
  const auto row = std::ranges::find(rows, pair.*key, key);
  if (row == rows.end()) return false;
  *row = pair;
  return true;
}

}  // namespace

std::string UIAssetPathConfig::GetUIPathByClassName(std::string_view className) const {
  const auto row = std::ranges::find(pathList, className, &UIPathPair::uiBaseClassName);
  // An empty name gives an empty path even if some row has an empty name.
  return className.empty() || row == pathList.end() ? "" : row->uiPrefabPath;
}

void UIAssetPathConfig::AddUIPath(const UIPathPair& pair) {
  // The name is tried before the path. With rows A-1 and B-2, adding A-2 turns the first row into
  // A-2 and leaves B-2 alone.
  if (!pair.IsComplete() || UpdatePairByClassName(pair) || UpdatePairByPath(pair)) return;
  pathList.push_back(pair);
}

bool UIAssetPathConfig::UpdatePairByClassName(const UIPathPair& pair) {
  return UpdateRow(pathList, pair, &UIPathPair::uiBaseClassName);
}

bool UIAssetPathConfig::UpdatePairByPath(const UIPathPair& pair) {
  return UpdateRow(pathList, pair, &UIPathPair::uiPrefabPath);
}

std::shared_ptr<UIAssetPathConfig> ScriptableObjectManager::GetUIPathConfig() const {
  const LoadRequestPtr request = AssetLoader::LoadAsset(Res::UIASSETPATHCONFIG);
  auto config = request->As<UIAssetPathConfig>();
  AssetLoader::UnloadAsset(request);
  return config;
}

void ScriptableObjectManager::AddUIPathConfig(std::string className, std::string path) const {
  if (const auto config = GetUIPathConfig()) {
    config->AddUIPath({std::move(className), std::move(path)});
  }
}

}  // namespace Orvantel::UI
