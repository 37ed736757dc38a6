/*
 * Turns taps, drags and keys into host events and runs the frames in which the game answers them.
 * Frames advance in Step alone, so whatever sends or waits may throw HasQuit from there. The last
 * pointer position is kept, so that Release lifts where the pointer was.
 */
#include "monkey/hand.h"

#include "engine/canvas/painter.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "player/player.h"
#include "puzzle/board/block_grid.h"
#include "puzzle/board/shape.h"
#include "puzzle/game_manager.h"
#include "ui/ui_manager.h"

namespace kelvadra {
namespace {

Vec2 CentreOnScreen(NodeRef node) {
  const Rect rect = node->LocalRect();
  return Player::OnScreen(node, (rect.min + rect.max) / 2.f);
}

std::vector<PointerTrigger*> ShownControls() {
  return UIManager::Instance()->uiRootNode->GetAllInChildren<PointerTrigger>();
}

}  // namespace

void Hand::Trace(std::string_view deed) const {
  if (mIsTraced) fmt::print(stderr, "{:9.2f}  {}\n", App().RealTime().count(), deed);
}

// The clock moves before the frame that is to see the new time. After a quit afterFrame is not
// called.
void Hand::Step(Seconds length) {
  mGame.host.AdvanceClock(length);
  mGame.loop.Frame();
  ++mTally.frames;
  mTally.gameTime += App().DeltaTime();
  if (mGame.loop.ExitCode()) throw HasQuit();
  if (afterFrame) afterFrame();
}

// With 2 s to wait and frames of 0.1 s, a rest of 0.5 s is one step, a rest of 0.02 s is stretched
// to 0.1 s, and no rest time at all takes the 2 s at once.
void Hand::Wait(Seconds time) {
  while (time > 0s) {
    const Seconds length = std::min(time, std::max(frame, mGame.loop.RestTime().value_or(time)));
    Step(length);
    time -= length;
  }
}

// The cap keeps input steps short when frames last up to 1 s.
void Hand::Send(HostEvent event) {
  mGame.host.Send(std::move(event));
  Step(std::min<Seconds>(frame, 0.1s));
}

void Hand::Point(PointerEvent::Kind kind, Vec2 screen) {
  mPointer = screen;
  Send(PointerEvent{kind, screen});
}

void Hand::Tap(Vec2 screen) {
  Point(PointerEvent::Kind::Down, screen);
  Release();
}

void Hand::Back() {
  Trace("back");
  mGame.host.Send(KeyEvent{Key::Back, true});
  Send(KeyEvent{Key::Back, false});
}

bool Hand::TapIfReached(Node& control) {
  const Vec2 centre = CentreOnScreen(control);
  if (!Rect{{}, App().ScreenSize()}.Contains(centre)) return false;
  const Graphic* hit = Painter::Current().HitTest(centre);
  if (!hit || hit->GetNode().GetInParents<PointerTrigger>() != control.Get<PointerTrigger>()) {
    return false;
  }
  Trace("tap " + control.name);
  Tap(centre);
  return true;
}

// Each control is tried at most once, by swapping a random one to the back and popping it if it
// fails. A tap runs frames that may change the windows, so the list is not used after one.
bool Hand::TapAny(Random& random) {
  for (std::vector<PointerTrigger*> left = ShownControls(); !left.empty(); left.pop_back()) {
    std::swap(left[random.Range(0, std::ssize(left))], left.back());
    if (TapIfReached(left.back()->GetNode())) return true;
  }
  return false;
}

bool Hand::Tap(std::string_view control) {
  return std::ranges::any_of(ShownControls(), [&](const PointerTrigger* trigger) {
    return trigger->GetNode().name == control && TapIfReached(trigger->GetNode());
  });
}

bool Hand::Carry(const BotMove& move, std::optional<Vec2i> detour) {
  GameManager& game = GameManager::Instance();
  const Handle<Shape> piece = game.PutShapes()[move.slot];
  const Vec2i size = piece->shapeVector - 1;
  Point(PointerEvent::Kind::Down, CentreOnScreen(piece->clickArea));
  // The press has run a frame, so the handle is tested again. On failure the pointer is still
  // down, and lifting it is left to the caller.
  if (!piece || game.CatchShape() != piece) return false;

  Trace(fmt::format("carry piece {} to {}, {}", move.slot, move.leftBottom.x, move.leftBottom.y));
  const auto at = [&](Vec2i cell) { return CentreOnScreen(game.GetGridMatrix()[cell.x][cell.y]); };
  const auto holdOver = [&](Vec2i leftBottom) {
    const Vec2 place = (at(leftBottom) + at(BotMove{move.slot, leftBottom}.CellAt(size))) / 2.f;
    // Shifts the pointer by what the piece still lacks: a piece at 200, 300 bound for 260, 500
    // moves it by 60, 200.
    Point(PointerEvent::Kind::Move, mPointer + place - CentreOnScreen(piece));
  };
  if (detour) holdOver(*detour);
  holdOver(move.leftBottom);
  return true;
}

}  // namespace kelvadra
