#pragma once

#include <thread>

#include "engine/scene/component.h"
#include "services/outside/attribution_service.h"
#include "services/outside/event_analytics_service.h"
#include "services/outside/social_service.h"
#include "standins/outbox.h"

namespace kelvadra {

// Base of the stand-ins that write what they are told into an outbox.
class LocalReporter : public Component {
 public:
  void Flush() { mOutbox.Flush(); }

 protected:
  explicit LocalReporter(std::string_view outboxName) : mOutbox(outboxName) {}

  void OnApplicationQuit() override { Flush(); }

  Outbox mOutbox;
};

// Stands in for event analytics.
class LocalEventAnalytics final : public LocalReporter, public EventAnalyticsService {
 public:
  static constexpr std::string_view OUTBOX = "analytics.jsonl";

  explicit LocalEventAnalytics(bool isAvailable)
      : LocalReporter(OUTBOX), mIsAvailable(isAvailable) {}

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) override;
  void LogEvent(std::string_view name, const EventParameters& parameters) override;

 private:
  void OnDestroy() override { mCheck = {}; }

  bool mIsAvailable;
  std::jthread mCheck;
};

// Stands in for attribution. It keeps the app token and the secret out of its outbox.
class LocalAttribution final : public LocalReporter, public AttributionService {
 public:
  static constexpr std::string_view OUTBOX = "attribution.jsonl";

  LocalAttribution() : LocalReporter(OUTBOX) {}

  void Start(const AttributionSetup& setup) override;
  void TrackEvent(std::string_view token, std::span<const std::string> callbackList) override;
  void TrackAdRevenue(const AdRevenue& revenue) override;
};

// Stands in for the social network.
class LocalSocial final : public LocalReporter, public SocialService {
 public:
  static constexpr std::string_view OUTBOX = "social.jsonl";

  LocalSocial() : LocalReporter(OUTBOX) {}

  bool IsInitialized() const override { return mIsInitialized; }
  void Initialize(Action onInitialized) override;
  void ActivateApp() override;
  void SetAdvertiserTrackingEnabled(bool isEnabled) override { mIsTracking = isEnabled; }
  void LogAppEvent(std::string_view key, float valueToSum,
                   const EventParameters& parameters) override;

 private:
  bool mIsInitialized = false;
  bool mIsTracking = false;
};

}  // namespace kelvadra
