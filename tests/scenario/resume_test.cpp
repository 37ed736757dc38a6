#include <gmock/gmock.h>

#include "player/device.h"

namespace kelvadra {
namespace {

auto GameAsSeen(const Player& player) {
  return std::tuple(player.Board(), player.Tray(), player.Score());
}

TEST(Resume, ClassicGameComesBackAfterQuit) {
  Device device;
  const auto left = device.Run([](Player& player) {
    player.FinishTutorial();
    player.PlayMoves(4);
    player.Wait(3s);
    EXPECT_NE(player.Board(), PictureOf({}));
    return GameAsSeen(player);
  });
  device.Run([&](Player& player) {
    player.StartClassic();
    EXPECT_EQ(GameAsSeen(player), left);
    player.PlayToLose();
  });
}

}  // namespace
}  // namespace kelvadra
