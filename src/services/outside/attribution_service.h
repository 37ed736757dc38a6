#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/engine_part.h"
#include "foundation/namespaces.h"

namespace Orvantel {

struct AppSecret {
  std::int64_t id = 0;
  std::array<std::int64_t, 4> parts{};
};

struct AttributionSetup {
  std::string appToken;
  enum class Environment { Sandbox, Production } environment;
  bool allowsLogSuppression = false;
  AppSecret secret;
};

struct AdRevenue {
  std::string source;
  double revenue = 0;
  std::string currency;
  std::string network;
  std::string unit;
  std::string placement;
};

// Attribution: it credits events and revenue to the campaign that brought the player.
class AttributionService : public EnginePart<AttributionService> {
 public:
  // The source of revenue that the mediation reports.
  static constexpr std::string_view MEDIATION_SOURCE = "mediation";

  virtual ~AttributionService() = default;

  virtual void Start(const AttributionSetup& setup) = 0;

  // In `callbackList`, keys and values alternate.
  virtual void TrackEvent(std::string_view token, std::span<const std::string> callbackList) = 0;
  virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace Orvantel
