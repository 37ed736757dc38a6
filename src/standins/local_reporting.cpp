/*
 * Turns calls meant for analytics, attribution and a social network into JSON lines. The logging
 * methods build an object that begins with a name and hand it to the outbox of their own class,
 * which adds the time and writes it on another thread. Two calls answer later: the dependency
 * check from a worker thread and the social start from a timer.
 */
#include "standins/local_reporting.h"

#include <nlohmann/json.hpp>

#include "engine/reactive/timer.h"

namespace kelvadra {
namespace {

constexpr Seconds SOCIAL_START_TIME = 0.3s;

}  // namespace

void LocalEventAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) {
  using enum DependencyStatus;
  // onChecked runs on the worker, so it must cope with being called off the main thread. Emptying
  // mCheck joins that worker, so onChecked must not wait for the thread that does so.
  mCheck = std::jthread(std::move(onChecked), mIsAvailable ? Available : UnavailableDisabled);

  // The worker is waited for at a fixed point, so that one seed gives the same events in the same
  // order however the threads are scheduled.
  Timer::EndOfFrame().Subscribe(this, [this] { mCheck = {}; });
}

void LocalEventAnalytics::LogEvent(std::string_view name, const EventParameters& parameters) {
  mOutbox.Append({{"name", name}, {"parameters", ToOrderedJson(parameters)}});
}

void LocalAttribution::Start(const AttributionSetup& setup) {
  const bool isProduction = setup.environment == AttributionSetup::Environment::Production;
  mOutbox.Append({{"name", "start"}, {"environment", isProduction ? "production" : "sandbox"}});
}

void LocalAttribution::TrackEvent(std::string_view token,
                                  std::span<const std::string> callbackList) {
  // The span is copied into a vector, which becomes a JSON array; an empty list is written as [].
  mOutbox.Append({{"name", "event"},
                  {"token", token},
                  {"callbackList", std::vector(callbackList.begin(), callbackList.end())}});
}

void LocalAttribution::TrackAdRevenue(const AdRevenue& revenue) {
  mOutbox.Append({{"name", "adRevenue"},
                  {"source", revenue.source},
                  {"revenue", revenue.revenue},
                  {"currency", revenue.currency},
                  {"network", revenue.network},
                  {"unit", revenue.unit},
                  {"placement", revenue.placement}});
}

void LocalSocial::Initialize(Action onInitialized) {
  Timer::AfterRealTime(SOCIAL_START_TIME).Subscribe(this, [this, onInitialized] {
    // Set before the callback, so IsInitialized already answers true inside onInitialized.
    mIsInitialized = true;
    onInitialized();
  });
}

void LocalSocial::ActivateApp() { mOutbox.Append({{"name", "ActivateApp"}}); }

void LocalSocial::LogAppEvent(std::string_view key, float valueToSum,
                              const EventParameters& parameters) {
  // The line keeps the tracking setting of this moment; a later change leaves it as it is. The
  // float is widened to double, so 0.1f is written as 0.10000000149011612.
  mOutbox.Append({{"name", key},
                  {"valueToSum", valueToSum},
                  {"parameters", ToOrderedJson(parameters)},
                  {"advertiserTracking", mIsTracking}});
}

}  // namespace kelvadra
