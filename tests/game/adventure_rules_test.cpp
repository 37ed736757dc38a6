/*
 * Plays adventure levels through the board fixture and checks the rules, the view and the saved
 * player state together. A typical test starts a level, replaces its board and blocks with a small
 * arrangement, drops one block and then lets time pass, because the rules settle at once while the
 * view and the end of the game follow later. The event manager is a single shared instance that
 * works from the current user's event and level, so these are set before it is asked. The last
 * tests feed layouts and targets to the parsing code without a game.
 */
#include <fmt/format.h>

#include "config/i18n.h"
#include "config/res.h"
#include "config/table_manager.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/text_asset.h"
#include "foundation/time_tool.h"
#include "game/board_game.h"

namespace kelvadra {
namespace {

// Levels of event 1: the first asks for a score, the second for gems. Their table rows are 1000 *
// event + level, so 1001 and 1002.
constexpr int SCORE_LEVEL = 1;
constexpr int GEM_LEVEL = 2;

class AdventureRules : public testing::Test, protected BoardGame {
 protected:
  static EventActivityManager& Events() { return EventActivityManager::Instance(); }

  // One cell at (0, 0) clears the top row, and leaves no room for the block beside it.
  void ArrangeLastMove(const std::string& topRow) {
    BoardPicture rows(9, "#########");
    rows[0] = topRow;
    // Only the top row gets free, and the 2 by 2 block needs two rows, so the game is lost unless
    // the target is found to be met first.
    Arrange(rows, {Block(), Block(2, 2)});
  }
};

TEST_F(AdventureRules, AnEventRunsFromItsFirstEntryAndTheRotationWraps) {
  EXPECT_FALSE(Events().CheckInProgressEvent());
  EXPECT_EQ(User().CurEventId(), -1);
  EnterLevel(5);
  // An event without a start time cannot run out, even after a thousand days.
  host.AdvanceClock(24h * 1000);
  EXPECT_FALSE(Events().CheckInProgressEvent());

  for (const int next : {2, 3, 4, 1}) {
    const std::string name = Events().GetCurrentEventName();
    User().SetEventStartTime(TimeTool::GetCurTimeStamp());
    host.AdvanceClockTo(WallTime(std::chrono::seconds(Events().GetEventEndTimeStamp())));
    // The end second still belongs to the event; it is over only once the clock has passed it.
    EXPECT_FALSE(Events().CheckInProgressEvent());
    host.AdvanceClock(1.5s);
    EXPECT_TRUE(Events().CheckInProgressEvent());
    EXPECT_EQ(Events().CombineEventLevelId(), next * 1000 + 1);
    // The start time is cleared with each change, so the next event waits for its own, which the
    // loop sets in its next round.
    EXPECT_EQ(User().EventStartTime(), -1);
    EXPECT_EQ(Events().GetLastEventName(), name);
  }
}

TEST_F(AdventureRules, ALevelLiesBetweenTwoMilestones) {
  // Level, segment and fraction. The fraction is compared exactly, and level 49 shows that the
  // last segment stays full instead of running past 1.
  const std::tuple<int, int, float> places[] = {
      {1, 0, 0}, {7, 2, 1.f / 3}, {48, 15, 1}, {49, 15, 1}};
  for (const auto& [level, segment, fraction] : places) {
    EnterLevel(level);
    EXPECT_THAT(Events().GetPercentOfEvent(), testing::FieldsAre(segment, fraction));
  }
}

TEST_F(AdventureRules, ALevelStartsOnItsLayoutAndEveryShippedOneIsPlayable) {
  StartLevel(GEM_LEVEL);
  const EventLevel level = Events().GetAdventureEventLevel().value();
  for (const Vec2i cell : ~GridMatrix()) {
    // The layout runs along x first: cell (2, 1) is entry 2 + 9 * 1 = 11.
    EXPECT_EQ(Rules().Cells()[cell.x][cell.y], GridType{level.LevelGridData[cell.x + 9 * cell.y]});
  }
  for (const Tab_Eventconfig& event : *TableManager::GetEventconfig()) {
    User().SetCurEventId(event.Id);
    for (int number = 1; number <= event.LevelCounts; ++number) {
      EnterLevel(number);
      EXPECT_TRUE(Events().IsLevelPlayable()) << Events().CombineEventLevelId();
    }
  }
}

TEST_F(AdventureRules, TheLastGemWinsEvenWhenNothingFitsAfterIt) {
  StartLevel(GEM_LEVEL);
  for (TargetInfo& target : Rules().TargetInfoList()) target.num = 0;
  TargetInfo& wanted = Rules().TargetInfoList().front();
  wanted.num = 1;
  // The picture has one character for each cell, so the type is written in hexadecimal: a gem of
  // type 12 becomes "c".
  ArrangeLastMove(fmt::format(".{:x}2222222", static_cast<int>(wanted.type)));
  Drag(0, {0, 0});
  // The target is already met here, but the game still runs, with touches locked, until the view
  // has caught up.
  EXPECT_TRUE(IsTouchLocked());
  EXPECT_EQ(Rules().GetGameState(), GameState::Running);
  EXPECT_EQ(Rules().CalEventTargetPercent(), 100);

  Advance(1.3s);
  EXPECT_TRUE(View().targetItems.front()->checkedImage->IsActive());
  EXPECT_EQ(View().noSpaceLeftText->Text(), I18N::T("UI_GAME_FINISHED"));
  EXPECT_EQ(Rules().GetGameState(), GameState::End);
}

TEST_F(AdventureRules, TheTargetScoreWinsEvenWhenNothingFitsAfterIt) {
  StartLevel(SCORE_LEVEL);
  const int target = Rules().TargetInfoList().front().num;
  Rules().SetScore(target - 5);
  ArrangeLastMove(".22222222");
  Drag(0, {0, 0});
  Advance(0.5s);
  // One for the cell and ten for the line take the score 6 past the target, yet the label stops at
  // the target.
  EXPECT_EQ(View().earnScoreText->Text(), std::to_string(target));
  EXPECT_EQ(View().scoreProgress->fillAmount, 1);
  EXPECT_EQ(View().noSpaceLeftText->Text(), I18N::T("UI_GAME_FINISHED"));
  EXPECT_EQ(Rules().GetGameState(), GameState::End);
}

// Records the gem type from each target notification in the order of arrival, so a test can see
// gems that no counter on the screen takes up.
class GemListener : public Mediator {
 public:
  std::vector<GridType> gems;

  GemListener() : Mediator("GemListener") {}

  std::vector<std::string_view> ListNotificationInterests() const override {
    return {NotiName::UPDATE_DIAMOND_TARGET_VIEW};
  }
  void HandleNotification(const Notification& news) override {
    gems.push_back(news.Body<GridType>());
  }
};

TEST_F(AdventureRules, AGemInTwoLinesCountsOnceAndOneWithoutACounterIsReportedUnflown) {
  StartLevel(GEM_LEVEL);
  TargetInfo& wanted = Rules().TargetInfoList().front();
  wanted.num = 5;
  // The dropped cell completes both the top row and the 3 by 3 square in the corner, and the gem
  // at (1, 0) lies in both. The count must fall from 5 to 4, not to 3.
  Arrange({fmt::format(".{:x}2222222", static_cast<int>(wanted.type)), "222", "222"}, {Block()});
  Drag(0, {0, 0});
  EXPECT_EQ(wanted.num, 4);
  EXPECT_TRUE(Scene::Current().Find("flyingGem"));
  Advance(1.5s);
  // The rule's count fell at once; the label is read only after the gem has had time to fly.
  EXPECT_EQ(View().targetItems.front()->targetNum->Text(), "4");

  GoHome();
  StartLevel(SCORE_LEVEL);
  const auto listener = std::make_shared<GemListener>();
  GameFacade::Instance().RegisterMediator(listener);
  // Holds the six gem types 8 to d, none of which a score level counts, so all six are reported
  // without a flight.
  Arrange({".89abcd22"}, {Block()});
  Drag(0, {0, 0});
  EXPECT_EQ(Rules().Score(), 11);
  EXPECT_FALSE(View().GetNode().FindDescendant("flyingGem"));
  EXPECT_THAT(listener->gems, testing::SizeIs(6));
}

TEST_F(AdventureRules, ALevelWithABrokenLayoutDoesNotStartAndLosesNothing) {
  StartLevel(SCORE_LEVEL);
  GoHome();
  Assets().Register("Assets/Game/GameRes/Texts/EventLevel/1001.json",
                    std::make_shared<TextAsset>("{}"));
  EventManager::Send(GameEvents::GameAgain{GameType::Adventure});
  Frames(2);
  EXPECT_FALSE(Windows().GetUI<CoreGameView>());
  // Leaving the first game kept its board and counted one start. A start that fails on its layout
  // must change neither, so the layout has to be checked before they are touched.
  EXPECT_TRUE(SaveManager::Instance().IsGridsValid(GameType::Adventure));
  EXPECT_EQ(User().AdventureGameStartTimes(), 1);
}

// Each of these leaves the level's row in the table, but nothing that could be played.
TEST_F(AdventureRules, ALevelWithoutItsLayoutOrWithUnusableTargetsDoesNotStart) {
  const std::pair<const char*, std::function<void(Tab_Eventlevel&)>> faults[] = {
      {"no layout", [](Tab_Eventlevel& row) { row.TemplateID = 0; }},
      {"no count", [](Tab_Eventlevel& row) { row.TargetCount.clear(); }},
      {"a colour as the gem",
       [](Tab_Eventlevel& row) {
         row.TargetType = static_cast<int>(EventTargetType::Diamond);
         row.Target = {static_cast<int>(GridType::Red)};
       }},
  };
  StartLevel(SCORE_LEVEL);
  GoHome();
  // The game only reads the tables, so a damaged row has to come in behind its back.
  auto& levels = const_cast<Table&>(*TableManager::Current()).EventlevelById;
  const Tab_Eventlevel sound = *levels.Find(1000 + SCORE_LEVEL);
  for (const auto& [fault, damage] : faults) {
    SCOPED_TRACE(fault);
    // Starts from the sound row each time, so the faults do not add up.
    Tab_Eventlevel row = sound;
    damage(row);
    levels.Set(row);
    EventManager::Send(GameEvents::AdvantureGameStart{});
    Frames(2);
    EXPECT_TRUE(Reads(I18N::T("UI_EVENT_LEVEL_UNAVAILABLE")));
    EXPECT_FALSE(Windows().GetUI<CoreGameView>());
    EXPECT_TRUE(SaveManager::Instance().IsGridsValid(GameType::Adventure));
    EXPECT_EQ(User().AdventureGameStartTimes(), 1);
    // Gives the notice time to go, as one still on the screen would satisfy the check of the next
    // round.
    Advance(3s);
  }
  // The row was changed in the current tables themselves, so it is put back for whoever reads them
  // next.
  levels.Set(sound);
}

// Only the lines count here: the streak and an emptied board pay in the classic game alone.
TEST_F(AdventureRules, ALevelPaysForTheLinesWhateverTheStreakAndTheEmptiedBoard) {
  StartLevel(SCORE_LEVEL);
  // Two clearing moves in a row make a streak, and the second board has nothing left after its
  // line. Both pay 1 + 10.
  for (const BoardPicture& board : {BoardPicture{".22222222", "3"}, BoardPicture{".22222222"}}) {
    const int before = Rules().Score();
    Arrange(board, {Block(), Block()});
    Drag(0, {0, 0});
    EXPECT_EQ(Rules().Score(), before + 1 + 10);
  }
  ASSERT_TRUE(Rules().CheckEmptyBoard());
  Advance(1.5s);
  EXPECT_EQ(TimesHeard(Res::SOUND_VOICE_UNBELIEVABLE), 0);
}

TEST(LevelData, ALayoutIsEightyOneGridTypes) {
  const auto layout = [](int zeros, std::string_view last) {
    return LevelParser::ParseLayout(
        fmt::format(R"({{"LevelGridData":[{},{}]}})", fmt::join(std::vector(zeros, 0), ","), last));
  };
  EXPECT_EQ(layout(80, "13").value().LevelGridData[80], 13);
  EXPECT_EQ(layout(80, "-1").value().LevelGridData[80], -1);
  // Types run from -1 to 13, so 14 and -2 are just outside. "0,0" makes 82 entries, and 4294967297
  // is 2^32 + 1, which would pass as 1 if it were cut to 32 bits.
  for (const char* last : {"14", "-2", "1.5", "\"1\"", "null", "0,0", "4294967297", ""}) {
    EXPECT_FALSE(layout(80, last)) << last;
  }
  EXPECT_FALSE(layout(79, "0"));
  EXPECT_FALSE(LevelParser::ParseLayout("[]"));
}

TEST(LevelData, OnlyUsableTargetsAreGiven) {
  const auto targets = [](int type, std::vector<int> gems, std::vector<int> counts) {
    return EventActivityManager::TargetsOf(
        {.TargetType = type, .Target = std::move(gems), .TargetCount = std::move(counts)});
  };
  EXPECT_THAT(targets(1, {}, {1500}), testing::ElementsAre(TargetInfo{GridType::None, 1500}));
  EXPECT_THAT(targets(2, {8, 12}, {10, 6}), testing::ElementsAre(TargetInfo{GridType::GreenGem, 10},
                                                                 TargetInfo{GridType::CyanGem, 6}));
  // Each has one fault: an unknown type, a missing or zero count, fewer counts than gems, a type
  // that is no gem (7 or -1), the same gem twice, or, in the last, more gems than a level may ask
  // for, though all six are valid.
  const std::vector<TargetInfo> unusable[] = {
      targets(3, {8}, {1}),       targets(1, {}, {}),
      targets(1, {}, {0}),        targets(2, {}, {}),
      targets(2, {8, 9}, {1}),    targets(2, {7}, {1}),
      targets(2, {-1}, {1}),      targets(2, {8}, {0}),
      targets(2, {8, 8}, {1, 1}), targets(2, {8, 9, 10, 11, 12, 13}, {1, 1, 1, 1, 1, 1}),
  };
  EXPECT_THAT(unusable, testing::Each(testing::IsEmpty()));
}

}  // namespace
}  // namespace kelvadra
