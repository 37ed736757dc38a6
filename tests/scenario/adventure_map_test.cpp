/*
 * Checks what the adventure map draws for a given event and level: milestones, bars, marker,
 * scroll position and medals. ReopenMapAt sets the saved event and level and opens the map afresh,
 * and the tests then read the view through Map(). The AdventureMedal tests win level 48 and follow
 * the ceremony, the medal's day and the award tab. The ceremony runs in time, so the waits between
 * its checks matter.
 */
#include "config/res.h"
#include "foundation/time_tool.h"
#include "puzzle/adventure/advanture_medal.h"
#include "resources/asset_loader.h"
#include "scenario/adventure_steps.h"

namespace kelvadra::Adventure {
namespace {

// A sign for each milestone: passed 'o', current '*' or locked '.'.
std::string Milestones() {
  const std::tuple<std::string_view, Color, char> looks[] = {
      {"tex_adv_pass_level", ConstDefine::ADV_FONT_PASS_COLOR, 'o'},
      {"tex_ads_cur_level", ConstDefine::ADV_FONT_CUR_COLOR, '*'},
      {"tex_adv_unlock_level", ConstDefine::ADV_FONT_UNLOCK_COLOR, '.'}};
  std::string signs;
  for (std::size_t i = 0; i < Map().levelImageList.size(); ++i) {
    for (const auto& [sprite, color, sign] : looks) {
      const bool hasSprite = Map().levelImageList[i]->sprite == AssetLoader::LoadSprite(sprite);
      // Picture and colour have to agree. A milestone where they do not adds no sign, which
      // shortens the text and fails the comparison.
      if (hasSprite && Map().levelLabelList[i]->color == color) signs += sign;
    }
  }
  return signs;
}

// `filled` counts bars, and may end within one.
void ExpectBars(float filled) {
  for (int i = 0; const int length : ConstDefine::ADVANTURE_LEVEL_PROGRESS_LEN) {
    // With 4.33 filled, bars 0 to 3 are full, bar 4 has a third of its length and the rest have
    // none.
    EXPECT_NEAR(Map().progressImages[i]->Size().x, std::clamp(filled - i, 0.f, 1.f) * length, 0.01);
    ++i;
  }
}

void ReopenMapAt(Player& player, int eventId, int level) {
  if (player.Sees("mapRect")) player.Tap("close");
  User().SetCurEventId(eventId);
  User().SetCurEventLevel(level);
  // Comes after both values are set, and the map opens last, so that it is drawn from them.
  Events().CheckInProgressEvent();
  OpenMap(player);
}

int MedalsUnder(const Node& parent) {
  return std::ssize(parent.GetAllInChildren<AdvantureMedal>());
}

TEST(AdventureMap, ShowsHowFarThePlayerHasCome) {
  // The whole part of `bars` is the index of the current milestone, and a fraction puts the player
  // between two. The marker is expected just then: level 64 of event 3 lies at 12.8 and has one,
  // level 65 lies at 13 and has none.
  const struct {
    int event, level;
    std::string_view milestones, lastMilestone;
    float bars, scroll;
    bool hasMarker;
  } cases[] = {
      {1, 48, "ooooooooooooooo*", "48", 15, 1, false},
      {1, 13, "oooo*...........", "48", 4 + 1.f / 3, 0.185f, true},
      {1, 3, "o*..............", "48", 1, 0, false},
      {3, 39, "ooooooo*........", "72", 7.8f, 0.44f, true},
      {3, 64, "oooooooooooo*...", "72", 12.8f, 0.667f, true},
      {3, 65, "ooooooooooooo*..", "72", 13, 0.91f, false},
      {4, 30, "ooo*............", "120", 3.625f, 0.185f, true},
  };
  Player player(At(1, 1));
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.level);
    ReopenMapAt(player, expected.event, expected.level);
    // Back must leave the map open, as the checks that follow read it.
    player.Back();
    EXPECT_EQ(Milestones(), expected.milestones);
    EXPECT_EQ(Map().levelLabelList.back()->Text(), expected.lastMilestone);
    ExpectBars(expected.bars);
    EXPECT_NEAR(Map().mapRect->NormalizedPosition().y, expected.scroll, 0.001);
    EXPECT_EQ(player.Text("level"), fmt::format("Level {}", expected.level));
    ASSERT_EQ(player.Sees("mapIndicator"), expected.hasMarker);
    if (!expected.hasMarker) continue;
    // Cutting off the fraction gives the bar that is partly filled: 4.33 leads to index 4, the
    // fifth bar.
    const Node& bar = *Map().progressImages[static_cast<int>(expected.bars)];
    EXPECT_EQ(player.Text("mapIndicator"), std::to_string(expected.level));
    EXPECT_EQ(Map().mapIndicator->GetNode().Parent(), &bar);
  }
}

class AdventureMapOnScreen : public testing::TestWithParam<Vec2i> {};

// The stops of the scrolling are fixed, so it is the map's layout that has to see to this.
TEST_P(AdventureMapOnScreen, KeepsEveryLevelInView) {
  Player player(At(1, 1), {.screenSize = GetParam()});
  const auto heightOf = [](NodeRef node, float offset) {
    // `offset` is in the game's units and is scaled to pixels: on a screen 2400 pixels high with a
    // game height of 1200, 60 would become 120.
    return Player::OnScreen(node).y +
           offset * GetParam().y / UIManager::Instance()->GetRealGameSize().y;
  };
  for (const auto& [event, levels] : {std::pair{1, 48}, {3, 72}, {4, 120}}) {
    for (int level = 1; level <= levels; ++level) {
      SCOPED_TRACE(fmt::format("level {} of {}", level, levels));
      ReopenMapAt(player, event, level);
      const NodeRef place = player.Sees("mapIndicator")
                                ? Map().mapIndicator
                                : Map().levelImageList[Events().GetPercentOfEvent().segment];
      // The place has to lie above the level button and below the close button, with a margin to
      // both.
      EXPECT_GT(heightOf(place, 0), heightOf(Map().level, 85));
      EXPECT_LT(heightOf(place, 60), heightOf(Map().close, -98));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, AdventureMapOnScreen,
                         testing::Values(Vec2i{1080, 1920}, Vec2i{1080, 2400}));

TEST(AdventureMedal, TheCeremonyFillsTheLastBarAndThenRevealsIt) {
  Player player(At(1, 48));
  StartLevel(player);
  WinAtOnce(player);
  EXPECT_EQ(player.Text("nextLevel"), I18N::T("UI_EVENT_FINISH"));
  TapWhenFree(player, "nextLevel");
  // Read at once after the tap, before the last bar starts to grow.
  EXPECT_EQ(Milestones(), "oooooooooooooooo");
  EXPECT_EQ(Map().medalProgress->Size().x, 0);

  // At this moment the map is scrolled to its end, the bar is full and the fireworks are there,
  // but the medal is still grey. A change to the ceremony's timing has to keep the wait between
  // the full bar and the reveal.
  player.Wait(1.6s);
  EXPECT_EQ(Map().mapRect->NormalizedPosition().y, 1);
  EXPECT_EQ(Map().medalProgress->Size().x, 340);
  EXPECT_EQ(Map().fireworksParent2->Children().size(), 2u);
  EXPECT_TRUE(player.Sees("grayMedal"));
  EXPECT_EQ(MedalsUnder(*Map().medalParent), 0);

  player.Wait(5s);
  EXPECT_FALSE(player.Sees("grayMedal"));
  EXPECT_EQ(MedalsUnder(*Map().medalParent), 1);
  EXPECT_TRUE(Map().fireworksParent2->Children().empty());
  // With the event won, the level button shows a message instead of opening a board.
  player.Tap("level");
  player.Wait(0.5s);
  EXPECT_TRUE(player.Reads(I18N::T("UI_EVENT_NOT_OPEN")));
  EXPECT_FALSE(player.IsOpen(WindowName::CORE_GAME_VIEW));
}

TEST(AdventureMedal, OutlastsAQuitBeforeItsCeremonyButLeavesTheMapWithItsEvent) {
  Device device(At(1, 48));
  const std::string day = device.Run([](Player& player) {
    StartLevel(player);
    WinAtOnce(player);
    return TimeTool::GetDate().ToString();
  });
  // A day later, the medal's date must still be the day of the win.
  device.wallClock += 24h;
  device.Run([&](Player& player) {
    OpenMap(player);
    // Changing tabs back and forth must neither pile medals up nor lose the one.
    for (int visit = 0; visit < 3; ++visit) {
      player.Tap("awardToggle");
      EXPECT_EQ(MedalsUnder(Map().GetNode()), 1);
      EXPECT_EQ(player.Text("dateText"), day);
      player.Tap("mapToggle");
      EXPECT_EQ(MedalsUnder(Map().GetNode()), 1);
      EXPECT_FALSE(player.Sees("grayMedal"));
    }
    LetEventExpire(player);
    player.Tap("close");
    player.Wait(1s);
    player.Tap("ok");
    OpenMap(player);
    EXPECT_EQ(MedalsUnder(Map().GetNode()), 0);
    EXPECT_TRUE(player.Sees("grayMedal"));
    EXPECT_EQ(Map().medalProgress->Size().x, 0);
  });
}

// The refresh that starts the ceremony also rolls an ended event over, before the medal appears.
TEST(AdventureMedal, TheCeremonyAfterARollOverRevealsTheMedalOfTheEventThatWasWon) {
  Player player(At(1, 48));
  StartLevel(player);
  LetEventExpire(player);
  WinAtOnce(player);
  TapWhenFree(player, "nextLevel");
  player.WaitFor(WindowName::ADVANTURE_END_VIEW);
  // The current style is already the next event's, so a medal drawn from it would not be the one
  // expected below.
  ASSERT_THAT(Events().GetMedalStyle(), testing::ElementsAre(3, 4, 3));

  player.Wait(2s);
  const std::vector<AdvantureMedal*> medals = Map().medalParent->GetAllInChildren<AdvantureMedal>();
  ASSERT_EQ(medals.size(), 1u);
  EXPECT_EQ(medals[0]->centerBg->sprite->name, "tex_adv_medal_bg_1");
}

TEST(AdventureMedal, TheAwardTabListsOneForEachDay) {
  Player player(At(1, 1));
  const auto finishEventAndListDates = [&](int eventId) {
    // Level 48 is the last of events 1 and 2, so a single win finishes either.
    ReopenMapAt(player, eventId, 48);
    player.Tap("level");
    player.WaitForTurn();
    WinAtOnce(player);
    TapWhenFree(player, "nextLevel");
    player.Tap("awardToggle");
    std::vector<std::string> dates;
    for (const AdvantureMedal* medal : Map().GetNode().GetAllInChildren<AdvantureMedal>()) {
      dates.push_back(medal->dateText->Text());
    }
    EXPECT_FALSE(player.Sees("nonMedalTip"));
    player.Tap("close");
    return dates;
  };
  OpenMap(player);
  player.Tap("awardToggle");
  EXPECT_TRUE(player.Sees("nonMedalTip"));
  EXPECT_FALSE(player.Sees("level"));
  player.Tap("close");

  const std::string firstDay = TimeTool::GetDate().ToString();
  // Two events finished on one day share an entry; finishing one the day after adds a second
  // behind it.
  EXPECT_THAT(finishEventAndListDates(1), testing::ElementsAre(firstDay));
  EXPECT_THAT(finishEventAndListDates(2), testing::ElementsAre(firstDay));
  player.MoveWallClock(24h);
  const std::string secondDay = TimeTool::GetDate().ToString();
  EXPECT_THAT(finishEventAndListDates(2), testing::ElementsAre(firstDay, secondDay));
}

}  // namespace
}  // namespace kelvadra::Adventure
