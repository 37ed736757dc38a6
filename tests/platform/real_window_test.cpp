#include "platform/real_window.h"

#include <nlohmann/json.hpp>

namespace kelvadra {
namespace {

TEST_F(RealWindow, AGamePlayedWithTheMouseIsThereAgainAfterSigterm) {
  Start();
  ASSERT_NO_FATAL_FAILURE(PlayTutorial());
  ASSERT_NO_FATAL_FAILURE(PlayMoves(4));
  const Look left = LookOfGame(true);
  ASSERT_TRUE(ComesToShow(left));
  Terminate();
  const auto saved = nlohmann::json::parse(ReadFile(data.Path() / "GameSaveSetting").value());
  EXPECT_EQ(saved["save.normal.board.game.key"]["score"], twin.Score());

  twin.Tap("pause");
  twin.Tap("home");
  twin.Wait(2s);
  const Vec2 play = Player::OnScreen(Scene::Current().Find("newPlayGame"));
  Start();
  ASSERT_TRUE(ComesToShow(LookOf({play - Vec2{100, 0}, play + Vec2{100, 0}}))) << program->Errors();
  display.Press(FromTopLeft(play));
  display.Release();
  EXPECT_TRUE(ComesToShow(left));
  Terminate();
}

// A remote display or a bare X server may lack GLX, and the game draws through EGL all the same.
class RealWindowWithoutGlx : public RealWindow {
 protected:
  RealWindowWithoutGlx() : RealWindow({"-extension", "GLX"}) {}
};

TEST_F(RealWindowWithoutGlx, ShowsTheTutorialAsItDrawsElsewhere) {
  Start();
  EXPECT_TRUE(ComesToShow(LookOfGame(false))) << program->Errors();
  Terminate();
}

}  // namespace
}  // namespace kelvadra
