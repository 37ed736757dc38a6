/*
 * Registers the builders under the paths by which the asset store hands out templates.
 * RegisterWindows does three things for each window in its list: it registers the builder, adds
 * the mediator and yields the entry for the window table. RegisterTemplates then puts the table
 * itself in the store, and goes on to the templates that need neither table entry nor mediator
 * here.
 */
#include "templates/register_templates.h"

#include <fmt/core.h>

#include "config/res.h"
#include "engine/assets/asset_store.h"
#include "puzzle/generator/shape_catalogue.h"
#include "screens/ad_loading_view.h"
#include "screens/advanture_end_view.h"
#include "screens/advanture_failed_view.h"
#include "screens/advanture_main_view.h"
#include "screens/advanture_target_banner_view.h"
#include "screens/advanture_welldone.h"
#include "screens/core_game/core_game_view.h"
#include "screens/exit_game_view.h"
#include "screens/game_break_record_view.h"
#include "screens/game_failed_revive_view.h"
#include "screens/game_over_view.h"
#include "screens/gdpr_view.h"
#include "screens/home_page_ui.h"
#include "screens/more_setting_view.h"
#include "screens/pause_view.h"
#include "screens/rate_us_view.h"
#include "screens/restart_confirm.h"
#include "screens/setting_view_ui.h"
#include "templates/builders.h"
#include "templates/effects.h"
#include "ui/mediator_registry.h"
#include "ui/ui_asset_path_config.h"

namespace kelvadra {
namespace {

// Ties a window's parts together through its mediator's type, which also supplies the window's
// name. The file "prefab_pause" becomes "Assets/Game/GameRes/Prefabs/UI/prefab_pause.prefab", and
// the same path goes to the store and into the table, so the two can't drift apart.
template <class WindowsMediator>
UIPathPair Window(std::string_view file, void (*build)(Node&)) {
  const std::string path = fmt::format("Assets/Game/GameRes/Prefabs/UI/{}.prefab", file);
  Assets().RegisterTemplate(path, build);
  MediatorRegistry::Add<WindowsMediator>();
  return {std::string(WindowsMediator::Window::WINDOW_NAME), path};
}

// Making the list is what registers the windows, so this is meant to run once. A new window needs
// its line here, or it has no template, mediator or table entry.
std::vector<UIPathPair> RegisterWindows() {
  return {
      Window<AdLoadingViewMediator>("prefab_ad_loading", BuildAdLoadingView),
      Window<AdvantureEndViewMediator>("prefab_adventure_end", BuildAdvantureEnd),
      Window<AdvantureFailedViewMediator>("prefab_adventure_failed", BuildAdvantureFailed),
      Window<AdvantureMainViewMediator>("prefab_adventure_map", BuildAdvantureMainView),
      Window<AdvantureTargetBannerViewMediator>("prefab_target_banner", BuildAdvantureTargetBanner),
      Window<AdvantureWelldoneMediator>("prefab_well_done", BuildAdvantureWelldone),
      Window<CoreGameViewMediator>("prefab_core_game", BuildCoreGameView),
      Window<ExitGameViewMediator>("prefab_exit_game", BuildExitGame),
      Window<GDPRViewMediator>("prefab_consent", BuildConsent),
      Window<GameBreakRecordViewMediator>("prefab_new_best", BuildGameBreakRecord),
      Window<GameFailedReviveViewMediator>("prefab_revive", BuildGameFailedRevive),
      Window<GameOverViewMediator>("prefab_game_over", BuildGameOver),
      Window<HomePageUIMediator>("prefab_home_page", BuildHomePage),
      Window<MoreSettingViewMediator>("prefab_about", BuildMoreSettings),
      Window<PauseViewMediator>("prefab_pause", BuildPause),
      Window<RateUsViewMediator>("prefab_rate_us", BuildRateUs),
      Window<RestartConfirmMediator>("prefab_restart", BuildRestartConfirm),
      Window<SettingViewUIMediator>("prefab_settings", BuildSettings),
  };
}

}  // namespace

void RegisterTemplates() {
  const auto windowTable = std::make_shared<UIAssetPathConfig>();
  windowTable->pathList = RegisterWindows();
  Assets().Register(Res::UIASSETPATHCONFIG, windowTable);

  // The floating message is built as a window too, but it is registered by path alone and isn't in
  // the table.
  Assets().RegisterTemplate(Res::PREFAB_COMMON_FLOAT_TIPS, BuildFloatTips);
  Assets().RegisterTemplate(Res::PREFAB_COIN, BuildCoin);
  RegisterEffectTemplates();
  Assets().RegisterTemplate(Res::PREFAB_MEDAL, BuildMedalTemplate);
  // Shape types count from 1, and SHAPE_COUNT is itself a type.
  for (int type = 1; type <= SHAPE_COUNT; ++type) {
    // The type is captured by value, because the builder outlives the loop variable.
    Assets().RegisterTemplate(Shape::PathOf(type), [type](Node& root) { BuildShape(root, type); });
  }
}

}  // namespace kelvadra
