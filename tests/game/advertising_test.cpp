#include "engine/input/input.h"
#include "game/services_fixture.h"
#include "puzzle/game_manager.h"
#include "services/ads/ads_manager.h"
#include "services/ads/game_ads_manager.h"
#include "services/ads/interstitial.h"
#include "standins/local_mediation.h"
#include "ui/window_names.h"

namespace kelvadra {
namespace {

GameAdsManager& Rules() { return GameAdsManager::Instance(); }

bool IsOverlayOpen() { return UIManager::Instance()->GetUI(WindowName::AD_LOADING_VIEW); }

class Interstitial : public testing::Test {
 protected:
  // The game member is built before this body runs, so there is already a user to change. Without
  // the permission an offer continues at once and shows nothing.
  Interstitial() { User().SetCanAdsShow(true); }

  void Offer() {
    OfferInterstitial(Placement::NORMAL_FAIL_GAME, [this] { ++continued; });
  }
  // The overlay comes first and the card between 0.4s and 0.7s after the offer, so this returns
  // with the card up.
  void OfferAndWait() {
    Offer();
    game.Advance(0.7s);
  }
  void CloseCard() {
    game.TapNode("adClose");
    game.Advance(0.2s);
  }

  ServicesGame game;
  int continued = 0;
};

TEST_F(Interstitial, ACardStopsTheGameAndItsCloseContinuesTheCaller) {
  Offer();
  game.Advance(0.4s);
  EXPECT_TRUE(IsOverlayOpen());
  EXPECT_FALSE(IsShown("SampleInterstitial"));
  game.Advance(0.3s);
  EXPECT_TRUE(IsShown("SampleInterstitial"));
  EXPECT_TRUE(AdsManager::Instance().IsPlayingAd());

  const Seconds stoppedAt = App().GameTime();
  // The game's own touch lock must not reach the card: it still takes the click and, later, the
  // tap that closes it.
  UIManager::Instance()->LockTouch();
  game.Rest(40s);
  game.TapNode("adPicture");
  // Game time stands still under the card, although forty seconds have gone by on the clock.
  EXPECT_EQ(App().GameTime(), stoppedAt);
  EXPECT_EQ(continued, 0);

  CloseCard();
  EXPECT_FALSE(App().IsPaused() || IsOverlayOpen() || AdsManager::Instance().IsPlayingAd());
  // Time for a second continuation to show itself, if the overlay's end were to call it again
  // after the close.
  game.Advance(3s);
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(User().InterAdWatched(), 1);
  EXPECT_THAT(LoggedValues("AdShow_Inter", "pos"), ElementsAre("normal_fail_game"));
  EXPECT_THAT(LoggedValues("AdClick_Inter", "pos"), ElementsAre("noUse"));
  EXPECT_THAT(OutboxNames("NoAdsLoad"), IsEmpty());
}

TEST_F(Interstitial, NoneIsOfferedUntilThePlayerIsAllowedThem) {
  User().SetCanAdsShow(false);
  Offer();
  EXPECT_EQ(continued, 1);
  EXPECT_FALSE(IsOverlayOpen());
  EXPECT_THAT(OutboxNames("NoAdsLoad"), IsEmpty());
}

TEST_F(Interstitial, TheGapCountsFromTheCloseAndHalvesAfterTheFirstWeek) {
  // The seventh day's last moment still counts as the first week: the gap is 30s there and 15s one
  // second later.
  const WallTime weekEnd(std::chrono::seconds(User().RegTimeStamp()) + std::chrono::days(7));
  game.host.AdvanceClockTo(weekEnd);
  EXPECT_EQ(Rules().GetAdGapTime(), 30);
  game.host.AdvanceClockTo(weekEnd + 1s);
  EXPECT_EQ(Rules().GetAdGapTime(), 15);

  WallTime closedAt;
  AdsManager::Instance().OnInterstitialAdClosed.Subscribe([&] { closedAt = App().WallClock(); });
  OfferAndWait();
  // Keeps the card open for ten seconds. Counted from the showing, the gap would be over at the
  // 14.9s check below; counted from the close, it is not.
  game.Rest(10s);
  CloseCard();
  game.Advance(1s);
  game.host.SetWallClock(closedAt + 14900ms);
  EXPECT_FALSE(Rules().CanPlayInterstial(Placement::EVENT_COMPLETE));
  game.host.SetWallClock(closedAt + 15s);
  EXPECT_TRUE(Rules().CanPlayInterstial(Placement::EVENT_COMPLETE));
  EXPECT_THAT(OutboxNames("NoAdsLoad"), IsEmpty());
}

TEST_F(Interstitial, ADisplayFailureLetsTheOverlayRunOutAndOnlyTheNextResumeAsksForNone) {
  SetStandIn("interstitial", "displayFailure");
  OfferAndWait();
  EXPECT_FALSE(App().IsPaused() || AdsManager::Instance().IsPlayingAd());
  EXPECT_TRUE(AdsManager::Instance().IsShowAdPausedGame());
  // Nothing closes a card that never appeared, so the caller is continued only when the overlay's
  // own time is up.
  game.Advance(1.4s);
  EXPECT_EQ(continued, 1);
  EXPECT_TRUE(AdsManager::Instance().IsInterstitialAdReady());
  EXPECT_THAT(OutboxNames("ad_impression"), IsEmpty());

  // The first resume finds the mark that the failed display left, clears it and shows nothing. The
  // second finds it clear and asks, so "resume" is logged once. The rests exceed the gap, so the
  // gap cannot be what held the first one back.
  for (int resume = 0; resume < 2; ++resume) {
    game.Rest(40s);
    game.Pause();
    game.Resume();
    game.Advance(0.2s);
    EXPECT_FALSE(AdsManager::Instance().IsShowAdPausedGame());
  }
  EXPECT_THAT(LoggedValues("AdShow_Inter", "pos"), ElementsAre("normal_fail_game", "resume"));
}

TEST_F(Interstitial, AResumeShowsOneWhoseOwnPauseAsksForNoOther) {
  game.Pause();
  game.Resume();
  game.Advance(0.2s);
  EXPECT_TRUE(IsShown("SampleInterstitial"));
  // Longer than the 30s gap, so closing this card, which resumes the game again, could bring up
  // another if only the time since its showing were looked at.
  game.Rest(40s);
  CloseCard();
  EXPECT_FALSE(App().IsPaused() || IsOverlayOpen());
  EXPECT_THAT(LoggedValues("AdShow_Inter", "pos"), ElementsAre("resume"));
  EXPECT_THAT(OutboxNames("NoAdsLoad"), IsEmpty());
}

TEST_F(Interstitial, AResumeLeavesAnOpenOverlayItsContinuation) {
  Offer();
  // This resume comes while the overlay waits. If it made an offer of its own, the first caller's
  // continuation would be lost.
  game.Pause();
  game.Resume();
  game.Advance(0.7s);
  CloseCard();
  EXPECT_EQ(continued, 1);
  EXPECT_THAT(LoggedValues("AdShow_Inter", "pos"), ElementsAre("normal_fail_game"));
}

TEST_F(Interstitial, EachImpressionIsReportedOnceAndOnlyTheFirstLoadCarriesABid) {
  for (int shown = 0; shown < 3; ++shown) {
    // Checked at the start of each round, so it covers the sums after one and after two cards.
    // Only the third brings the total to 0.012, which is sent and leaves the stored sum at 0.
    EXPECT_THAT(OutboxNames("Total_Ads"), IsEmpty());
    OfferAndWait();
    CloseCard();
    // As long as the first week's gap, so the next offer is not refused.
    game.Rest(30s);
  }
  const OutboxLine first{{"ad_platform", "Sample mediation"},
                         {"ad_source", "Sample bidder"},
                         {"ad_unit_name", Config().mediation.interstitialAdUnitId},
                         {"ad_format", "interstitial"},
                         {"value", 0.004},
                         {"currency", "USD"}};
  EXPECT_EQ(OutboxLines("ad_impression").at(0)["parameters"], first);
  EXPECT_EQ(OutboxLines("Ad_Impression_Revenue").at(0)["parameters"], first);
  EXPECT_THAT(LoggedValues("ad_impression", "ad_source"),
              ElementsAre("Sample bidder", "Sample network", "Sample network"));
  EXPECT_THAT(OutboxLines<LocalAttribution>("adRevenue"), SizeIs(3));
  EXPECT_THAT(LoggedValues<double>("Total_Ads_Revenue_001", "value"),
              ElementsAre(testing::DoubleNear(0.012, 1e-6)));
  EXPECT_EQ(User().TaichiAdsRevenue(), 0);
}

TEST(AdLoading, WithoutFillTheCallerGoesOnAndThePlayerIsToldOfAMissingVideo) {
  const StandInConfig config({{"interstitial", "noFill"}, {"rewarded", "noFill"}});
  ServicesGame game({}, config.Settings());
  User().SetCanAdsShow(true);
  bool hasContinued = false;
  OfferInterstitial(Placement::PAUSE_BACK_TO_HOME, [&] { hasContinued = true; });
  // Already true when the offer returns: without an ad there is no overlay to wait for.
  EXPECT_TRUE(hasContinued);
  EXPECT_THAT(LoggedValues("NoAdsLoad_Inter", "pos"), ElementsAre("pause_back_to_home"));
  EXPECT_EQ(OutboxLines<LocalAttribution>("event").back()["token"], "");

  const WallTime start = App().WallClock();
  // Missing videos are logged at most once a minute, and the minute has to be exceeded: exactly
  // 60,000 ms later is still silent.
  for (const auto& [time, logged] : {std::pair{0ms, 1}, {60'000ms, 1}, {60'001ms, 2}}) {
    game.host.SetWallClock(start + time);
    EXPECT_FALSE(Rules().ShowRvAds(Placement::GAME_REVIVE));
    EXPECT_THAT(OutboxLines("NoAdsLoad_Rv"), SizeIs(logged));
  }
  const auto labels = UIManager::Instance()->uiRootNode->GetAllInChildren<Label>();
  EXPECT_TRUE(std::ranges::any_of(
      labels, [](const Label* label) { return label->Text() == I18N::T("UI_COMMON_ADFAIL"); }));
}

TEST(AdLoading, FailuresBackOffUpToALimitAndASuccessStartsAfresh) {
  const StandInConfig config({{"interstitial", "noFill"}, {"bids", false}});
  ServicesGame game({}, config.Settings());
  const AdCallbacks& callbacks = MediationService::Current().Callbacks(AdFormat::Interstitial);
  int failures = 0;
  callbacks.loadFailed.Subscribe([&] { ++failures; });
  // Measures the wait before a retry in steps of 0.1s. A failure arrives only after the load
  // itself has taken its time, so that is subtracted before rounding. The search gives up after
  // 70s, just beyond the longest wait of 64s.
  const auto secondsToNextFailure = [&] {
    const Seconds start = App().GameTime();
    for (const int before = failures; failures == before && App().GameTime() < start + 70s;) {
      game.Rest(0.1s);
    }
    return std::lround((App().GameTime() - start - LocalMediation::LOAD_TIME).count());
  };
  for (const int wait : {2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(secondsToNextFailure(), wait);

  SetStandIn("interstitial", "fill");
  // Asking is what starts this load, as the next retry is still 64s away. The ad is there half a
  // second later.
  EXPECT_FALSE(AdsManager::Instance().IsInterstitialAdReady());
  game.Advance(0.5s);
  // Set before the ad is shown, so the load that follows its close fails. That is the eighth
  // failure, and the wait after it is 2s again because of the success in between.
  SetStandIn("interstitial", "noFill");
  AdsManager::Instance().ShowInterstitialAd();
  game.Frames();
  game.Back();
  secondsToNextFailure();
  EXPECT_EQ(failures, 8);
  EXPECT_EQ(secondsToNextFailure(), 2);
}

TEST(AdLoading, AskingAgainAndAgainLeavesOneRetryWaiting) {
  const StandInConfig config({{"interstitial", "noFill"}, {"bids", false}});
  ServicesGame game({}, config.Settings());
  for (int asked = 0; asked < 10; ++asked) {
    EXPECT_FALSE(AdsManager::Instance().IsInterstitialAdReady());
    game.Rest(1s);
  }
  int failures = 0;
  const AdCallbacks& callbacks = MediationService::Current().Callbacks(AdFormat::Interstitial);
  callbacks.loadFailed.Subscribe([&] { ++failures; });
  // After so many failures the wait has reached 64s, so a single retry fails once within these
  // 100s and its successor falls outside. A retry left over from each question would add to the
  // count.
  for (int second = 0; second < 100; ++second) game.Rest(1s);
  EXPECT_EQ(failures, 1);
}

class ReviveVideo : public testing::Test {
 protected:
  ReviveVideo() {
    User().SetCanAdsShow(true);
    for (const auto name : {NotiName::GAME_REVIVE, NotiName::CONTINUE_TIMER}) {
      // The name is captured by value because the loop variable is gone when the notification
      // arrives.
      Listen(name, [this, name](const Notification&) { heard.push_back(name); });
    }
  }

  // Nothing may be heard before the video has had its time. A failed assertion here leaves only
  // this method, not the test that called it.
  void Watch(Seconds time) {
    ASSERT_TRUE(Rules().ShowRvAds(Placement::GAME_REVIVE));
    EXPECT_THAT(heard, IsEmpty());
    game.Advance(time);
  }
  void Leave() {
    game.Back();
    game.Advance(0.2s);
  }

  ServicesGame game;
  std::vector<std::string_view> heard;
};

TEST_F(ReviveVideo, WatchedToItsEndItRevivesOnceAndIsNotFollowedByAnInterstitial) {
  // New units must not double the callbacks.
  Rules().UpdateAutoAdUnitIds();
  game.Advance(1s);
  // Makes this video the tenth, the one that is reported as a milestone to both services.
  User().SetRvAdWatched(9);
  Watch(5.2s);
  Leave();
  // One notification in all: no second revival, and no countdown going on beside it.
  EXPECT_THAT(heard, ElementsAre(NotiName::GAME_REVIVE));
  EXPECT_EQ(GameManager::Instance().GetSingleUseData().reviveTimes, 1);
  EXPECT_EQ(User().RvAdWatched(), 10);
  EXPECT_FALSE(App().IsPaused() || IsOverlayOpen() || Rules().IsRvPlayed());
  EXPECT_THAT(LoggedValues("AdShow_Rv", "pos"), ElementsAre("game_revive"));
  EXPECT_THAT(OutboxNames("Rv_Watch"), ElementsAre("Rv_Watch10"));
  EXPECT_THAT(OutboxNames<LocalSocial>("Rv_Watch"), ElementsAre("Rv_Watch10"));
}

TEST_F(ReviveVideo, ClosedAMomentEarlyItPaysNothingAndTheCountdownGoesOn) {
  Watch(4.9s);
  Leave();
  // A late reward would be heard in this second. The reward falls between 4.9s, which pays
  // nothing, and 5.2s, which does.
  game.Advance(1s);
  EXPECT_THAT(heard, ElementsAre(NotiName::CONTINUE_TIMER));
  EXPECT_EQ(User().RvAdWatched(), 0);
}

TEST_F(ReviveVideo, ADisplayFailureCountsAsAnEarlyClose) {
  SetStandIn("rewarded", "displayFailure");
  Watch(0.1s);
  EXPECT_THAT(heard, ElementsAre(NotiName::CONTINUE_TIMER));
  EXPECT_FALSE(App().IsPaused());
  // As with an interstitial, the mark stays set although no ad was seen.
  EXPECT_TRUE(AdsManager::Instance().IsShowAdPausedGame());
}

struct BannerCase {
  int screenHeight;
  bool isTablet, isTutorialOver, isShown;
};

class Banner : public testing::TestWithParam<BannerCase> {};

TEST_P(Banner, NeedsTheTutorialToBeOverAndRoomOnTheScreen) {
  const StandInConfig config(nlohmann::json{{"tablet", GetParam().isTablet}});
  ServicesGame game({.screenSize = {1080, GetParam().screenHeight}}, config.Settings());
  User().SetBannerShow(GetParam().isTutorialOver);
  // The second round brings the same banner back, so it is shown twice but counts as one
  // impression.
  for (int round = 0; round < 2; ++round) {
    Rules().ShowBanner();
    game.Frames();
    EXPECT_EQ(IsShown("SampleBanner"), GetParam().isShown);
    Rules().HideBanner();
    EXPECT_FALSE(IsShown("SampleBanner"));
  }
  EXPECT_THAT(OutboxLines("ad_impression"), SizeIs(GetParam().isShown ? 1 : 0));
}

// The width is 1080 throughout. A phone has room at 1920 (16:9) but not at 1728 (16:10), while a
// tablet has it even at 1440 (4:3).
INSTANTIATE_TEST_SUITE_P(Screens, Banner,
                         testing::Values(BannerCase{1920, false, true, true},
                                         BannerCase{1920, false, false, false},
                                         BannerCase{1728, false, true, false},
                                         BannerCase{1440, true, true, true}));

TEST(ConsentFlow, TheBackKeyClosesItAndNothingBeneathIt) {
  ServicesGame game;
  EXPECT_TRUE(AdsManager::Instance().IsGDPRRegionUser());
  AdsManager::Instance().LoadAndShowCmpFlow();
  game.Advance(0.2s);
  EXPECT_TRUE(IsShown("SampleConsent"));
  game.Back();
  // The consent form uses up the key, so the game below must not see it released and act on it
  // too.
  EXPECT_FALSE(Input::Current().WasReleased(Key::Back));
  game.Advance(0.2s);
  EXPECT_FALSE(IsShown("SampleConsent"));
}

}  // namespace
}  // namespace kelvadra
