#include "scenario/classic_aids.h"

namespace kelvadra {
namespace {

std::size_t PixelsApart(const Bitmap& first, const Bitmap& second) {
  if (first.size != second.size) return first.pixels.size();
  std::size_t count = 0;
  for (std::size_t index = 0; index < first.pixels.size(); ++index) {
    count += first.pixels[index] != second.pixels[index];
  }
  return count;
}

// A phone may throw away the graphics context, and every texture with it, while the game is in the
// background. The board, the tray, the backdrop and the labels must all come back as they were.
TEST(LostContext, TheNextFrameShowsTheGameAsItWas) {
  Player player;
  player.FinishTutorial();
  player.PlayMoves(4);
  player.Wait(5s);  // Until the effects of the last move are over and the picture stands still.
  const Bitmap before = player.host.Screenshot();
  const int presented = player.host.PresentCount();

  player.host.LoseContext();
  player.Frames();
  EXPECT_GT(player.host.PresentCount(), presented) << "nothing has drawn on the new context";
  EXPECT_EQ(PixelsApart(player.host.Screenshot(), before), 0u);
}

}  // namespace
}  // namespace kelvadra
