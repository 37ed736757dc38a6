#include "templates/register_templates.h"

#include <fmt/core.h>

#include "config/res.h"
#include "engine/assets/asset_store.h"
#include "puzzle/generator/shape_catalogue.h"
#include "screens/ad_loading_view.h"
#include "screens/core_game/core_game_view.h"
#include "templates/builders.h"
#include "templates/effects.h"
#include "ui/mediator_registry.h"
#include "ui/ui_asset_path_config.h"

namespace kelvadra {
namespace {

template <class WindowsMediator>
UIPathPair Window(std::string_view file, void (*build)(Node&)) {
  const std::string path = fmt::format("Assets/Game/GameRes/Prefabs/UI/{}.prefab", file);
  Assets().RegisterTemplate(path, build);
  MediatorRegistry::Add<WindowsMediator>();
  return {std::string(WindowsMediator::Window::WINDOW_NAME), path};
}

std::vector<UIPathPair> RegisterWindows() {
  return {
      Window<AdLoadingViewMediator>("prefab_ad_loading", BuildAdLoadingView),
      Window<CoreGameViewMediator>("prefab_core_game", BuildCoreGameView),
  };
}

}  // namespace

void RegisterTemplates() {
  const auto windowTable = std::make_shared<UIAssetPathConfig>();
  windowTable->pathList = RegisterWindows();
  Assets().Register(Res::UIASSETPATHCONFIG, windowTable);

  Assets().RegisterTemplate(Res::PREFAB_COMMON_FLOAT_TIPS, BuildFloatTips);
  RegisterEffectTemplates();
  Assets().RegisterTemplate(Res::PREFAB_MEDAL, BuildMedalTemplate);
  for (int type = 1; type <= SHAPE_COUNT; ++type) {
    Assets().RegisterTemplate(Shape::PathOf(type), [type](Node& root) { BuildShape(root, type); });
  }
}

}  // namespace kelvadra
