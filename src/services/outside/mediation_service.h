#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/engine_part.h"
#include "engine/reactive/stream.h"
#include "foundation/namespaces.h"

namespace Orvantel {

enum class AdFormat { Interstitial, Rewarded, Banner };

// One showing of an advertisement that has been paid for.
struct AdImpression {
  double revenue = 0;  // In US dollars.
  std::string networkName;
  std::string adUnitIdentifier;
  std::string adFormat;
  std::string placement;
};

// What befalls the advertisements of one format. Each arrives on the main thread and never inside
// the call that caused it, and a reward comes before its video is hidden.
struct AdCallbacks {
  Subject<> loaded, loadFailed;
  Subject<> displayed, displayFailed, clicked, rewardReceived, hidden;
  Subject<AdImpression> revenuePaid;
};

// Ad mediation: it finds advertisements among the networks and shows them.
class MediationService : public EnginePart<MediationService> {
 public:
  // The local extra parameters that carry the outcome of a bid.
  static constexpr std::string_view BID_RESPONSE_KEY = "bid_response";
  static constexpr std::string_view BID_ERROR_KEY = "bid_error";

  virtual ~MediationService() = default;

  virtual std::string_view ProviderName() const = 0;
  virtual void Initialize(std::string_view sdkKey, Action onInitialized) = 0;
  virtual bool IsTablet() const = 0;

  virtual void SetLocalExtraParameter(std::string_view adUnitId, std::string_view key,
                                      std::string_view value) = 0;

  // For the two full-screen formats. The application is paused while one is shown.
  virtual void Load(AdFormat format, std::string_view adUnitId) = 0;
  virtual bool IsReady(AdFormat format, std::string_view adUnitId) const = 0;
  virtual void Show(AdFormat format, std::string_view adUnitId) = 0;

  // At the bottom centre of the screen. It loads itself, and is hidden unless it is asked for.
  virtual void CreateBanner(std::string_view adUnitId, Color background) = 0;
  virtual void SetBannerShown(std::string_view adUnitId, bool isShown) = 0;

  virtual bool IsInGdprRegion() const = 0;
  virtual void ShowConsentFlow() = 0;

  AdCallbacks& Callbacks(AdFormat format) { return mCallbacks[static_cast<int>(format)]; }

 private:
  std::array<AdCallbacks, 3> mCallbacks;
};

}  // namespace Orvantel
