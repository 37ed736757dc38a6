/*
 * Sends events to the analytics service once its dependency check has succeeded, and queues them
 * until then. The result of the check returns to the main thread, which sets the flag and sends
 * both queues.
 */
#include "services/analytics/firebase_manager.h"

#include <algorithm>
#include <utility>

#include "engine/reactive/timer.h"
#include "foundation/log_manager.h"

namespace Orvantel {

// The worker thread touches nothing but the engine's post, so the flag and the queues need no lock.
void FirebaseManager::Init() {
  isFirebaseInitSucceed = false;
  EventAnalyticsService::Current().CheckAndFixDependencies([](DependencyStatus status) {
    PostToMainThread([status] {
      // The adapter is looked up only when the posted task runs, since it may no longer exist by
      // then.
      if (FirebaseManager* adapter = Instance()) adapter->OnDependenciesChecked(status);
    });
  });
}

void FirebaseManager::OnDependenciesChecked(DependencyStatus status) {
  // The flag stays false after a failure, so events go on being queued and are not sent.
  if (status != DependencyStatus::Available) {
    return LogManager::LogError("Event analytics is not available, status ", status);
  }
  // Must be set before the queues are sent, or LogFirebaseEvent would put the plain names back
  // into the queue.
  isFirebaseInitSucceed = true;
  SendSaveFirebaseLog();
}

void FirebaseManager::LogFirebaseEvent(std::string_view name) {
  if (isFirebaseInitSucceed) return EventAnalyticsService::Current().LogEvent(name, {});
  saveLogName.emplace_back(name);
}

void FirebaseManager::LogFirebaseEvent(std::string_view name,
                                       const FirebaseParameters& mjParameters) {
  EventParameters parameters;
  for (const auto& wrapper : mjParameters) parameters.push_back(wrapper.Parameter());
  if (isFirebaseInitSucceed) return EventAnalyticsService::Current().LogEvent(name, parameters);

  // Events are grouped under their first occurrence: A, B, A is sent later as A, A, B. Within a
  // name the order is kept.
  auto queue = std::ranges::find(saveLogNameWithParam, name, &QueuedEvents::name);
  if (queue == saveLogNameWithParam.end()) {
    queue = saveLogNameWithParam.insert(queue, {std::string(name), {}});
  }
  queue->parameters.push_back(std::move(parameters));
}

void FirebaseManager::SendSaveFirebaseLog() {
  for (const std::string& name : std::exchange(saveLogName, {})) LogFirebaseEvent(name);
  for (const QueuedEvents& queue : std::exchange(saveLogNameWithParam, {})) {
    for (const EventParameters& parameters : queue.parameters) {
      EventAnalyticsService::Current().LogEvent(queue.name, parameters);
    }
  }
}

}  // namespace Orvantel
