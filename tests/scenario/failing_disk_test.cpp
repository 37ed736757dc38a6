#include <map>
#include <set>

#include <gmock/gmock.h>

#include "config/i18n.h"
#include "engine/core/files.h"
#include "engine/storage/save_store.h"
#include "player/device.h"
#include "player/given.h"
#include "scenario/adventure_steps.h"
#include "scenario/classic_aids.h"
#include "screens/common_float_tips_ui.h"
#include "support/captured_log.h"

namespace kelvadra {
namespace {

// Whether the floating message comes up within three seconds; once it has, it is waited out.
bool IsToldOfFailingSaves(Player& player) {
  const std::string message = I18N::T("UI_COMMON_SAVEFAIL");
  for (int frame = 0; frame < 180; ++frame, player.Wait(1.0s / 60)) {
    if (!player.Reads(message)) continue;
    player.WaitUntil([&] { return !player.Reads(message); }, "the message to go");
    return true;
  }
  return false;
}

// What a node covers on the screen.
Rect OnScreen(const Component& drawn) {
  const Node& node = drawn.GetNode();
  const Vec2 from = Player::OnScreen(drawn, -node.pivot * node.Size());
  const Vec2 to = Player::OnScreen(drawn, (Vec2(1) - node.pivot) * node.Size());
  return {{std::min(from.x, to.x), std::min(from.y, to.y)},
          {std::max(from.x, to.x), std::max(from.y, to.y)}};
}

// The pictures and words of a part of the screen that the message covers.
int Covered(const CommonFloatTipsUI& message, const Node& part) {
  const Rect plate = OnScreen(*message.msgBg);
  const auto covered = [&](const auto* drawn) { return OnScreen(*drawn).Overlaps(plate); };
  return static_cast<int>(std::ranges::count_if(part.GetAllInChildren<Image>(), covered) +
                          std::ranges::count_if(part.GetAllInChildren<Label>(), covered));
}

const CommonFloatTipsUI& AwaitTheMessage(Player& player) {
  // The writer's thread finds the fault in its own time; the game time of a test runs faster.
  Saves().Flush();
  player.WaitUntil([&] { return player.Reads(I18N::T("UI_COMMON_SAVEFAIL")); }, "the message", 3s);
  return *Scene::Current().Find<CommonFloatTipsUI>();
}

// Looks at each frame for as long as the message can be read, since what is shown may move.
void ExpectToHideNone(Player& player, std::string_view window,
                      const std::vector<std::string_view>& parts) {
  const CommonFloatTipsUI& message = AwaitTheMessage(player);
  std::set<std::string_view> seen;
  std::map<std::string_view, double> hidden;  // Each part that was, from when.
  while (message.msgText->color.a > 0.5f) {
    const Node& shown = UIManager::Instance()->GetUI(window)->GetNode();
    for (const std::string_view name : parts) {
      const Node* part = shown.FindDescendant(name, Hidden::Skip);
      if (!part) continue;
      seen.insert(name);
      if (Covered(message, *part) > 0) hidden.try_emplace(name, player.host.Now().count());
    }
    player.Wait(1.0s / 60);
  }
  EXPECT_THAT(hidden, IsEmpty());
  EXPECT_GE(message.GetNode().scale.y, 0.7f) << "large enough to be read";
  EXPECT_EQ(seen.size(), parts.size()) << "every part was there to be hidden";
}

void FailTheDisk() {
  dynamic_cast<platform::HeadlessHost&>(App().GetHost())
      .SetDiskFault(std::make_error_code(std::errc::no_space_on_device));
}

std::string FileBytes(const std::filesystem::path& file) { return ReadFile(file).value_or(""); }

class FailingDisk : public testing::TestWithParam<std::errc> {};

TEST_P(FailingDisk, ToldOnceKeepsTheLastGoodFilesWholeAndSavesTheNewestOnceThereIsRoom) {
  Device device(Given::ReturningPlayer);
  const std::filesystem::path boards = device.facts.dataFolder / "GameSaveSetting";
  const auto newest = device.Run([&](Player& player) {
    player.StartClassic();
    player.PlayMoves(2);
    player.StayAway(1s);
    const std::string saved = FileBytes(boards);
    EXPECT_FALSE(IsToldOfFailingSaves(player));

    player.host.SetDiskFault(std::make_error_code(GetParam()));
    player.PlayMoves(2);
    player.StayAway(1s);
    EXPECT_TRUE(IsToldOfFailingSaves(player));
    EXPECT_EQ(FileBytes(boards), saved) << "a failed save tears nothing";
    player.PlayMoves(1);
    player.StayAway(1s);
    EXPECT_FALSE(IsToldOfFailingSaves(player)) << "once is enough";

    player.host.SetDiskFault({});
    player.StayAway(1s);
    EXPECT_NE(FileBytes(boards), saved);
    EXPECT_FALSE(IsToldOfFailingSaves(player));
    player.host.SetDiskFault(std::make_error_code(GetParam()));
    player.StayAway(1s);
    EXPECT_TRUE(IsToldOfFailingSaves(player)) << "told again once saving worked in between";
    player.host.SetDiskFault({});
    player.PlayMoves(1);
    return SettledGame(player);
  });
  EXPECT_EQ(device.Run([](Player& player) {
    player.StartClassic();
    return SettledGame(player);
  }),
            newest);
}

// The failure is reported while the loading page is still up, before there are windows to tell it.
TEST_P(FailingDisk, FromTheStartIsToldOnceTheHomePageShows) {
  Device device([] {
    Given::ReturningPlayer();
    auto& host = dynamic_cast<platform::HeadlessHost&>(App().GetHost());
    host.SetDiskFault(std::make_error_code(GetParam()));
    User().SetMaxScore(1);
    Saves().Flush();
  });
  device.Run([](Player& player) {
    player.WaitFor(WindowName::HOME_PAGE_UI);
    EXPECT_TRUE(IsToldOfFailingSaves(player));
    // A quit that still could not write would end in failure.
    player.host.SetDiskFault({});
  });
}

// A desktop may end the program without pausing it first, so the player learns of the failure from
// the move that could not be written, and a quit that cannot write either says so and fails.
TEST_P(FailingDisk, IsToldDuringPlayAndAQuitThatCannotWriteEndsInFailure) {
  Player player(Given::ReturningPlayer);
  player.StartClassic();
  player.PlayMoves(1);
  EXPECT_FALSE(IsToldOfFailingSaves(player));
  const std::error_code fault = std::make_error_code(GetParam());
  player.host.SetDiskFault(fault);
  player.PlayMoves(1);
  // The writer's thread finds the fault in its own time; the game time of a test runs faster.
  Saves().Flush();
  EXPECT_TRUE(IsToldOfFailingSaves(player));

  const CapturedLog log;
  player.Quit();
  EXPECT_EQ(player.loop.ExitCode(), EXIT_FAILURE);
  const std::string line = fmt::format(
      "{} is not saved: {}", (player.folder.Path() / "GameSaveSetting").string(), fault.message());
  EXPECT_THAT(log.lines, testing::Contains(line));
}

// The new best is what fails to be saved, while its ribbon crosses the board.
TEST_P(FailingDisk, IsToldBesideTheRecordRibbonAndAgainAtEveryGameEndAndHomePage) {
  Device device([] {
    Given::BestScore(5);
    User().SetPopRate(true);
  });
  device.Run([](Player& player) {
    const std::string message = I18N::T("UI_COMMON_SAVEFAIL");
    player.StartClassic();
    player.host.SetDiskFault(std::make_error_code(GetParam()));
    ClearARow(player);
    // The writer's thread finds the fault in its own time; the game time of a test runs faster.
    const CommonFloatTipsUI& shown = AwaitTheMessage(player);
    EXPECT_TRUE(player.Sees("breakRecordTrail"));
    EXPECT_EQ(Covered(shown, *Scene::Current().Find("breakRecordTrail")), 0);
    EXPECT_EQ(Covered(shown, *Scene::Current().Find("bottomTrans")), 0) << "the tray";
    player.Wait(2.5s);
    EXPECT_EQ(shown.msgText->color.a, 1) << "still there to be read";
    player.WaitUntil([&] { return !player.Reads(message); }, "the message to go");

    LoseWith(player, 60);
    player.WaitFor(WindowName::GAME_BREAK_RECORD_VIEW);
    EXPECT_TRUE(IsToldOfFailingSaves(player)) << "at the end of a game";
    player.Tap("continueBtn");
    LeaveForHome(player);
    EXPECT_TRUE(IsToldOfFailingSaves(player)) << "on the home page";

    player.host.SetDiskFault({});
    player.StayAway(1s);
    player.StartClassic();
    LeaveForHome(player);
    EXPECT_FALSE(IsToldOfFailingSaves(player)) << "once saving works again";
  });
}

// The tables are read after the player's data.
void StartAGemLevel(Player& player) {
  while (!Adventure::Events().IsGemTargetLevel())
    User().SetCurEventLevel(User().CurEventLevel() + 1);
  Adventure::StartLevel(player);
}

// On screens of each shape.
class FailingSaves : public testing::TestWithParam<Vec2i> {
 protected:
  static DeviceFacts Screen() {
    DeviceFacts facts;
    facts.screenSize = GetParam();
    return facts;
  }
};

// Told at the end of a game, the failure leaves the result to be read and its buttons to be seen.
TEST_P(FailingSaves, HideNothingOfAClassicResult) {
  Player player(
      [] {
        Given::BestScore(5);
        User().SetPopRate(true);
      },
      Screen());
  player.StartClassic();
  FailTheDisk();
  ClearARow(player);
  Saves().Flush();
  ASSERT_TRUE(IsToldOfFailingSaves(player)) << "as the failure begins";
  LoseWith(player, 60);
  player.WaitFor(WindowName::GAME_BREAK_RECORD_VIEW);
  ExpectToHideNone(
      player, WindowName::GAME_BREAK_RECORD_VIEW,
      {"tex_crown_large", "tex_laurel", "UI_RECORD_TITLE", "maxScoreText", "continueBtn"});
  player.Tap("continueBtn");
  ASSERT_TRUE(player.WaitForTurn());
  LoseWith(player, 30);
  player.WaitFor(WindowName::GAME_OVER_VIEW);
  ExpectToHideNone(player, WindowName::GAME_OVER_VIEW,
                   {"UI_GAMEOVER_TITLE", "UI_COMMON_SCORE", "scoreText", "best", "continueBtn"});
}

TEST_P(FailingSaves, HideNothingOfAFailedLevel) {
  Player player(Adventure::At(1, 1), Screen());
  StartAGemLevel(player);
  FailTheDisk();
  Adventure::GetStuck(player);
  player.WaitFor(WindowName::ADVANTURE_FAILED_VIEW);
  ExpectToHideNone(player, WindowName::ADVANTURE_FAILED_VIEW,
                   {"UI_FAILED_TITLE", "UI_FAILED_REMAINING", "gems", "retry"});
}

TEST_P(FailingSaves, HideNothingOfACompletedLevel) {
  Player player(Adventure::At(1, 1), Screen());
  StartAGemLevel(player);
  FailTheDisk();
  Adventure::WinAtOnce(player);
  ExpectToHideNone(player, WindowName::ADVANTURE_WELLDONE,
                   {"UI_WELLDONE_TITLE", "tex_complete_island", "diamondNode", "nextLevel"});
}

TEST_P(FailingSaves, HideNothingOfTheHomePage) {
  Player player(
      [] {
        Given::BestScore(1000);
        FailTheDisk();
        Saves().Flush();
      },
      Screen());
  player.WaitFor(WindowName::HOME_PAGE_UI);
  ExpectToHideNone(player, WindowName::HOME_PAGE_UI,
                   {"tex_logo", "eventMapName", "eventMapImage", "newPlayGame", "advanture"});
}

// A new player learns to play with the failure on screen: the hand and the hints stay in sight.
TEST_P(FailingSaves, HideNothingOfTheGuide) {
  Player player(
      [] {
        FailTheDisk();
        User().SetPopRate(true);
        Saves().Flush();
      },
      Screen());
  ExpectToHideNone(player, WindowName::CORE_GAME_VIEW,
                   {"guideHandNode", "guideIntoText", "bottomTrans"});
}

INSTANTIATE_TEST_SUITE_P(EachShape, FailingSaves,
                         testing::Values(Vec2i{1080, 1920}, Vec2i{1080, 2400}, Vec2i{1440, 1920}),
                         [](const auto& shape) {
                           return std::to_string(shape.param.x) + "x" +
                                  std::to_string(shape.param.y);
                         });

INSTANTIATE_TEST_SUITE_P(FullOrReadOnly, FailingDisk,
                         testing::Values(std::errc::no_space_on_device,
                                         std::errc::read_only_file_system));

}  // namespace
}  // namespace kelvadra
