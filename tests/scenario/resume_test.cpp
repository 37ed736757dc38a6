/*
 * Quits or kills the game at awkward moments and checks what the next launch brings back. A Device
 * keeps its saved data from one Run to the next, and each Run is a launch with a Player of its
 * own. Most checks compare the SettledGame of one launch, which holds board, tray, score and combo
 * text, with that of a later one.
 */
#include "engine/core/files.h"
#include "scenario/adventure_steps.h"
#include "scenario/classic_aids.h"
#include "support/save_texts.h"

namespace kelvadra {
namespace {

auto ResumedGame(Player& player) {
  player.StartClassic();
  return SettledGame(player);
}

void ExpectAFreshGame(Player& player) {
  player.StartClassic();
  EXPECT_EQ(player.Board(), PictureOf({}));
  EXPECT_EQ(player.Score(), 0);
}

void PlayALittle(Player& player) {
  player.StartClassic();
  ClearARow(player);
}

TEST(Resume, ClassicGameComesBackAfterQuit) {
  Device device;
  const auto left = device.Run([](Player& player) {
    player.FinishTutorial();
    player.PlayMoves(10);
    return SettledGame(player);
  });
  // Guards the comparison below, which two empty games would pass as well.
  EXPECT_GT(std::get<2>(left), 0);
  EXPECT_EQ(device.Run(ResumedGame), left);

  // Neither a quit on the home page nor one in the middle of the resume harms it.
  device.Run([](Player& player) { player.Wait(1s); });
  device.Run([](Player& player) {
    player.Tap("newPlayGame");
    player.Wait(1.5s);
  });
  EXPECT_EQ(device.Run(ResumedGame), left);
}

TEST(Resume, AMinimisedGameSurvivesAKillWithItsHeldPieceBackInTheTray) {
  Device device(Given::ReturningPlayer);
  const auto left = device.Run(
      [](Player& player) {
        PlayALittle(player);
        // Taken before the piece is lifted, so the tray still holds all that the next launch must
        // show.
        const auto seen = SettledGame(player);
        player.PickUp(1);
        player.HoldOver({8, 8});
        player.Pause();
        return seen;
      },
      Device::Ending::Kill);
  EXPECT_EQ(device.Run(ResumedGame), left);
}

TEST(Resume, AQuitInTheMomentOfEmptyingTheBoardLosesNoPoints) {
  Device device(Given::ReturningPlayer);
  device.Run(PlayALittle);
  device.Run([](Player& player) {
    player.StartClassic();
    player.Arrange({".22222222"}, {Block(), Block()});
    // The block fills the only gap of the only row, which empties the board. The launch ends right
    // after the drop, with no wait for the points to be counted up.
    player.Drag(0, {0, 0});
  });
  // 11 from the launch before, 1 for the cell, 20 for a row as the second clear of the streak, and
  // 300 for the empty board make 332. In the tray 0 marks a used place, and the second block keeps
  // its own.
  EXPECT_EQ(device.Run(ResumedGame), std::tuple(PictureOf({}), std::array{0, Block().shapeType, 0},
                                                11 + 1 + 20 + 300, "combo 1"));
}

// The finished game is forgotten in memory, and the file follows whichever mode is left last.
void PlayAnAdventureLevel(Player& player) {
  player.Tap("continueBtn");
  player.WaitForTurn();
  LeaveForHome(player);
  Adventure::StartLevel(player);
  player.PlayMoves(1);
}

TEST(Resume, AFinishedGameDoesNotComeBack) {
  // The first case quits with the offer still unanswered, which must count as finished too. The
  // others wait until the offer has run out and the record window is open.
  const std::pair<std::string_view, bool> endings[] = {{WindowName::GAME_FAILED_REVIVE_VIEW, false},
                                                       {WindowName::GAME_BREAK_RECORD_VIEW, false},
                                                       {WindowName::GAME_BREAK_RECORD_VIEW, true}};
  for (const auto& [window, playsOn] : endings) {
    SCOPED_TRACE(testing::Message() << window << (playsOn ? ", then an adventure level" : ""));
    Device device(Adventure::At(1, 1));
    device.Run(PlayALittle);
    device.Run([&](Player& player) {
      player.StartClassic();
      LoseWith(player, 700);
      player.WaitFor(window);
      if (playsOn) PlayAnAdventureLevel(player);
    });
    device.Run([](Player& player) {
      ExpectAFreshGame(player);
      EXPECT_EQ(player.Text("maxScoreText"), "700");
    });
  }
}

// As by hand: such a file has no digest, so only the rules can tell the damage.
void PutAPieceThatDoesNotExistInto(const std::filesystem::path& file) {
  auto saved = WithoutDigest(nlohmann::json::parse(ReadFile(file).value()));
  // at() throws when a key is missing, so a changed layout of the save fails here rather than
  // leaving the file undamaged.
  saved.at("save.normal.board.game.key").at("willPutShapes").at(1).at("shapeType") = 69;
  ASSERT_TRUE(WriteFile(file, saved.dump()));
}

TEST(Resume, ARecordWithAPieceThatDoesNotExistComesFromTheLastGoodCopyOrCostsOnlyTheBoard) {
  Device device(Given::ReturningPlayer);
  const auto played = device.Run([](Player& player) {
    PlayALittle(player);
    return SettledGame(player);
  });
  const std::filesystem::path file = device.facts.dataFolder / "GameSaveSetting";
  PutAPieceThatDoesNotExistInto(file);
  EXPECT_EQ(device.Run(ResumedGame), played);

  // The launch above has used the file again, so it is damaged anew, this time together with its
  // copy. += appends to the file name, where / would name something inside a folder.
  PutAPieceThatDoesNotExistInto(file);
  PutAPieceThatDoesNotExistInto(std::filesystem::path(file) += ".bak");
  const auto left = device.Run([](Player& player) {
    ExpectAFreshGame(player);
    // The best score outlives the lost board: 1 for the cell and 10 for the row of PlayALittle.
    EXPECT_EQ(player.Text("maxScoreText"), "11");
    player.PlayMoves(1);
    return SettledGame(player);
  });
  EXPECT_EQ(device.Run(ResumedGame), left);
}

}  // namespace
}  // namespace kelvadra
