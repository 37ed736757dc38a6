#include "game/services_fixture.h"
#include "puzzle/game_manager.h"
#include "services/analytics/facebook_manager.h"
#include "services/analytics/game_log_manager.h"

namespace kelvadra {
namespace {

const GameLogManager& Logs() { return GameLogManager::Instance(); }

// Takes the event's own fields by value and adds those that come with each event, read from the
// user at the time of the call.
OutboxLine WithCommon(OutboxLine own) {
  own["userID"] = User().UserId();
  own["registerTime"] = User().RegTimeStamp();
  own["version"] = "1.6.0";
  return own;
}

// Gives an empty object when nothing of that name was sent, so the comparison fails instead of
// reading from an empty list.
OutboxLine LastParameters(std::string_view name) {
  const auto lines = OutboxLines(name);
  return lines.empty() ? OutboxLine() : lines.back()["parameters"];
}

// Returns a copy, as the list it comes from lasts only for this statement. Something must have
// been tracked before.
OutboxLine LastTracked() { return OutboxLines<LocalAttribution>().back(); }

const std::string& TokenOf(const std::string& event) {
  return Config().attribution.eventTokens.at(event);
}

TEST(Analytics, ALaunchRegistersOnceAndSaysWhetherAReminderCausedIt) {
  ServicesGame game({}, {.fromReminder = true});
  // The launch has already registered the player, so this second request must leave no line.
  Logs().SendGuideLog(LogEvent::NEW_REGISTER);
  EXPECT_THAT(OutboxNames(), ElementsAre("NewRegister", "GameLaunch"));
  EXPECT_THAT(OutboxNames<LocalSocial>(), ElementsAre("ActivateApp", "CompletedRegistration"));
  EXPECT_THAT(OutboxNames<LocalAttribution>(), ElementsAre("start"));
  EXPECT_EQ(LastParameters("GameLaunch"),
            WithCommon({{"isSoundOn", 1}, {"isMusicOn", 0}, {"isPushOpen", 1}, {"mode", 1}}));
}

TEST(Analytics, AGameIsDescribedInOrderAndItsTimeFollowsTheDeviceExceptOnARetry) {
  // German writes a decimal comma, which separates numbers formatted for the device from those
  // that are not.
  ServicesGame game({.language = "de"});
  GameManager& manager = GameManager::Instance();
  manager.SetGameType(GameType::Adventure);
  manager.SetScore(740);
  manager.SetGameTime(12.5f);
  manager.GetSingleUseData() = {.reviveTimes = 1, .genShapeCount = 9};
  User().SetCurEventId(2);
  // The level is reported without its event: 17, not 2017.
  User().SetCurEventLevel(17);

  Logs().SendWinGameLog();
  EXPECT_EQ(LastParameters("WinGame"), WithCommon({{"levelID", 17},
                                                   {"mode", 2},
                                                   {"spend_time", 12.5},
                                                   {"score", 740},
                                                   {"step", 9},
                                                   {"endblock", ""},
                                                   {"revive_times", 1}}));
  EXPECT_EQ(LastTracked()["token"], TokenOf("WinGame"));
  // Attribution gets a flat list in which each key is followed by its value, all as text. The time
  // reads "12,5000" here, while analytics above keeps the number 12.5.
  EXPECT_THAT(
      LastTracked()["callbackList"].get<std::vector<std::string>>(),
      ElementsAre("userID", User().UserId(), "registerTime", std::to_string(User().RegTimeStamp()),
                  "version", "1.6.0", "levelID", "17", "mode", "2", "spend_time", "12,5000",
                  "score", "740", "step", "9", "endblock", "", "revive_times", "1"));
  Logs().SendRetryGameLog();
  // Entry 11 is the value after "spend_time", the sixth pair. A retry writes it with a point
  // whatever the language.
  EXPECT_EQ(LastTracked()["callbackList"][11], "12.5");

  manager.SetGameType(GameType::Normal);
  User().SetGameCount(4);
  // The setter itself reports the click, and the event sent next already carries the new state.
  User().SetSoundOpened(false);
  Logs().SendStartNewGame();
  EXPECT_EQ(
      LastParameters("StartNewGame"),
      WithCommon(
          {{"levelID", 4}, {"mode", 0}, {"isSoundOn", 0}, {"isMusicOn", 0}, {"isPushOpen", 1}}));
  EXPECT_THAT(OutboxNames("Click_"), ElementsAre("Click_Sound_Off"));
}

TEST(Analytics, OnlyMilestoneGamesAndNewTutorialStepsAreReported) {
  ServicesGame game;
  for (const int count : {2, 3, 4, 55, 60}) {
    User().SetGameCount(count);
    // Kept ten ahead of the game count, so the 3 and 60 in the names can only come from the
    // latter.
    User().SetGameOverCount(10 + count);
  }
  EXPECT_THAT(OutboxNames("ShowWin"), ElementsAre("ShowWinGameLevel3", "ShowWinGameLevel60"));
  EXPECT_EQ(LastTracked()["token"], TokenOf("ShowWinGameLevel60"));

  Logs().SendGuideLog(LogEvent::GUIDE_STEP_2);
  Logs().SendGuideLog(LogEvent::GUIDE_STEP_2);
  EXPECT_THAT(LoggedValues<int>("Guide02_Step2", "mode"), ElementsAre(0));
  EXPECT_EQ(LastTracked()["token"], TokenOf("Guide02_Step2"));
}

TEST(Analytics, StartCountsAreReportedOnceEachAndOnlyInTheFirstWeek) {
  ServicesGame game;
  const WallTime weekEnd(std::chrono::seconds(User().RegTimeStamp()) + std::chrono::days(7));
  User().SetAdventureGameStartTimes(7);
  User().SetNormalGameStartTimes(20);
  User().SetAdventureGameStartTimes(10);  // The first row still matches, and hides the second.
  EXPECT_THAT(OutboxNames("CPE"), SizeIs(1));

  // One count changes at exactly seven days and another a second later, yet only one more event is
  // sent.
  game.host.AdvanceClockTo(weekEnd);
  User().SetNormalGameStartTimes(21);
  game.host.AdvanceClockTo(weekEnd + 1s);
  User().SetAdventureGameStartTimes(15);
  EXPECT_THAT(OutboxNames("CPE"),
              ElementsAre("CPE_7d_StartTimes_20_7_20p", "CPE_7d_StartTimes_25_10_17p"));
  EXPECT_EQ(LastTracked()["token"], TokenOf("CPE_7d_StartTimes_25_10_17p"));
}

TEST(Analytics, AFailedReadinessCheckSilencesOnlyThatService) {
  const StandInConfig config(nlohmann::json{{"analyticsAvailable", false}});
  ServicesGame game({}, config.Settings());
  Logs().SendStartNewGame();
  EXPECT_THAT(OutboxNames(), IsEmpty());
  // The same call still reaches attribution, so each service is checked for itself.
  EXPECT_EQ(LastTracked()["token"], TokenOf("StartNewGame"));
}

TEST(Analytics, SocialEventsWaitForTheServiceWhichEveryResumeActivates) {
  ReturningPlayerGame game;
  FacebookManager::Instance()->FBLogEvent("");
  // Asked for before the service is ready, so it is kept and sent after the two events of the
  // activation. The resume then adds an activation but no second registration.
  FacebookManager::Instance()->FBLogEvent("Early", 2);
  EXPECT_THAT(OutboxNames<LocalSocial>(), IsEmpty());
  game.Advance(1s);
  game.Pause();
  game.Resume();
  EXPECT_THAT(OutboxNames<LocalSocial>(),
              ElementsAre("ActivateApp", "CompletedRegistration", "Early", "ActivateApp"));
}

}  // namespace
}  // namespace kelvadra
