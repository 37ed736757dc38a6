#pragma once

#include <functional>
#include <string_view>

#include "engine/core/engine_part.h"
#include "services/outside/event_parameter.h"

namespace Orvantel {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableOther };

// Event analytics: named events with typed parameters.
class EventAnalyticsService : public EnginePart<EventAnalyticsService> {
 public:
  virtual ~EventAnalyticsService() = default;

  // The readiness check. Its answer comes on a worker thread.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) = 0;

  virtual void LogEvent(std::string_view name, const EventParameters& parameters) = 0;
};

}  // namespace Orvantel
