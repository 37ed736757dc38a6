/*
 * Follows the adventure event from its unlocking on the home page, through its end and the change
 * to the next event, to the medal for the last level. The Expect helpers hold the checks that the
 * tests share, and they chain: ExpectRollOver dismisses the end dialog, calls ExpectFreshEvent for
 * the next event and finishes with ExpectQuitOnBack. They tap as well as look, so the screen that
 * one leaves is where the next begins.
 */
#include "foundation/time_tool.h"
#include "scenario/adventure_steps.h"
#include "screens/home_page_ui.h"
#include "ui/ui_helper.h"

namespace kelvadra::Adventure {
namespace {

using testing::ElementsAre;

void ExpectLocked(Player& player) {
  EXPECT_TRUE(player.Reads(I18N::T("UI_EVENT_UNLOCK_TIPS")));
  EXPECT_FALSE(player.Sees("advanture"));
  // The tap goes to the lock's place on the screen, and must leave the home page as the one open
  // window.
  player.Tap(Player::OnScreen(*Scene::Current().Find("mapLock")));
  EXPECT_THAT(player.OpenWindows(), ElementsAre(WindowName::HOME_PAGE_UI));
}

// The event's time runs from the first visit to its map, not from the unlock.
void ExpectFreshEvent(Player& player, std::string_view name) {
  EXPECT_TRUE(player.Reads(name));
  // The card shows the picture of the event that it names, also on the day that it unlocks.
  EXPECT_EQ(UIManager::Instance()->GetUI<HomePageUI>()->eventMapImage->sprite,
            UIHelper::GetEventMapSprite(EventActivityManager::Instance().GetImageId(), 5));
  EXPECT_TRUE(player.Reads(I18N::T("UI_EVENT_START")));
  EXPECT_TRUE(player.Sees("redPoint"));
  // After a hundred days without a visit, the start time must still be the present, give or take a
  // second.
  player.LetTimePass(24h * 100);
  OpenMap(player);
  EXPECT_EQ(player.Text("level"), "Level 1");
  EXPECT_NEAR(User().EventStartTime(), TimeTool::GetCurTimeStamp(), 1);
  player.Tap("close");
  EXPECT_TRUE(player.Reads(name));
  EXPECT_TRUE(player.Reads(I18N::T("UI_EVENT_TIME")));
  EXPECT_FALSE(player.Sees("redPoint"));
}

TEST(AdventureUnlock, AThousandPointsOpenIt) {
  Player player([] { Given::BestScore(999); });
  ExpectLocked(player);
  player.StartClassic();
  // One point short again, so what opens the event is what the dropped piece adds.
  GameManager::Instance().SetScore(999);
  player.Arrange({}, {Block(), Block()});
  player.Drag(0, {0, 0});
  player.Tap("pause");
  player.Wait(1s);
  player.Tap("home");
  player.WaitUntil([&] { return player.CanTap("advanture"); }, "the home page");
  ExpectFreshEvent(player, I18N::T("UI_EVENT_NAME1"));
}

TEST(AdventureUnlock, TheDayAfterTheFirstLaunchOpensIt) {
  Device device(Given::ReturningPlayer);
  // The calendar day counts, not 24 hours: launches at 22:00 and 23:59 find the event locked, and
  // one at 00:01 finds it open, two hours and a minute after the first.
  const WallTime midnight = std::chrono::ceil<std::chrono::days>(device.wallClock);
  device.wallClock = midnight - 2h;
  device.Run(ExpectLocked);
  device.wallClock = midnight - 1min;
  device.Run(ExpectLocked);
  device.wallClock = midnight + 1min;
  device.Run([](Player& player) { ExpectFreshEvent(player, I18N::T("UI_EVENT_NAME1")); });
}

void ExpectQuitOnBack(Player& player) {
  player.Wait(1s);
  EXPECT_THAT(player.OpenWindows(), ElementsAre(WindowName::HOME_PAGE_UI));
  player.Back();
  EXPECT_TRUE(player.IsOpen(WindowName::EXIT_GAME_VIEW));
}

void ExpectRollOver(Player& player, std::string_view endedKey, std::string_view nextKey) {
  player.WaitFor(WindowName::ADVANTURE_END_VIEW);
  player.Wait(1s);
  // The dialog has to outlast Back, since its text is read and its button tapped afterwards.
  player.Back();
  EXPECT_EQ(player.Text("desc"), I18N::T("UI_EVENT_OVER", I18N::T(endedKey)));
  player.Tap("ok");
  player.Wait(1s);
  ExpectFreshEvent(player, I18N::T(nextKey));
  ExpectQuitOnBack(player);
}

// Event 4 is followed by event 1 again. A year away still moves the player on by one event, and
// the level left half played does not get in the way.
TEST(AdventureRollOver, OnTheHomePageAfterALongAbsence) {
  Device device(At(4, 30));
  device.Run([](Player& player) {
    StartLevel(player);
    player.PlayMoves(1);
  });
  device.wallClock += 24h * 365;
  device.Run([](Player& player) { ExpectRollOver(player, "UI_EVENT_NAME4", "UI_EVENT_NAME1"); });
}

TEST(AdventureRollOver, OnTheMap) {
  Player player(At(1, 7));
  LetEventExpire(player);
  OpenMap(player);
  ExpectRollOver(player, "UI_EVENT_NAME1", "UI_EVENT_NAME2");
}

TEST(AdventureRollOver, AtTheNextButton) {
  Player player(At(2, 7));
  StartLevel(player);
  // The event ends during the level, yet the level can be finished; the change waits for the tap
  // on nextLevel.
  LetEventExpire(player);
  WinAtOnce(player);
  TapWhenFree(player, "nextLevel");
  ExpectRollOver(player, "UI_EVENT_NAME2", "UI_EVENT_NAME3");
}

TEST(AdventureRollOver, AtTheRetry) {
  Player player(At(3, 7));
  StartLevel(player);
  LetEventExpire(player);
  GetStuck(player);
  TapWhenFree(player, "retry");
  ExpectRollOver(player, "UI_EVENT_NAME3", "UI_EVENT_NAME4");
}

// Also for a player who leaves on the level-complete screen and so never sees the award.
TEST(AdventureRollOver, ALastLevelWonAfterTheEndStillEarnsItsMedal) {
  const auto expectMedal = [](Player& player) {
    ExpectRollOver(player, "UI_EVENT_NAME1", "UI_EVENT_NAME2");
    EXPECT_THAT(User().Medals(), ElementsAre(testing::FieldsAre(1, 1, 1, testing::_)));
  };
  for (const bool leaves : {false, true}) {
    SCOPED_TRACE(leaves);
    Device device(At(1, 48));
    device.Run([&](Player& player) {
      StartLevel(player);
      LetEventExpire(player);
      WinAtOnce(player);
      // Ends the first launch right after the win, before nextLevel is tapped. The second launch
      // on the same device must then roll over and still have the medal.
      if (leaves) return;
      TapWhenFree(player, "nextLevel");
      expectMedal(player);
    });
    if (leaves) device.Run(expectMedal);
  }
}

// Takes every revive, and tries again until the level is won.
void PlayUntilWon(Player& player) {
  // Counts revives and retries together, and keeps a level that the bot cannot win from looping
  // without end.
  constexpr int MOST_SETBACKS = 60;
  for (int setbacks = 0; setbacks < MOST_SETBACKS; ++setbacks) {
    player.PlayToEnd();
    if (GameManager::Instance().AreTargetsMet()) return;
    player.WaitUntil([&] { return player.CanTap("rvRevive") || player.CanTap("retry"); },
                     "a way on");
    if (player.Sees("retry")) {
      player.Tap("retry");
    } else {
      player.Tap("rvRevive");
      player.WatchVideo();
    }
  }
  // FAIL returns from this function alone, which is why the caller wraps it in
  // ASSERT_NO_FATAL_FAILURE.
  FAIL() << "the bot cannot win level " << User().CurEventLevel();
}

TEST(AdventureEvent, IsPlayedThroughToItsMedal) {
  Player player(At(1, 1));
  // Longer frames mean fewer of them over 48 levels.
  player.frameLength = 1s;
  StartLevel(player);
  for (int level = 1; level <= 48; ++level) {
    ASSERT_EQ(User().CurEventLevel(), level);
    // The medal must not come before the last level is won.
    ASSERT_THAT(User().Medals(), testing::IsEmpty());
    ASSERT_NO_FATAL_FAILURE(PlayUntilWon(player));
    TapWhenFree(player, "nextLevel");
  }
  player.Wait(3s);
  EXPECT_THAT(player.OpenWindows(), ElementsAre(WindowName::ADVANTURE_MAIN_VIEW));
  EXPECT_TRUE(player.Sees("centerStyle"));
  EXPECT_THAT(User().Medals(),
              ElementsAre(testing::FieldsAre(1, 1, 1, TimeTool::GetDate().ToString())));
  player.Tap("close");
  ExpectQuitOnBack(player);
}

}  // namespace
}  // namespace kelvadra::Adventure
