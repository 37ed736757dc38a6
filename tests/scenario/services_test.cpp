/*
 * Plays whole games through a scripted Player and compares what reached the analytics outbox with
 * what the play should have caused. Diary() turns each event into one line of text, while
 * Placements() keeps just the positions of advertisements that were shown or missed. The
 * FailingServices tests give the Device outcomes such as noFill and play on regardless. Events are
 * read back in the order of writing, so the expected lists fix the order as well as the contents.
 */
#include <fmt/format.h>

#include "scenario/classic_aids.h"

namespace kelvadra {
namespace {

using namespace WindowName;

void AllowedAdvertisements() {
  Given::BestScore(900);
  User().SetCanAdsShow(true);
}

// The event needs its full name here, because LoggedValues() compares whole names; OutboxNames()
// takes a prefix instead.
std::vector<std::string> Placements(std::string_view event = "AdShow_Inter") {
  return LoggedValues(event, "pos");
}

// The game's own events, each as its name and its own parameters; the common ones must follow.
std::vector<std::string> Diary() {
  // Begins with a space, so that cutting it off an entry leaves no blank at the end.
  const std::string common = fmt::format(R"( userID="{}" registerTime={} version="1.6.0")",
                                         User().UserId(), User().RegTimeStamp());
  std::vector<std::string> diary;
  for (const OutboxLine& line : OutboxLines()) {
    // Events with a currency are left out, so a list compared with the diary says nothing about
    // them.
    if (line["parameters"].contains("currency")) continue;
    std::string entry = line["name"];
    for (const auto& [key, value] : line["parameters"].items()) {
      // The value of spend_time is dropped here and compared on its own by the test. dump() leaves
      // numbers bare and quotes strings, hence mode=0 but pos="resume".
      entry += key == "spend_time" ? " " + key : fmt::format(" {}={}", key, value.dump());
    }
    EXPECT_THAT(entry, testing::EndsWith(common));
    diary.push_back(entry.substr(0, entry.size() - common.size()));
  }
  return diary;
}

// Plays the game out, and returns the event that must report it.
std::string LoseGame(Player& player, int number) {
  player.PlayToLose();
  player.WaitUntil([&] { return player.Sees("continueBtn"); }, "a result");
  std::vector<int> left;
  // With std::identity as the condition the zeros drop out: a tray of 12, 0 and 7 is reported as
  // "12,7", and one of zeros as an empty string.
  std::ranges::copy_if(player.Tray(), std::back_inserter(left), std::identity());
  return fmt::format(R"(WinGame levelID={} mode=0 spend_time score={} step=0 endblock="{}" {})",
                     number, player.Score(), fmt::join(left, ","), "revive_times=0");
}

TEST(FirstGames, AreReportedInOrderAndOnlyTheThirdBringsAnAdvertisement) {
  Player player;
  player.FinishTutorial();
  std::vector<std::string> results;
  for (int game = 1; game <= 3; ++game) {
    results.push_back(LoseGame(player, game));
    EXPECT_TRUE(player.Sees("SampleBanner"));
    if (game == 2) player.Tap("closeBtn");
    player.Tap("continueBtn");
    player.WaitForTurn();
  }

  const std::string switches = "isSoundOn=1 isMusicOn=0 isPushOpen=1";
  const auto start = [&](int game) {
    return fmt::format("StartNewGame levelID={} mode=0 {}", game, switches);
  };
  // The list must match entirely, so one extra event, such as an advertisement after the first or
  // second game, fails the test.
  EXPECT_THAT(Diary(), testing::ElementsAreArray<std::string>({
                           "NewRegister mode=0",
                           "Guide01_Step1 mode=0",
                           "GameLaunch " + switches + " mode=0",
                           "Guide02_Step2 mode=0",
                           "Guide03_Step3 mode=0",
                           results[0],
                           "ShowWinGameLevel1",
                           start(2),
                           results[1],
                           "ShowRate",
                           start(3),
                           R"(UIPopup popup_des="PushPopup")",
                           R"(UIButtonClick popup_des="PushPopup" button_des="YES")",
                           results[2],
                           "ShowWinGameLevel3",
                           R"(AdShow_Inter pos="normal_game_start")",
                           start(4),
                       }));
  const auto times = LoggedValues<double>("WinGame", "spend_time");
  EXPECT_TRUE(0 < times[0] && times[0] < times[1] && times[1] < times[2]);
}

TEST(Interstitials, EachPlacementHasItsTurnOnceTheGapHasPassed) {
  Player player(AllowedAdvertisements);
  player.Wait(1s);
  player.StartClassic();
  player.Wait(25s);
  LeaveForHome(player);
  player.StartClassic();
  EXPECT_THAT(Placements(), ElementsAre("normal_game_start"));

  LeaveForHome(player);
  // Two absences, of 29 and 2 seconds, bring a single "resume" in the list below.
  player.StayAway(29s);
  player.StayAway(2s);
  player.Wait(1s);
  player.StartClassic();

  // After the first week, half the gap is enough.
  player.LetTimePass(std::chrono::days(7));
  LoseWith(player, 100);
  player.WaitFor(GAME_OVER_VIEW);
  player.Tap("continueBtn");
  player.WaitForTurn();
  player.Wait(4s);
  // A loss at 500 opens the revive view. Nobody taps it here, so the wait lasts until it gives way
  // to the game over view, and the placement differs from that of the loss at 100.
  LoseWith(player, 500);
  player.WaitFor(GAME_OVER_VIEW);
  EXPECT_THAT(Placements(), ElementsAre("normal_game_start", "pause_back_to_home", "resume",
                                        "normal_fail_game", "normal_revive_time_up_game"));
  // The prefix covers both NoAdsLoad_Inter and NoAdsLoad_Rv.
  EXPECT_THAT(OutboxNames("NoAdsLoad"), IsEmpty());
}

TEST(Interstitials, NoneIsAskedForByAResumeWhileTheGameIsStillLoading) {
  // Stops once the user data is there, because AllowedAdvertisements() changes it, and before the
  // main scene, because the resume has to come during loading.
  TestGame game(TestGame::Until::UserDataLoaded);
  AllowedAdvertisements();
  for (const bool isPaused : {true, false}) App().SetPaused(PauseReason::Minimised, isPaused);
  // Had the main scene been loaded already, the rest would prove nothing, so the test stops here.
  ASSERT_FALSE(GameEntry::IsMainSceneLoaded());
  game.RunUntil(TestGame::Until::MainScene);
  game.Advance(3s);
  EXPECT_THAT(OutboxNames(), ElementsAre("NewRegister", "GameLaunch"));
}

// Through every placement of a classic game, with a tap on the revive button.
void PlayThroughEveryPlacement(Player& player) {
  player.closesCards = false;
  player.Wait(1s);
  player.StartClassic();
  player.PlayMoves(1);
  player.StayAway(40s);
  player.Wait(40s);
  LeaveForHome(player);
  player.StartClassic();
  player.Wait(40s);
  LoseWith(player, 500);
  player.WaitFor(GAME_FAILED_REVIVE_VIEW);
  // Neither outcome used by the callers yields a finished video, so the tap must lead on to the
  // game over view instead of back into the lost game.
  player.Tap("rvRevive");
  player.WaitFor(GAME_OVER_VIEW);
  player.Tap("continueBtn");
  player.PlayMoves(3);
  EXPECT_THAT(player.OpenWindows(), ElementsAre(CORE_GAME_VIEW));
  EXPECT_FALSE(player.Sees("SampleBanner"));
}

Device DeviceWhereEveryFormatHas(std::string_view outcome) {
  return Device(AllowedAdvertisements,
                {{"interstitial", outcome}, {"rewarded", outcome}, {"banner", outcome}});
}

TEST(FailingServices, WithoutFillEveryPlacementIsReportedAndPassedOver) {
  DeviceWhereEveryFormatHas("noFill").Run([](Player& player) {
    PlayThroughEveryPlacement(player);
    EXPECT_THAT(OutboxNames("AdShow"), IsEmpty());
    EXPECT_THAT(Placements("NoAdsLoad_Rv"), ElementsAre("game_revive"));
    // Three starts, a resume, a trip home and a loss ask in turn. That makes six requests, against
    // three interstitials in the display failure test below.
    EXPECT_THAT(
        Placements("NoAdsLoad_Inter"),
        ElementsAre("normal_game_start", "resume", "pause_back_to_home", "normal_game_start",
                    "normal_revive_time_up_game", "normal_game_start"));
  });
}

TEST(FailingServices, AdvertisementsThatCannotBeDisplayedHoldNothingUp) {
  DeviceWhereEveryFormatHas("displayFailure").Run([](Player& player) {
    PlayThroughEveryPlacement(player);
    // The event is logged although the display fails.
    EXPECT_THAT(Placements("AdShow_Rv"), ElementsAre("game_revive"));
    // The first resume takes the display that failed for the pause it meant to cause.
    EXPECT_THAT(Placements(), ElementsAre("normal_game_start", "pause_back_to_home",
                                          "normal_revive_time_up_game"));
  });
}

TEST(FailingServices, TheGameIsPlayedAsUsualWhenTheAnalyticsNeverGetReady) {
  Device({}, {{"analyticsAvailable", false}}).Run([](Player& player) {
    player.FinishTutorial();
    // The returned event text is ignored, since no WinGame is expected; what counts is that the
    // next game accepts a move.
    LoseGame(player, 1);
    player.Tap("continueBtn");
    player.PlayMoves(1);
    EXPECT_THAT(OutboxNames("WinGame"), IsEmpty());
  });
}

}  // namespace
}  // namespace kelvadra
