/*
 * Sets up boards by hand, drops a piece and compares the points, words, sounds and combo badge
 * with fixed values. Clear builds the lines around a square gap and returns their points alone,
 * while Miss places pieces that clear nothing. Two misses keep a streak and three end it, so the
 * order of these calls decides the multiplier of the next clear.
 */
#include <fmt/format.h>

#include "puzzle/board/combo_handler.h"
#include "scenario/classic_aids.h"
#include "ui/ui_helper.h"

namespace kelvadra {
namespace {

// The lines that a square piece completes in the top left corner.
struct Lines {
  int rows = 0;
  int columns = 0;
  bool hasBox = false;

  // The piece is as wide as the rows are many, so rows must be at least 1 and no fewer than
  // columns. With {1, 2} the second column would be full before the piece lands. A piece of side 3
  // fills the box by itself, so three rows go with hasBox.
  int Side() const { return rows; }
};

class Scoring : public testing::Test {
 protected:
  Scoring() { player.StartClassic(); }

  // Returns the points of the clear, without those for the piece's own cells.
  int Clear(const Lines& lines) {
    BoardCells cells{};
    for (const Cell cell : ~GridMatrix()) {
      const int distance = std::max(cell.x, cell.y);
      const bool isInLine =
          cell.y < lines.rows || cell.x < lines.columns || (lines.hasBox && distance < 3);
      // Cells nearer the corner than the side stay empty for the piece. {2, 2} fills two rows and
      // two columns except for the 2 by 2 corner.
      if (isInLine && distance >= lines.Side()) cells[cell.x][cell.y] = GridType::Red;
    }
    // One cell outside the lines keeps the board from being emptied, which would add 300 points.
    cells[8][8] = GridType::Red;
    const int before = player.Score();
    player.Arrange(PictureOf(cells), {Block(lines.Side(), lines.Side()), Block()});
    player.Drag(0, {0, lines.Side() - 1});
    player.Wait(1.5s);
    return player.Score() - before - lines.Side() * lines.Side();
  }

  void Miss(int times) {
    for (int miss = 0; miss < times; ++miss) {
      player.Arrange({}, {Block(), Block()});
      player.Drag(0, {4, 4});
    }
    player.Wait(0.5s);
  }

  Player player{Given::ReturningPlayer};
};

TEST_F(Scoring, AFirstClearPaysAndIsGreetedByItsLines) {
  const struct {
    Lines lines;
    int points;
    std::string_view word, voice;
  } cases[] = {
      {{1, 0}, 10},
      {{1, 1}, 20, "Good!", Res::SOUND_VOICE_GOOD},
      {{1, 1, true}, 60, "Great!", Res::SOUND_VOICE_GREAT},
      {{2, 2}, 120, "Awesome!", Res::SOUND_VOICE_AWESOME},
      {{2, 2, true}, 200, "Excellent!", Res::SOUND_VOICE_EXCELLENT},
      {{3, 2, true}, 300, "Excellent!", Res::SOUND_VOICE_EXCELLENT},
      {{3, 3, true}, 350, "Excellent!", Res::SOUND_VOICE_EXCELLENT},
  };
  for (const auto& [lines, points, word, voice] : cases) {
    SCOPED_TRACE(points);
    const int spoken = player.TimesHeard(voice);
    EXPECT_EQ(Clear(lines), points);
    EXPECT_TRUE(player.Reads(fmt::format("+{}", points)));
    EXPECT_EQ(player.Text("comboStateText"), "combo");
    if (!word.empty()) {
      EXPECT_TRUE(player.Reads(word));
      EXPECT_EQ(player.TimesHeard(voice), spoken + 1);
    }
    // Ends the streak, so that the next case is again paid as a first clear.
    Miss(3);
  }
}

TEST_F(Scoring, AStreakMultipliesEachClearAndRaisesItsSound) {
  EXPECT_EQ(Clear({1, 0}), 10);
  // Three lines are worth 60, doubled as the second clear. After two misses come 10 times 3 and 20
  // times 4.
  EXPECT_EQ(Clear({1, 1, true}), 120);
  Miss(2);
  EXPECT_EQ(Clear({1, 0}), 30);
  EXPECT_EQ(Clear({1, 1}), 80);
  EXPECT_EQ(player.Text("comboStateText"), "combo 3");
  for (const auto sound :
       {Res::SOUND_CLEAR_0, Res::SOUND_CLEAR_1, Res::SOUND_CLEAR_2, Res::SOUND_CLEAR_3}) {
    EXPECT_EQ(player.TimesHeard(sound), 1) << sound;
  }
  Miss(3);
  EXPECT_EQ(Clear({1, 0}), 10);
}

TEST_F(Scoring, AnEmptiedBoardInAComboPaysBothAndPlayGoesOn) {
  Clear({1, 0});
  player.Arrange({".22222222", "2", "2", "2", "2", "2", "2", "2", "2"}, {Block(), Block()});
  player.Drag(0, {0, 0});
  player.Wait(1.6s);
  // 11 from the first clear, 1 for the cell, a row and a column worth 20 doubled to 40, and 300
  // for the empty board.
  EXPECT_EQ(player.Score(), 11 + 1 + 40 + 300);
  EXPECT_TRUE(player.Reads("300") && player.Reads("Unbelievable!"));
  EXPECT_FALSE(player.Reads("Good!") || player.CanTap("pause"));

  player.Drag(1, {4, 4});
  EXPECT_EQ(player.Board(), PictureOf(CellsOf({"", "", "", "", "....1"})));
}

TEST_F(Scoring, TheBadgeOfAVeryLongStreakStaysAtNinetyNine) {
  player.frameLength = 0.2s;
  const auto digits = [&] {
    player.Wait(1.5s);
    ClearARow(player);
    const ComboHandler* badge = Scene::Current().Find<ComboHandler>();
    return std::pair(badge->num1->sprite, badge->num2->sprite);
  };
  const auto clear = [&](int times) {
    for (int move = 0; move < times; ++move) ClearARow(player);
  };
  // The badge trails the clears by one: 12 here and one in digits() show 12. Another 91 would make
  // 103, but it stops at 99.
  clear(12);
  EXPECT_EQ(digits(), std::pair(UIHelper::GetNumSprite(1), UIHelper::GetNumSprite(2)));
  clear(90);
  EXPECT_EQ(digits(), std::pair(UIHelper::GetNumSprite(9), UIHelper::GetNumSprite(9)));
}

}  // namespace
}  // namespace kelvadra
