/*
 * Clears four lines at the left and right edges and measures whether the greeting and its points
 * fit on the screen.
 */
#include <gtest/gtest.h>

#include "player/player.h"
#include "screens/core_game/core_game_view.h"
#include "ui/ui_manager.h"

namespace kelvadra {
namespace {

// Portuguese has the widest word for four lines.
TEST(Words, StayOnTheScreenWhenThePieceFallsAtAnEdge) {
  Player player(Given::ReturningPlayer, {.language = "pt"});
  player.StartClassic();
  Node& words = *UIManager::Instance()->GetUI<CoreGameView>()->goodNode;

  for (const int column : {0, 8}) {
    // Rows 1 to 4 lack just the dragged column, which the upright piece of four fills. The lone
    // block in row 0 survives, so the board does not end up empty.
    BoardPicture rows(5, "111111111");
    rows[0] = "....1....";
    for (std::string& row : rows) row[column] = '.';
    player.Arrange(rows, {Block(1, 4), Block(), Block()});
    player.Drag(0, {column, 4});
    player.WaitUntil([&] { return words.GetAllInChildren<Label>().size() == 2; },
                     "a greeting and its points");
    player.Wait(0.5s);

    for (const Label* label : words.GetAllInChildren<Label>()) {
      const float half = label->PreferredSize().x / 2;
      EXPECT_GT(Player::OnScreen(label->GetNode(), {-half, 0}).x, 0) << label->Text();
      EXPECT_LT(Player::OnScreen(label->GetNode(), {half, 0}).x, 1080) << label->Text();
    }
    // Lets the labels go, or the next round would find two at once and measure the old ones.
    player.Wait(2s);
  }
}

}  // namespace
}  // namespace kelvadra
