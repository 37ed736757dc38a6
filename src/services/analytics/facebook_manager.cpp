/*
 * Passes events to the social service and holds them back until it is initialized; activation, at
 * the start and on each resume, sends what has been held.
 */
#include "services/analytics/facebook_manager.h"

#include <utility>

#include "services/outside/social_service.h"

namespace Orvantel {

void FacebookManager::Init() {
  if (SocialService::Current().IsInitialized()) return ActivateFacebook();
  // The handle is tested because the adapter may be gone by the time the service answers.
  SocialService::Current().Initialize([self = Handle<FacebookManager>(this)] {
    if (self) self->ActivateFacebook();
  });
}

void FacebookManager::OnApplicationPause(bool paused) {
  if (!paused) Init();
}

void FacebookManager::ActivateFacebook() {
  SocialService::Current().ActivateApp();
  SocialService::Current().SetAdvertiserTrackingEnabled(true);
  SendSaveFacebookEvent();
}

void FacebookManager::FBLogEvent(std::string_view eventKey, float valueToSum,
                                 EventParameters param) {
  // Empty keys are queued too, but dropped when the queue is sent.
  if (!SocialService::Current().IsInitialized()) {
    saveEventData.push_back({std::string(eventKey), valueToSum, std::move(param)});
  } else if (!eventKey.empty()) {
    SocialService::Current().LogAppEvent(eventKey, valueToSum, param);
  }
}

void FacebookManager::SendSaveFacebookEvent() {
  // The queue is emptied before the loop, because FBLogEvent appends to it again if the service is
  // still not ready.
  for (FacebookEventData& event : std::exchange(saveEventData, {})) {
    FBLogEvent(event.eventKey, event.valueToSum, std::move(event.param));
  }
}

}  // namespace Orvantel
