#include "standins/stand_ins.h"

#include "config/configuration.h"
#include "engine/scene/scene.h"
#include "services/device/native_manager.h"
#include "standins/local_device.h"
#include "standins/local_mediation.h"
#include "standins/local_reporting.h"
#include "templates/interface_root.h"
#include "ui/sorting_layers.h"

namespace kelvadra {

void InstallStandIns(Node& interfaceRoot, bool isLaunchFromReminder) {
  std::optional<std::string> launchIntent;
  // On an ordinary launch the optional stays empty, which LocalNotifications can tell apart from
  // any intent, even an empty string.
  if (isLaunchFromReminder) launchIntent = NativeManager::REMINDER_INTENT;

  Node& node = Scene::Current().CreateNode("StandIns");
  node.Add<LocalMediation>(AddSortedLayer(interfaceRoot, SortingLayer::DEVICE));
  node.Add<LocalBidding>();
  node.Add<LocalEventAnalytics>(Config().standIns.analyticsAvailable);
  node.Add<LocalAttribution>();
  node.Add<LocalSocial>();
  node.Add<LocalNotifications>(launchIntent);
  node.Add<LocalShell>();
  node.Add<LocalReview>();
}

}  // namespace kelvadra
