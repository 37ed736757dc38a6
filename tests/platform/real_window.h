#pragma once

#include <gmock/gmock.h>

#include "engine/canvas/image.h"
#include "player/player.h"
#include "support/screen_look.h"

namespace kelvadra {

inline const Vec2i SCREEN{405, 720};
inline constexpr std::uint64_t SEED = 3;

inline Vec2i FromTopLeft(Vec2 screen) { return {screen.x, SCREEN.y - screen.y}; }

// The real program in its window. A twin plays the same seed without a window, and so knows where
// the mouse must go and what the window must show before it does: no step depends on a fixed time.
class RealWindow : public testing::Test {
 protected:
  explicit RealWindow(const std::vector<std::string>& serverOptions = {})
      : display(SCREEN, serverOptions) {}

  // The words before the program's own start it, such as a shell that first sets a limit.
  void Start(std::vector<std::string> command = {}, const std::vector<std::string>& options = {}) {
    command.insert(command.end(),
                   {KELVADRA_PROGRAM, "--data-dir", data.Path(), "--size",
                    fmt::format("{}x{}", SCREEN.x, SCREEN.y), "--seed", std::to_string(SEED)});
    command.insert(command.end(), options.begin(), options.end());
    program.emplace(command);
  }

  void Terminate() {
    program->Signal(SIGTERM);
    EXPECT_EQ(program->Wait(), 0) << program->Errors();
  }

  Look LookOf(const std::vector<Vec2>& points) {
    std::vector<Vec2i> pixels;
    for (const Vec2 point : points) pixels.push_back(FromTopLeft(point));
    return ::LookOf(twin.host.Screenshot(), pixels);
  }

  // The middle of each tile in the tray and, with `hasBoard`, of each cell.
  Look LookOfGame(bool hasBoard) {
    twin.Wait(2.5s);
    Notify(NotiName::STOP_GUIDE_HAND);
    twin.Frames();
    GameManager& game = GameManager::Instance();
    std::vector<Vec2> points;
    for (const Handle<Shape>& shape : game.PutShapes()) {
      if (!shape) continue;
      for (const Handle<Image>& tile : shape->shapeImages) points.push_back(Player::OnScreen(tile));
    }
    for (const Cell cell : hasBoard ? ~GridMatrix() : GridMatrix()) {
      points.push_back(Player::OnScreen(game.GetGridMatrix()[cell.x][cell.y]));
    }
    return LookOf(points);
  }

  bool ComesToShow(const Look& look) { return ::ComesToShow(display, look); }

  void DragInBoth(Slot slot, Cell leftBottom) {
    twin.PickUp(slot);
    display.Press(FromTopLeft(Input::Current().PointerPosition()));
    twin.HoldOver(leftBottom);
    display.MoveTo(FromTopLeft(Input::Current().PointerPosition()));
    twin.Release();
    display.Release();
  }

  // The tutorial's hand is nearly always over the board, so only the tray can be waited for.
  void PlayTutorial() {
    for (const Cell gap : Player::TUTORIAL_GAPS) {
      ASSERT_TRUE(ComesToShow(LookOfGame(false))) << program->Errors();
      DragInBoth(1, gap);
    }
  }

  void PlayMoves(int count) {
    for (int move = 0; move < count; ++move) {
      ASSERT_TRUE(ComesToShow(LookOfGame(true))) << "before move " << move << program->Errors();
      const BotMove choice = twin.bot.ChooseMove(twin.Survey()).value();
      DragInBoth(choice.slot, choice.leftBottom);
      ASSERT_NE(twin.Board(), PictureOf({})) << "this seed brings a flash, which locks the mouse";
    }
  }

  VirtualDisplay display{SCREEN};
  const TempFolder data;
  Player twin{{}, {.screenSize = SCREEN, .seed = SEED}};
  std::optional<ChildProcess> program;
};

}  // namespace kelvadra
