#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "foundation/singleton.h"

namespace Orvantel::UI {

struct UIPathPair {
  std::string uiBaseClassName;
  std::string uiPrefabPath;

  bool IsComplete() const { return !uiBaseClassName.empty() && !uiPrefabPath.empty(); }
  bool operator==(const UIPathPair&) const = default;
};

// The table from a window's name to the path of its template.
class UIAssetPathConfig final : public Asset {
 public:
  std::vector<UIPathPair> pathList;

  // Empty when there is no such row.
  std::string GetUIPathByClassName(std::string_view className) const;

  // Updates the row with the same name or else the same path, if there is one.
  void AddUIPath(const UIPathPair& pair);

  // Each answers whether it found a row.
  bool UpdatePairByClassName(const UIPathPair& pair);
  bool UpdatePairByPath(const UIPathPair& pair);
};

// Gives the configuration assets.
class ScriptableObjectManager final : public Singleton<ScriptableObjectManager> {
 public:
  // Null when it is missing.
  std::shared_ptr<UIAssetPathConfig> GetUIPathConfig() const;
  void AddUIPathConfig(std::string className, std::string path) const;

 private:
  friend Singleton;

  ScriptableObjectManager() = default;
};

}  // namespace Orvantel::UI
