/*
 * Checks what the launch depends on, then puts the first scene together. An asset store failure or
 * a configuration fault goes to Fail before any node exists. The platform hooks and the templates
 * are in place before the scene is built.
 */
#include "app/launch.h"

#include "app/developer_aids.h"
#include "app/loading_page.h"
#include "config/configuration.h"
#include "engine/assets/asset_store.h"
#include "engine/host/application.h"
#include "foundation/log_manager.h"
#include "frame/custom_param.h"
#include "resources/atlas_loader.h"
#include "resources/sound_manager.h"
#include "services/device/base_platform.h"
#include "services/device/native_manager.h"
#include "standins/stand_ins.h"
#include "templates/interface_root.h"
#include "templates/register_templates.h"
#include "ui/widgets/screen_fitting.h"

namespace kelvadra {
namespace {

void BuildCustomParam(Node& root) {
  auto& param = root.Add<CustomParam>();
  param.windowFadeToParam = {{{0, 0}, {0.4f, 0.7f}, {1, 1}}, 0.2s};
  param.windowZoomInParam = {{{0, 0}, {0.3f, 0.75f}, {0.65f, 1.06f}, {1, 1}}, 0.3s};
  // The value overshoots to 1.2 at 0.5 and dips to 0.95 at 0.78 before it settles at 1.
  param.medalComeoutParam = {{{0, 0}, {0.5f, 1.2f}, {0.78f, 0.95f}, {1, 1}}, 0.5s};
  param.isNotchScreen = NativeManager::Instance().IsNotchScreen();
}

void ConnectPlatform() {
  // The hooks are functions, so the platform is asked at each call and not here.
  PanelAdapterBase::isNotchScreen = [] { return BasePlatform::Instance().IsNotchScreen(); };
  PanelAdapterBase::getBottomNaviHeight = [] {
    return BasePlatform::Instance().GetBottomNaviHeight();
  };
}

void BuildFirstScene(const LaunchSettings& settings) {
  Scene& scene = Scene::Current();
  scene.Build("CustomParam", BuildCustomParam);
  scene.CreateNode("AtlasLoader").Add<AtlasLoader>();
  scene.CreateNode("SoundManager").Add<SoundManager>();
  Node& interfaceRoot = CreateInterfaceRoot();
  InstallStandIns(interfaceRoot, settings.fromReminder);
  scene.CreateNode("LoadingPage").Add<LoadingPage>().canvas = AddLoadingCanvas(interfaceRoot);
}

}  // namespace

void Launch(const LaunchSettings& settings) {
  OrvantelLog::enabled = settings.log;
  // This comes first because the shipped configuration is itself read from the asset store.
  if (!Assets().Failure().empty()) return App().Fail(Assets().Failure());
  const auto fault =
      settings.configFile ? LoadConfiguration(*settings.configFile) : LoadShippedConfiguration();
  if (fault) return App().Fail(*fault);
  ConnectPlatform();
  RegisterTemplates();
  BuildFirstScene(settings);
  if (settings.dev) AddDeveloperAids();
}

}  // namespace kelvadra
