#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/mono_singleton.h"
#include "services/outside/event_parameter.h"

namespace Orvantel {

struct FacebookEventData {
  std::string eventKey;
  float valueToSum = 0;
  EventParameters param;
};

// The adapter of the social network. It queues the events that come before the service is ready.
class FacebookManager final : public MonoSingleton<FacebookManager> {
 public:
  void Init() override;

  void FBLogEvent(std::string_view eventKey, float valueToSum = 0, EventParameters param = {});
  void ActivateFacebook();
  void SendSaveFacebookEvent();

 private:
  void OnApplicationPause(bool paused) override;

  std::vector<FacebookEventData> saveEventData;
};

}  // namespace Orvantel
