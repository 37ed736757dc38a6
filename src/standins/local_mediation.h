#pragma once

#include <map>

#include "engine/scene/node.h"
#include "services/outside/bidding_service.h"
#include "services/outside/mediation_service.h"

namespace kelvadra {

class SampleCard;

// Stands in for ad mediation with sample cards. The configuration says, for each format, whether
// there is one to load and whether it can be displayed.
class LocalMediation final : public Component, public MediationService {
 public:
  static constexpr Seconds START_TIME = 0.2s;
  static constexpr Seconds LOAD_TIME = 0.4s;

  // The cards are drawn under `layer`, which covers the screen.
  explicit LocalMediation(Node& layer) : mLayer(layer) {}

  std::string_view ProviderName() const override { return "Sample mediation"; }
  void Initialize(std::string_view sdkKey, Action onInitialized) override;
  bool IsTablet() const override;
  void SetLocalExtraParameter(std::string_view adUnitId, std::string_view key,
                              std::string_view value) override;

  void Load(AdFormat format, std::string_view adUnitId) override;
  bool IsReady(AdFormat format, std::string_view adUnitId) const override;
  void Show(AdFormat format, std::string_view adUnitId) override;

  void CreateBanner(std::string_view adUnitId, Color background) override;
  void SetBannerShown(std::string_view adUnitId, bool isShown) override;

  bool IsInGdprRegion() const override;
  void ShowConsentFlow() override;

 private:
  struct Unit {
    enum class State { Empty, Loading, Ready } state = State::Empty;
    bool hasBid = false;  // The bidder wins the next impression.
  };

  void Display(AdFormat format, const std::string& adUnitId);
  void RefreshBanner(const std::string& adUnitId);
  void PayRevenue(AdFormat format, const std::string& adUnitId);

  Handle<Node> mLayer;
  std::map<std::string, Unit, std::less<>> mUnits;
  Handle<SampleCard> mCard;
  Handle<Node> mBanner;
  bool mIsBannerWanted = false;
};

// Stands in for header bidding.
class LocalBidding final : public Component, public BiddingService {
 public:
  static constexpr Seconds BID_TIME = 0.1s;

  void Initialize(std::string_view /*appId*/, std::string_view /*mediationName*/) override {}
  void RequestBid(const BidRequest& request,
                  std::function<void(const BidOutcome&)> onAnswer) override;
};

}  // namespace kelvadra
