/*
 * Plays single adventure levels to a win, loss, revive, retry or resume, and compares dialogs,
 * board, targets and the saved level number with what is expected. The AdventureLevel tests run
 * once with a score target and once with gems, on the level that Number finds for that kind.
 * ShownTargets and StateOfLevel turn a dialog and a level into text, which is compared as a whole.
 * The remaining tests cover the target banner, a level that cannot be loaded and what follows the
 * first two wins.
 */
#include "config/table_manager.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/text_asset.h"
#include "scenario/adventure_steps.h"
#include "screens/advanture_failed_view.h"
#include "screens/advanture_welldone.h"

namespace kelvadra::Adventure {
namespace {

using testing::ElementsAre;

// The first level of the first event with this kind of target.
class AdventureLevel : public testing::TestWithParam<EventTargetType> {
 protected:
  static int Number() {
    // Level n of event 1 is row 1000 + n, so level 2 is row 1002. The search has no upper end and
    // relies on the event having a level of the wanted kind.
    int level = 1;
    while (EventTargetType{TableManager::GetEventlevelByID(1000 + level)->TargetType} != GetParam())
      ++level;
    return level;
  }
  static void GivenLevel() { At(1, 1)(); }
  static void Start(Player& player) {
    User().SetCurEventLevel(Number());
    StartLevel(player);
  }
};

// What a dialog shows: the score's text, or each gem's count with a tick for none left.
std::vector<std::string> ShownTargets(const TargetDisplay& dialog) {
  // A score dialog gives one entry. Gem items that are not running are skipped below, or their
  // texts would be counted as targets.
  if (dialog.scoreText->IsRunning()) return {dialog.scoreText->Text()};
  std::vector<std::string> counts;
  for (const Handle<TargetItem>& item : dialog.targetItems) {
    if (!item->IsRunning()) continue;
    counts.push_back(item->checkedImage->IsActive() ? "tick" : item->targetNum->Text());
  }
  return counts;
}

TEST_P(AdventureLevel, IsWonAndLeadsToTheNext) {
  Player player(GivenLevel);
  Start(player);
  // Read before the win, which moves the player on to the next level and its targets.
  const std::vector<TargetInfo> targets = Events().GetTargets();
  player.PlayToEnd();
  player.WaitFor(WindowName::ADVANTURE_WELLDONE);
  EXPECT_EQ(User().CurEventLevel(), Number() + 1);
  EXPECT_EQ(User().EventWinRoundCount(), 1);
  // For a score the dialog shows the target itself, not the points reached; a won gem level has
  // one tick per target.
  EXPECT_EQ(ShownTargets(*UIManager::Instance()->GetUI<AdvantureWelldone>()),
            std::vector<std::string>(
                targets.size(), IsScoreTarget(targets) ? std::to_string(targets[0].num) : "tick"));

  // Back must not close the dialog, and nextLevel is still blocked 2.9 seconds later, though its
  // label can already be read.
  player.Back();
  player.Wait(2.9s);
  EXPECT_FALSE(player.CanTap("nextLevel"));
  EXPECT_EQ(player.Text("nextLevel"), I18N::T("UI_EVENT_NEXT"));
  player.Tap("nextLevel");
  ASSERT_TRUE(player.WaitForTurn());
  EXPECT_THAT(player.OpenWindows(), ElementsAre(WindowName::CORE_GAME_VIEW));
  EXPECT_EQ(player.Survey().targets, Events().GetTargets());
  EXPECT_EQ(GameManager::Instance().Score(), 0);
}

TEST_P(AdventureLevel, IsLostWhenTheOfferRunsOutAndTriedAgainFromItsStart) {
  Player player(GivenLevel);
  Start(player);
  const BoardPicture layout = player.Board();
  const std::vector<TargetInfo> targets = Events().GetTargets();
  GetStuck(player);
  player.WaitFor(WindowName::GAME_FAILED_REVIVE_VIEW);
  player.WaitFor(WindowName::ADVANTURE_FAILED_VIEW);

  std::vector<std::string> left;
  for (const TargetInfo& target : targets) {
    // GetStuck leaves 11 points and no gem collected. A score target of 500 would thus read
    // 11/500, with the 500 coloured, and fill 11 / 500 = 0.022 of the bar, while a gem target
    // shows its full count. The format is picked at run time, hence fmt::runtime.
    left.push_back(fmt::format(
        fmt::runtime(IsGem(target.type) ? "{}" : "11/<color=#FBCA31>{}</color>"), target.num));
  }
  const auto& dialog = *UIManager::Instance()->GetUI<AdvantureFailedView>();
  EXPECT_EQ(ShownTargets(dialog), left);
  if (IsScoreTarget(targets)) {
    EXPECT_FLOAT_EQ(dialog.progress->fillAmount, 11.f / targets[0].num);
  }
  EXPECT_EQ(User().EventLoseRoundCount(), 1);

  player.Back();
  player.Tap("retry");
  ASSERT_TRUE(player.WaitForTurn());
  EXPECT_EQ(User().CurEventLevel(), Number());
  EXPECT_EQ(player.Board(), layout);
  EXPECT_EQ(player.Survey().targets, targets);
}

TEST_P(AdventureLevel, IsRevivedOnceInEachTry) {
  Player player(GivenLevel);
  Start(player);
  const auto getStuckAndRevive = [&] {
    GetStuck(player);
    const Situation stuck = player.Survey();
    TapWhenFree(player, "rvRevive");
    player.WatchVideo();
    // A failure here leaves the lambda alone, and the test goes on after the call.
    ASSERT_TRUE(player.WaitForTurn());
    EXPECT_EQ(player.Board(), PictureOf(stuck.board));
    EXPECT_EQ(player.Survey().targets, stuck.targets);
    EXPECT_EQ(GameManager::Instance().Score(), 11);
    EXPECT_THAT(player.Tray(), testing::Each(testing::Gt(0)));
  };
  getStuckAndRevive();
  GetStuck(player);
  // Waits for whichever window comes second, so that a repeated revive offer would be noticed
  // instead of waited past.
  player.WaitUntil([&] { return player.OpenWindows().size() > 1; }, "the end of the level");
  EXPECT_EQ(player.OpenWindows().back(), WindowName::ADVANTURE_FAILED_VIEW);

  // A retry gives the revive back, and the level can still be won after it is used.
  player.Tap("retry");
  player.WaitForTurn();
  getStuckAndRevive();
  WinAtOnce(player);
  player.Wait(10s);
  EXPECT_THAT(player.OpenWindows(),
              ElementsAre(WindowName::CORE_GAME_VIEW, WindowName::ADVANTURE_WELLDONE));
  EXPECT_TRUE(player.CanTap("nextLevel"));
}

std::string StateOfLevel(const Player& player) {
  const Situation situation = player.Survey();
  std::string state = fmt::format("{} with {} points", fmt::join(player.Board(), "/"),
                                  GameManager::Instance().Score());
  for (const std::optional<OfferedPiece>& slot : situation.tray) {
    // An empty slot is written as a default piece, so it keeps its place in the text.
    const OfferedPiece piece = slot.value_or(OfferedPiece{});
    state += fmt::format(", piece {} with {} at {}", piece.shapeType,
                         static_cast<int>(piece.gemType), piece.gemIndex);
  }
  for (const TargetInfo& target : situation.targets) state += fmt::format(", {} to go", target.num);
  return state;
}

TEST_P(AdventureLevel, ResumesFromTheMapAndAfterAQuit) {
  Device device(GivenLevel);
  const std::string left = device.Run([](Player& player) {
    Start(player);
    player.PlayMoves(2);
    const std::string state = StateOfLevel(player);
    player.Tap("pause");
    player.Wait(1s);
    player.Tap("home");
    player.Tap("level");
    player.WaitForTurn();
    EXPECT_EQ(StateOfLevel(player), state);
    // Two more moves make the state at the quit differ from the one already resumed, so a stale
    // save would show up in the second launch.
    player.PlayMoves(2);
    return StateOfLevel(player);
  });
  device.Run([&](Player& player) {
    StartLevel(player);
    EXPECT_EQ(StateOfLevel(player), left);
    player.PlayToEnd();
    player.WaitFor(WindowName::ADVANTURE_WELLDONE);
  });
}

// With the empty prefix and these names, the runs are listed as
// AdventureLevel.IsWonAndLeadsToTheNext/Score and so on. The names have to be unique within the
// suite.
INSTANTIATE_TEST_SUITE_P(, AdventureLevel,
                         testing::Values(EventTargetType::Score, EventTargetType::Diamond),
                         [](const auto& run) {
                           return run.param == EventTargetType::Score ? "Score" : "Gems";
                         });

TEST(AdventureWin, OutlastsAQuitJustBeforeItsWindowOpens) {
  Device device(Adventure::At(1, 2));
  device.Run([](Player& player) {
    Adventure::StartLevel(player);
    Adventure::MakeWinningMove(player);
    player.WaitUntil([] { return GameManager::Instance().GetGameState() == GameState::End; },
                     "the level's end");
    // At this moment the win is not yet counted. The next launch has to count it once, by the time
    // the win window is open: 2 becomes 3.
    EXPECT_EQ(User().CurEventLevel(), 2);
  });
  device.Run([](Player& player) {
    Adventure::OpenMap(player);
    player.Tap("level");
    player.WaitFor(WindowName::ADVANTURE_WELLDONE);
    EXPECT_EQ(User().CurEventLevel(), 3);
  });
}

TEST(AdventureStart, TheTargetBannerBlocksTouchesUntilItHasGone) {
  Player player(At(1, 1));
  OpenMap(player);
  player.Tap("level");
  player.Back();
  // The banner still blocks at 2.3 seconds and lets taps through at 2.6, so a change to its length
  // has to be matched here.
  player.Wait(2.3s);
  EXPECT_TRUE(player.IsOpen(WindowName::ADVANTURE_TARGET_BANNER_VIEW));
  EXPECT_FALSE(player.CanTap("pause"));
  player.Wait(0.3s);
  EXPECT_TRUE(player.CanTap("pause"));
}

void BreakSecondLevel() {
  // Valid JSON with nothing in it takes the place of level 2's text, so the asset is found but
  // holds no level.
  Assets().Register(fmt::format("Assets/Game/GameRes/Texts/EventLevel/{}.json",
                                TableManager::GetEventlevelByID(1002)->TemplateID),
                    std::make_shared<TextAsset>("{}"));
}

TEST(AdventureStart, ABrokenNextLevelLeadsToTheMapWithAMessage) {
  Player player(At(1, 1));
  BreakSecondLevel();
  StartLevel(player);
  WinAtOnce(player);
  TapWhenFree(player, "nextLevel");
  player.Wait(0.5s);
  EXPECT_TRUE(player.Reads(I18N::T("UI_EVENT_LEVEL_UNAVAILABLE")));
  player.Tap("level");
  player.Wait(10s);
  EXPECT_THAT(player.OpenWindows(), ElementsAre(WindowName::ADVANTURE_MAIN_VIEW));
  EXPECT_EQ(player.Text("level"), "Level 2");
}

// This is the one way from a board, which shows the banner, straight to the map.
TEST(AdventureStart, TheMapHidesTheBannerThatTheBoardShowed) {
  Player player(At(1, 1));
  BreakSecondLevel();
  StartLevel(player);
  EXPECT_TRUE(player.Sees("SampleBanner"));
  WinAtOnce(player);
  TapWhenFree(player, "nextLevel");
  player.Wait(1s);
  ASSERT_THAT(player.OpenWindows(), ElementsAre(WindowName::ADVANTURE_MAIN_VIEW));
  EXPECT_FALSE(player.Sees("SampleBanner"));
}

TEST(AdventureStart, TheFirstWinAsksForARatingAndTheSecondAllowsInterstitials) {
  Player player([] { Given::AdventureLevel(1, 1); });
  StartLevel(player);
  WinAtOnce(player);
  player.WaitFor(WindowName::RATE_US_VIEW);
  player.Wait(1s);
  player.Tap("closeBtn");
  TapWhenFree(player, "nextLevel");
  player.WaitForTurn();
  // After one win interstitials are still held back; the second lets them through and does not ask
  // for a rating again.
  EXPECT_FALSE(User().CanAdsShow());
  WinAtOnce(player);
  player.Wait(2s);
  EXPECT_TRUE(User().CanAdsShow());
  EXPECT_FALSE(player.IsOpen(WindowName::RATE_US_VIEW));
}

}  // namespace
}  // namespace kelvadra::Adventure
