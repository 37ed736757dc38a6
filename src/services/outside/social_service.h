/*
 * Declares the abstract interface through which app events reach a social network: a caller starts
 * it with a callback, can ask whether it is ready, and logs events as a key, a number and a
 * parameter list.
 */
#pragma once

#include <string_view>

#include "engine/core/basics.h"
#include "engine/core/engine_part.h"
#include "services/outside/event_parameter.h"

namespace Orvantel {

// A social network's app events.
class SocialService : public EnginePart<SocialService> {
 public:
  static constexpr std::string_view COMPLETED_REGISTRATION = "CompletedRegistration";

  virtual ~SocialService() = default;

  virtual bool IsInitialized() const = 0;
  virtual void Initialize(Action onInitialized) = 0;
  virtual void ActivateApp() = 0;
  virtual void SetAdvertiserTrackingEnabled(bool isEnabled) = 0;
  virtual void LogAppEvent(std::string_view key, float valueToSum,
                           const EventParameters& parameters) = 0;
};

}  // namespace Orvantel
