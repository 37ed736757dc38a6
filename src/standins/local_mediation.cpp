/*
 * Plays the part of an ad network with sample cards whose outcome the configuration decides. A
 * full-screen unit goes from Empty through Loading to Ready, and showing it empties it again, so
 * each display needs a new load. The results of loading and showing come from timers through the
 * callbacks of the format, not inside the call that asked. Ads and the consent card share one
 * slot, while the banner has a node of its own.
 */
#include "standins/local_mediation.h"

#include <utility>

#include "config/configuration.h"
#include "engine/host/application.h"
#include "engine/reactive/timer.h"
#include "standins/sample_cards.h"

namespace kelvadra {
namespace {

using StandIns = Configuration::StandIns;

// The outcome is a pointer to a member, so OutcomeOf reads the configuration at each call instead
// of a copy made at the start.
struct FormatFacts {
  std::string_view name;
  double revenue;
  std::string StandIns::*outcome;
};

// In the order of AdFormat.
constexpr FormatFacts FORMATS[] = {
    {"interstitial", 0.004, &StandIns::interstitial},
    {"rewarded", 0.008, &StandIns::rewarded},
    {"banner", 0.0002, &StandIns::banner},
};

// The enum's value is the index, so a new AdFormat needs its row at the same position in FORMATS.
const FormatFacts& FactsOf(AdFormat format) { return FORMATS[static_cast<int>(format)]; }

const std::string& OutcomeOf(AdFormat format) { return Config().standIns.*FactsOf(format).outcome; }

}  // namespace

void LocalMediation::Initialize(std::string_view /*sdkKey*/, Action onInitialized) {
  Timer::AfterRealTime(START_TIME).Subscribe(this, std::move(onInitialized));
}

bool LocalMediation::IsTablet() const { return Config().standIns.tablet; }

void LocalMediation::SetLocalExtraParameter(std::string_view adUnitId, std::string_view key,
                                            std::string_view /*value*/) {
  // The key alone decides hasBid, which PayRevenue reads later. The lookup creates a missing unit,
  // so a bid may come before the first Load.
  mUnits[std::string(adUnitId)].hasBid = key == BID_RESPONSE_KEY;
}

void LocalMediation::Load(AdFormat format, std::string_view adUnitId) {
  Unit& unit = mUnits[std::string(adUnitId)];
  // A second Load of a unit that is loading or ready does nothing and raises no callback.
  if (unit.state != Unit::State::Empty) return;
  unit.state = Unit::State::Loading;
  // Holding a reference until the timer fires works because std::map does not move its elements
  // and no unit is erased.
  Timer::AfterRealTime(LOAD_TIME).Subscribe(this, [this, format, &unit] {
    const bool isFilled = OutcomeOf(format) != StandIns::NO_FILL;
    // The state changes before the callback goes out, so a handler may call Show at once, or Load
    // again after a failure.
    unit.state = isFilled ? Unit::State::Ready : Unit::State::Empty;
    (isFilled ? Callbacks(format).loaded : Callbacks(format).loadFailed).Emit();
  });
}

bool LocalMediation::IsReady(AdFormat /*format*/, std::string_view adUnitId) const {
  const auto unit = mUnits.find(adUnitId);
  return unit != mUnits.end() && unit->second.state == Unit::State::Ready;
}

void LocalMediation::Show(AdFormat format, std::string_view adUnitId) {
  // A unit that is not ready is passed over without a callback; displayFailed is kept for Display.
  if (!IsReady(format, adUnitId)) return;
  const std::string id(adUnitId);
  // Emptied before the timer fires, so a second Show in the meantime stops at IsReady and one load
  // gives one display.
  mUnits[id].state = Unit::State::Empty;
  Timer::AfterRealTime(0s).Subscribe(this, [this, format, id] { Display(format, id); });
}

void LocalMediation::Display(AdFormat format, const std::string& adUnitId) {
  const AdCallbacks& callbacks = Callbacks(format);
  // An open card, the consent card included, makes the display fail. The load is used up all the
  // same, as Show has already emptied the unit.
  if (mCard || OutcomeOf(format) == StandIns::DISPLAY_FAILURE) {
    return callbacks.displayFailed.Emit();
  }
  mCard = format == AdFormat::Rewarded ? AddRewardedCard(*mLayer) : AddInterstitialCard(*mLayer);
  mCard->clicked.Subscribe([&callbacks] { callbacks.clicked.Emit(); });
  mCard->rewarded.Subscribe([&callbacks] { callbacks.rewardReceived.Emit(); });
  mCard->closed.Subscribe([&callbacks] {
    // Lifted before hidden goes out, so that its listeners do not run under this card's pause.
    App().SetPaused(PauseReason::Covered, false);
    callbacks.hidden.Emit();
  });
  App().SetPaused(PauseReason::Covered, true);
  callbacks.displayed.Emit();
  PayRevenue(format, adUnitId);
}

void LocalMediation::CreateBanner(std::string_view adUnitId, Color background) {
  const std::string id(adUnitId);
  Timer::AfterRealTime(LOAD_TIME).Subscribe(this, [this, id, background] {
    // Only FILL makes a banner, whereas Load accepts anything but NO_FILL. With no banner made, no
    // callback is raised.
    if (mBanner || OutcomeOf(AdFormat::Banner) != StandIns::FILL) return;
    mBanner = AddBanner(*mLayer, background);
    mUnits[id].state = Unit::State::Ready;
    // Catches up with a SetBannerShown that came while the banner was still loading, which could
    // only set mIsBannerWanted.
    RefreshBanner(id);
  });
}

void LocalMediation::SetBannerShown(std::string_view adUnitId, bool isShown) {
  mIsBannerWanted = isShown;
  RefreshBanner(std::string(adUnitId));
}

// The sample is never replaced, so it makes one impression however often it comes and goes.
void LocalMediation::RefreshBanner(const std::string& adUnitId) {
  if (!mBanner) return;
  mBanner->SetActive(mIsBannerWanted);
  // For a banner, Ready means that its impression is still unpaid. A banner that starts hidden
  // stays Ready and pays when first shown; after show, hide and show again it has paid once.
  if (!mIsBannerWanted || !IsReady(AdFormat::Banner, adUnitId)) return;
  mUnits[adUnitId].state = Unit::State::Empty;
  Timer::AfterRealTime(0s).Subscribe(this,
                                     [this, adUnitId] { PayRevenue(AdFormat::Banner, adUnitId); });
}

void LocalMediation::PayRevenue(AdFormat format, const std::string& adUnitId) {
  // Takes the bid away as it is read, so it counts for one impression and the next goes to "Sample
  // network" unless a new bid is set.
  const bool hasBid = std::exchange(mUnits[adUnitId].hasBid, false);
  Callbacks(format).revenuePaid.Emit({
      .revenue = FactsOf(format).revenue,
      .networkName = hasBid ? "Sample bidder" : "Sample network",
      .adUnitIdentifier = adUnitId,
      .adFormat = std::string(FactsOf(format).name),
  });
}

bool LocalMediation::IsInGdprRegion() const {
  return Config().standIns.consentRegion == StandIns::GDPR;
}

void LocalMediation::ShowConsentFlow() {
  // With any card open the call does nothing, so the consent card is neither stacked on an ad nor
  // queued behind it.
  if (!mCard) mCard = AddConsentCard(*mLayer);
}

void LocalBidding::RequestBid(const BidRequest& /*request*/,
                              std::function<void(const BidOutcome&)> onAnswer) {
  Timer::AfterRealTime(BID_TIME).Subscribe(this, [onAnswer] {
    onAnswer(Config().standIns.bids ? BidOutcome{"sample-bid", {}}
                                    : BidOutcome{"no-bid", "nobody has made an offer"});
  });
}

}  // namespace kelvadra
