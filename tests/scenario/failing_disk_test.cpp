#include <gmock/gmock.h>

#include "config/i18n.h"
#include "engine/core/files.h"
#include "engine/storage/save_store.h"
#include "player/device.h"
#include "player/given.h"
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

// The pictures and words of the record ribbon that the message covers.
int CoveredOfTheRibbon(const CommonFloatTipsUI& message) {
  const Rect plate = OnScreen(*message.msgBg);
  const Node& ribbon = *Scene::Current().Find("breakRecordTrail");
  int covered = 0;
  for (const Image* image : ribbon.GetAllInChildren<Image>()) {
    covered += OnScreen(*image).Overlaps(plate);
  }
  for (const Label* label : ribbon.GetAllInChildren<Label>()) {
    covered += OnScreen(*label).Overlaps(plate);
  }
  return covered;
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
    Saves().Flush();
    player.WaitUntil([&] { return player.Reads(message); }, "the message", 3s);
    const auto& shown = *Scene::Current().Find<CommonFloatTipsUI>();
    EXPECT_TRUE(player.Sees("breakRecordTrail"));
    EXPECT_EQ(CoveredOfTheRibbon(shown), 0);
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

INSTANTIATE_TEST_SUITE_P(FullOrReadOnly, FailingDisk,
                         testing::Values(std::errc::no_space_on_device,
                                         std::errc::read_only_file_system));

}  // namespace
}  // namespace kelvadra
