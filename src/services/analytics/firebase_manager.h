#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/mono_singleton.h"
#include "services/analytics/firebase_parameter_wrapper.h"
#include "services/outside/event_analytics_service.h"

namespace Orvantel {

// The adapter of event analytics. It queues the events that come before the service is ready.
class FirebaseManager final : public MonoSingleton<FirebaseManager> {
 public:
  void Init() override;

  void LogFirebaseEvent(std::string_view name);
  void LogFirebaseEvent(std::string_view name, const FirebaseParameters& mjParameters);

  // Sends the queued events: first those without parameters, then the others grouped by name.
  void SendSaveFirebaseLog();

  void RegisterCloudMessagingCallback() {}
  void RemoveCloundMessagingCallback() {}

 private:
  struct QueuedEvents {
    std::string name;
    std::vector<EventParameters> parameters;
  };

  void OnDependenciesChecked(DependencyStatus status);

  bool isFirebaseInitSucceed = false;
  std::vector<std::string> saveLogName;
  std::vector<QueuedEvents> saveLogNameWithParam;
};

// The place for settings fetched from the service, of which the game has none.
class FirebaseRemoteConfigManager final : public MonoSingleton<FirebaseRemoteConfigManager> {
 public:
  DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
  bool isInitialized = false;

  void FetchComplete() {}
};

class PlatformTrackingLog {};

}  // namespace Orvantel
