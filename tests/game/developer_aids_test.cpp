/*
 * Drives the developer console and the A/B tests through a whole running game. Console commands
 * are typed through the interface or submitted directly, and their effect is read from
 * notifications, the target list and the user data. The A/B tests follow a player from a salted
 * digest to a bucket, from the bucket to a group, and from the group to an encrypted save file.
 */
#include "engine/console/console.h"
#include "engine/storage/save_cipher.h"
#include "engine/storage/save_store.h"
#include "game/services_fixture.h"
#include "puzzle/game_manager.h"
#include "services/ab_test_manager.h"
#include "services/developer/fps.h"

namespace kelvadra {
namespace {

// The game is declared before the console because members are built in that order, and the
// reference is looked up in the scene that the game creates. Without the dev option the lookup
// would give null.
class DeveloperConsole : public testing::Test {
 protected:
  ServicesGame game{{}, {.dev = true}};
  Console& console = *Scene::Current().Find<Console>();
};

TEST(DeveloperAids, APlayersLaunchHasNone) {
  ServicesGame game;
  EXPECT_EQ(Scene::Current().Find<Console>(), nullptr);
  EXPECT_EQ(Scene::Current().Find<FPS>(), nullptr);
}

TEST_F(DeveloperConsole, TheCornersOpenItAndTheOverlayShowsTheRate) {
  // The two taps land in opposite corners of the screen, and the history is expected one frame
  // later.
  game.Tap({100, 1890});
  game.Tap({980, 30});
  game.Frames();
  EXPECT_TRUE(console.IsHistoryShown());
  game.Type("ChangeDynamicControlType 103");
  game.Hit(Key::Enter);
  EXPECT_EQ(User().DynamicControlTypeEvent(), 103);

  // The overlay is found by its text, so labels are gathered from every root of the scene.
  std::vector<std::string> texts;
  for (const Node* root : Scene::Current().Roots()) {
    for (const Label* label : root->GetAllInChildren<Label>()) texts.emplace_back(label->Text());
  }
  EXPECT_THAT(texts, testing::Contains("   FPS: 60"));
}

TEST_F(DeveloperConsole, CommandsReachTheScoreAndEveryTarget) {
  int points = 0;
  std::vector<GridType> gems;
  Listen(NotiName::UPDATE_SCORE_TEXT,
         [&](const Notification& sent) { points += sent.Body<int>(); });
  Listen(NotiName::UPDATE_DIAMOND_TARGET_VIEW,
         [&](const Notification& sent) { gems.push_back(sent.Body<GridType>()); });
  // This is a reference to the live list, so the commands' changes show in it. AddTarget 2 takes 2
  // from what each target still needs, 5 to 3 and 3 to 1, and sends one notification per target.
  auto& targets = GameManager::Instance().TargetInfoList();
  targets = {{GridType::RedGem, 5}, {GridType::CyanGem, 3}};

  console.Submit("AddScore 250");
  console.Submit("AddTarget 2");
  EXPECT_EQ(points, 250);
  EXPECT_THAT(gems, ElementsAre(GridType::RedGem, GridType::CyanGem));
  EXPECT_THAT(targets,
              ElementsAre(TargetInfo{GridType::RedGem, 3}, TargetInfo{GridType::CyanGem, 1}));
}

TEST_F(DeveloperConsole, CommandsReachTheUserDataAndBadOnesAreAnswered) {
  for (const char* line : {"Event 3 12", "ShowInterAdsFailed", "ShowInterAdsFailed",
                           "ShowRvAdsFailed", "ChangeLang de", "ShowAdInformation"}) {
    EXPECT_THAT(console.commands.Run(line), IsEmpty()) << line;
  }
  // Two failures in a row lower the interstitial level to -1. The rewarded one has failed once by
  // now and stays at 0 until the second failure below.
  EXPECT_EQ(User().InterBidLevelChange(), -1);
  EXPECT_EQ(User().RvBidLevelChange(), 0);
  console.Submit("ShowRvAdsFailed");
  EXPECT_EQ(User().RvBidLevelChange(), -1);

  for (const char* line : {"Event 1", "Event 1 two", "Win"}) {
    EXPECT_THAT(console.commands.Run(line), testing::Not(IsEmpty())) << line;
  }
  // The values come from the good "Event 3 12" above, which shows that the refused Event lines
  // wrote nothing, not even their valid first argument.
  EXPECT_EQ(std::pair(User().CurEventId(), User().CurEventLevel()), std::pair(3, 12));
}

TEST(ABTests, ABucketComesFromTheDigestAndFallsIntoItsSection) {
  // The buckets are pinned because a change in the digest would move existing players into other
  // groups.
  EXPECT_EQ(ABTestManager::GenerateGroupNumIn100("salt", "user"), 29);
  EXPECT_EQ(ABTestManager::GenerateGroupNumIn100("pepper", "8f3a"), 12);
  EXPECT_EQ(ABTestManager::GenerateGroupNumIn100("", ""), 96);

  // The rates 50, 0 and 30 become the buckets 0 to 49, none, and 50 to 79. A bucket past the last
  // section, such as 80, falls back to group 0.
  const auto sections = ABTestManager::GenerateGroupSections(std::vector{50, 0, 30});
  for (const auto& [bucket, group] : {std::pair{0, 0}, {49, 0}, {50, 2}, {79, 2}, {80, 0}}) {
    EXPECT_EQ(ABTestManager::GenerateFinalGroupIdByGroupRate(bucket, sections), group) << bucket;
  }
}

TEST(ABTests, GroupsAreKeptInAnEncryptedFile) {
  ServicesGame game;
  User().SetUserId("user");
  ABTestManager& tests = ABTestManager::Instance();
  // The salt "salt" and the user "user" give bucket 29, as pinned above. A first section of 29
  // covers 0 to 28, so 29 is the single bucket of group 1.
  tests.AddNewABTest("colours", "salt", {29, 1});
  EXPECT_EQ(tests.GetGroupId("colours"), 1);
  tests.RemoveOutofDateABTest("colours");
  EXPECT_EQ(tests.GetGroupId("colours"), -1);
  // Init brings back the group that the removal had just taken away, so the removal did not reach
  // the kept copy.
  tests.Init();
  EXPECT_EQ(tests.GetGroupId("colours"), 1);

  // Pending saves must be written out before the file is read directly.
  Saves().Flush();
  const std::string bytes = ReadFile(game.folder.Path() / "TestData").value();
  EXPECT_THAT(bytes, testing::Not(testing::HasSubstr("colours")));
  EXPECT_THAT(Unseal(bytes, Config().passwords.abTests).value(),
              testing::HasSubstr(R"("save.abtest.key")"));
}

TEST(ABTests, TheDateTestIsTrueStrictlyBetweenItsEnds) {
  ServicesGame game;
  // Both false cases with valid dates put noon at one end of the range. They hold because the
  // start is exactly noon and the ends themselves are excluded.
  TimeTool::SetGameTime(
      std::chrono::floor<std::chrono::seconds>(game.host.START).time_since_epoch().count());
  EXPECT_TRUE(ABTestManager::IsABTestOutofDate("2025-03-12", "2025-03-13"));
  EXPECT_FALSE(ABTestManager::IsABTestOutofDate("2025-03-12 12:00", "2025-03-13"));
  EXPECT_FALSE(ABTestManager::IsABTestOutofDate("2025-03-12", "2025-03-12 12:00"));
  EXPECT_FALSE(ABTestManager::IsABTestOutofDate("soon", "2025-03-13"));
}

}  // namespace
}  // namespace kelvadra
