/*
 * Feeds ad outcomes and revenue reports to the ad managers and checks the bid level changes, the
 * levels logged and the revenue saved. Outcomes first add up to a requested change kept in the
 * user data, and UpdateAutoAdUnitIds then turns that change into a level. Each test builds its own
 * ServicesGame, so counts start afresh.
 */
#include "engine/storage/save_store.h"
#include "game/services_fixture.h"
#include "services/ads/ads_manager.h"
#include "services/ads/game_ads_manager.h"
#include "support/stored_json.h"

namespace kelvadra {
namespace {

struct BidCase {
  bool isFirstChange;
  std::string_view outcomes;  // "s" is a success and "f" a failure.
  int interChange, rvChange;
};

class BidLevel : public testing::TestWithParam<BidCase> {};

TEST_P(BidLevel, RunsOfOutcomesAskForAChange) {
  ServicesGame game;
  User().SetIsFirstChangeBidLevel(GetParam().isFirstChange);
  GameAdsManager& rules = GameAdsManager::Instance();
  // Every outcome goes to both kinds of ad, so one run checks two sets of rules. Six failures with
  // the first-change flag set ask for -3 on interstitials but -1 on rewarded ads; without the flag
  // both ask for -1.
  for (const char outcome : GetParam().outcomes) {
    outcome == 's' ? rules.ShowInterAdsSucceed() : rules.ShowInterAdsFailed();
    outcome == 's' ? rules.ShowRvAdsSucceed() : rules.ShowRvAdsFailed();
  }
  EXPECT_EQ(User().InterBidLevelChange(), GetParam().interChange);
  EXPECT_EQ(User().RvBidLevelChange(), GetParam().rvChange);
}

constexpr BidCase BID_CASES[] = {
    {true, "ssfss", 0, 0},           {true, "ssssfssss", 0, 1}, {true, "ssssssssssf", 2, 1},
    {true, "sssssssssssssss", 3, 1}, {true, "ffsssss", -1, -1}, {true, "fsfsfsfsfsfsf", -2, -1},
    {true, "ffffff", -3, -1},        {false, "ffffff", -1, -1}, {false, "ssssssssss", 1, 1},
};

INSTANTIATE_TEST_SUITE_P(Runs, BidLevel, testing::ValuesIn(BID_CASES));

TEST(BidLevelUpdate, AFallMustBeMadeUpBeforeTheLevelRisesAgain) {
  auto config = nlohmann::json::parse(ReadFile(KELVADRA_ASSETS "/config.json").value());
  // Five ids leave room for the level to climb to 4. The file must be written before the game is
  // built from it.
  config["mediation"]["autoInterstitialAdUnitIds"] = {"a", "b", "c", "d", "e"};
  TempFolder folder;
  ServicesGame game({}, {.configFile = folder.Write("levels.json", config.dump())});

  // The fall of -1 logs level 2. The first rise of 2 makes up for it and stays at 2, the next
  // reaches 3, and the change of 3 also moves up by one, to 4.
  for (const int change : {-1, 2, 2, 3}) {
    User().SetInterBidLevelChange(change);
    GameAdsManager::Instance().UpdateAutoAdUnitIds();
  }
  EXPECT_THAT(LoggedValues<int>("CurAdLevelData", "inter_level"), ElementsAre(2, 2, 3, 4));
  EXPECT_EQ(User().InterBidLevelChange(), 0);
  EXPECT_FALSE(User().IsFirstChangeBidLevel());
}

TEST(AdRevenue, SmallAmountsAreSavedWithEveryTwentiethReport) {
  ServicesGame game;
  const auto report = [](int times) {
    while (times-- > 0) AdsManager::Instance().OnAllAdRevenuePaidCallback.Emit(0.0001);
    Saves().Flush();
    return StoredJson("GoogleAdsTaichiData");
  };
  // Nothing is stored after 19 reports, even with a flush. Two more make 21: the twentieth saves
  // 20 * 0.0001 = 0.002, and the last one waits for the next save.
  EXPECT_TRUE(report(19).is_null());
  const auto record = report(2)["googleads.taichi.data.save.key"];
  EXPECT_NEAR(record.at("taichiAdsRevenue").get<double>(), 0.002, 1e-6);
}

}  // namespace
}  // namespace kelvadra
