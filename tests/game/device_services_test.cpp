#include <set>

#include "engine/core/random.h"
#include "engine/storage/save_store.h"
#include "foundation/common_utils.h"
#include "foundation/time_tool.h"
#include "frame/game_events.h"
#include "frame/game_time.h"
#include "frame/user_record_fields.h"
#include "game/services_fixture.h"
#include "services/device/base_platform.h"
#include "services/device/native_manager.h"
#include "services/rate_controller.h"
#include "standins/local_device.h"
#include "support/stored_json.h"

namespace kelvadra {
namespace {

nlohmann::json Schedule() {
  Saves().Flush();
  return StoredJson(LocalNotifications::FILE)["scheduled"];
}

TEST(Reminders, APauseSchedulesFifteenLocalDaysOfThemAndAResumeCancelsThem) {
  ServicesGame game;
  game.host.SetUtcOffset(13h);  // Already the 13th of March there.
  User().SetPopNoti(true);
  game.Pause();
  const nlohmann::json schedule = Schedule();
  // Fifteen days with four reminders each make 60. The local date is the 13th, so the days run
  // from the 14th to the 28th, and index 59 is the last reminder of the last day.
  ASSERT_THAT(schedule, SizeIs(60));
  EXPECT_EQ(schedule[0]["fireTime"], "2025-03-14 09:00");
  EXPECT_EQ(schedule[2]["fireTime"], "2025-03-14 17:00");
  EXPECT_EQ(schedule[59]["fireTime"], "2025-03-28 20:00");
  EXPECT_EQ(schedule[0]["channelId"], "kv_android_callback_channel");
  EXPECT_EQ(schedule[0]["intentData"], "from_noti_click");
  // Both windows of 21 reminders hold 21 different texts, so no text comes back before the others
  // have been used. The windows start at 0 and 21, which covers two full rounds.
  for (const int first : {0, 21}) {
    std::set<std::string> texts;
    for (int index = first; index < first + 21; ++index) texts.insert(schedule[index]["text"]);
    EXPECT_THAT(texts, SizeIs(21));
    EXPECT_TRUE(texts.contains(I18N::T("UI_PUSH_DES21")));
  }
  game.Resume();
  EXPECT_THAT(Schedule(), IsEmpty());
}

TEST(Reminders, TheyNeedTheQuestionAskedTheDevicesConsentAndThePlayersSwitch) {
  ServicesGame game;
  // Each round withholds one condition and grants the other two: 0 the question asked, 1 the
  // device's consent, 2 the player's switch. The resume lets the next round begin with a fresh
  // pause.
  for (int missing = 0; missing < 3; ++missing) {
    User().SetPopNoti(missing != 0);
    SetStandIn("notificationsEnabled", missing != 1);
    User().SetNotiOpened(missing != 2);
    game.Pause();
    EXPECT_THAT(Schedule(), IsEmpty()) << missing;
    game.Resume();
  }
}

TEST(NotificationPermission, IsAskedFromApiLevel33AndItsAnswerIsReported) {
  ServicesGame game;
  SetStandIn("apiLevel", 32);
  NativeManager::Instance().RequestNotificationPermissionOnAndroid13();
  EXPECT_THAT(OutboxNames("UI"), IsEmpty());

  for (const char* answer : {"granted", "denied", "deniedForGood"}) {
    StandInConfig({{"apiLevel", 33}, {"permissionAnswer", answer}}).Apply();
    // Clearing the mark makes the question due again for this answer. The second request must then
    // do nothing: the log at the end holds exactly three clicks for three rounds.
    User().SetPopNoti(false);
    NativeManager::Instance().RequestNotificationPermissionOnce();
    NativeManager::Instance().RequestNotificationPermissionOnce();
    EXPECT_EQ(OutboxNames().back(), "UIPopup");
    game.Advance(0.5s);
  }
  EXPECT_THAT(LoggedValues("UIButtonClick", "button_des"), ElementsAre("YES", "NO", "NO"));
}

TEST(Links, TheSupportMailIsEncodedSoThatNoValueCanAddAField) {
  ServicesGame game;
  // Left as they are, & and = would begin a new field in the mail link. They become %26 and %3D,
  // and é becomes its two UTF-8 bytes, %C3%A9.
  User().SetUserId("a&bcc=é");
  NativeManager::Instance().SendEmail();
  NativeManager::Instance().RateUs();
  EXPECT_THAT(game.host.OpenedUrls(),
              ElementsAre("mailto:support@kelvadra.example?subject=Kelvadra%20Support%21&body="
                          "platform%3AAndroid%20ver%3A1.6.0%20userid%3Aa%26bcc%3D%C3%A9%0D%0A"
                          "%20I%20need%20some%20help.%20My%20question%20is%3A%20",
                          "market://details?id=org.example.kelvadra"));
}

TEST(UserId, IsTheProductOfAGuidLessTheLocalTicks) {
  ServicesGame game;
  // The id is a 64-bit number in hexadecimal, so it has at most 16 digits, and it has no leading
  // zero.
  EXPECT_THAT(User().UserId(), testing::MatchesRegex("[1-9a-f][0-9a-f]{0,15}"));

  game.host.SetWallClock(WallTime(0s));
  game.host.SetUtcOffset(1h);
  // The second term is the one-hour UTC offset in ticks of 100 ns: 3600 times 10,000,000. With the
  // clock at zero, the local time is thus known exactly.
  constexpr std::uint64_t TICKS = 621'355'968'000'000'000 + 36'000'000'000;
  for (std::uint64_t seed = 0; seed < 8; ++seed) {
    // Seeding twice makes NewGuid here and GetUdid below draw the same bytes. Each factor is a
    // byte plus one, so a zero byte cannot wipe out the product. Unsigned arithmetic wraps, so
    // adding the ticks back restores the product even where the subtraction went below zero.
    SeedRandom(seed);
    std::uint64_t product = 1;
    for (const int byte : NewGuid()) product *= byte + 1;
    SeedRandom(seed);
    EXPECT_EQ(std::stoull(BasePlatform::Instance().GetUdid(), nullptr, 16) + TICKS, product);
  }
}

TEST(Rating, AFlowIsLaunchedOnlyWhenTheStoreGrantsIt) {
  ServicesGame game;
  for (const bool isAvailable : {false, true}) {
    SetStandIn("reviewAvailable", isAvailable);
    CommonUtils::StartCoroutine(RateController::Instance().GetReviewInfo());
    game.Advance(1s);
    // The count adds up over the loop, so the refused round must come first: it leaves 0, and the
    // granted one makes it 1.
    EXPECT_EQ(Scene::Current().Find<LocalReview>()->LaunchCount(), isAvailable ? 1 : 0);
  }
}

// A launch that ends a guess of the game's time moves the player's stamps; the rating's keys are
// only read, whatever it moves.
TEST(Rating, ItsKeysAreOnlyReadWhenAGuessOfTheTimeEndsAndMovesTheStamps) {
  TestGame game(TestGame::Until::Launched);
  // The guess lies three hours behind the clock. When it ends, the player's stamp moves forward by
  // those hours to the clock, while the rating's stamp stays at guess + 60.
  const std::int64_t clock = TimeTool::GetClockTimeStamp(), guess = clock - 3 * 3600;
  UserData user;
  user.lastBreakTimeStamp = guess;
  Saves().Save(UserProxy::USER_DATA_SAVE_KEY, user);
  Saves().Save(UserProxy::TIME_MARK_SAVE_KEY, TimeMark{"", 0, guess, guess});
  Saves().Save(RateController::LAST_OPEN_RATE_TIME, guess + 60);
  game.RunUntil(TestGame::Until::MainScene);
  Saves().Flush();
  const nlohmann::json stored = StoredJson();
  EXPECT_EQ(stored["user.data.save.key"]["lastBreakTimeStamp"], clock) << "the guess has ended";
  EXPECT_EQ(stored["last.open.rate.time"], guess + 60);
  EXPECT_FALSE(stored.contains("cur.close.count") || stored.contains("record.has.rate"));
}

// Each pair is the count stored before the launch and the count after one more close. From 3 it
// goes on to 4, but a launch that finds 4 stops the counting, so it stays at 4.
class StoredCloses : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(StoredCloses, AreCountedOnUntilALaunchFindsMoreThanThree) {
  // The launch pauses here so that the count is in place before the later steps read it.
  TestGame game(TestGame::Until::UserDataLoaded);
  Saves().Save(RateController::CUR_CLOSE_COUNT, GetParam().first);
  game.RunUntil(TestGame::Until::MainScene);
  EventManager::Send(GameEvents::RateClose{});
  Saves().Flush();
  EXPECT_EQ(StoredJson()["cur.close.count"], GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Rating, StoredCloses, testing::Values(std::pair{3, 4}, std::pair{4, 4}));

}  // namespace
}  // namespace kelvadra
