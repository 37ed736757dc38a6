/*
 * Turns the host's pointer, wheel and key events into calls on the scene. A press finds its
 * trigger and its drag handler once, by walking up from the touched node, and both stay its
 * targets until Release, wherever the pointer goes. BeginFrame clears what belongs to a single
 * frame, so it has to run before that frame's events are taken.
 */
#include "engine/input/input.h"

#include <utility>

#include "engine/canvas/painter.h"
#include "engine/host/application.h"

namespace engine {
namespace {

// A finger never stays quite still; a press becomes a drag beyond this part of the screen's height.
constexpr float DRAG_THRESHOLD = 0.008f;

template <class T>
T* RunningAtOrAbove(const Node* node) {
  for (; node; node = node->Parent()) {
    // A component that is not running does not end the search; the walk goes on to the next one
    // above.
    if (T* found = node->Get<T>(); found && found->IsRunning()) return found;
  }
  return nullptr;
}

const Node* TouchedNode(Vec2 screen) {
  const Graphic* graphic = Painter::Current().HitTest(screen);
  if (!graphic || RunningAtOrAbove<InputBlocker>(&graphic->GetNode())) return nullptr;
  return &graphic->GetNode();
}

}  // namespace

void PointerTrigger::OnCreate() {
  if (auto* graphic = GetNode().Get<Graphic>()) graphic->takesTouches = true;
}

void Input::BeginFrame() {
  mReleasedKeys = 0;
  mHasMovedThisFrame = false;
}

bool Input::HoldsBack(const PointerEvent& event) {
  // When the event comes again in the next frame, BeginFrame has cleared the flag and MoveTo finds
  // the same position, so the release goes through.
  if (event.kind != PointerEvent::Kind::Up || !mIsDown) return false;
  MoveTo(event.position);
  return mHasMovedThisFrame;
}

void Input::Take(const PointerEvent& event) {
  // A press still held is cancelled before the pointer moves, or its drag handler would be dragged
  // to the new press position.
  if (event.kind == PointerEvent::Kind::Down) CancelPress();
  MoveTo(event.position);
  if (event.kind == PointerEvent::Kind::Down) Press();
  if (event.kind == PointerEvent::Kind::Up) Release(false);
}

void Input::Take(const WheelEvent& event) {
  auto* handler = RunningAtOrAbove<DragHandler>(TouchedNode(event.position));
  if (handler) handler->OnWheel(event.notches);
}

void Input::Take(const KeyEvent& event) {
  // Each key owns the bit of its number, so numbers must stay below the width of unsigned. While
  // paused the release is not recorded, but listeners of keys still hear it.
  if (!event.isDown && !App().IsPaused()) mReleasedKeys |= 1u << static_cast<int>(event.key);
  keys.Emit(event);
}

void Input::CancelPress() { Release(true); }

void Input::Press() {
  const Node* touched = TouchedNode(mPosition);
  mIsDown = true;
  mPressPosition = mPosition;
  mPressed = RunningAtOrAbove<PointerTrigger>(touched);
  mDragged = RunningAtOrAbove<DragHandler>(touched);
  if (mDragged) mDragged->OnPress();
  if (mPressed) mPressed->downs.Emit({mPosition});
}

void Input::MoveTo(Vec2 position) {
  if (position == std::exchange(mPosition, position) || !mIsDown) return;
  mHasMovedThisFrame = true;
  if (!mDragged) return;
  if (!mIsDragging) {
    // Measured from the press and not from the last move, so slow movement adds up: on a screen
    // 1000 high the drag begins at a distance of 8.
    if (Length(position - mPressPosition) < DRAG_THRESHOLD * App().ScreenSize().y) return;
    mIsDragging = true;
    mDragged->OnDragBegin(position);
  }
  mDragged->OnDrag(position);
}

// The press is forgotten before anybody hears of its end, since a handler may pause the game.
void Input::Release(bool isCancelled) {
  mIsDown = false;
  const Handle<PointerTrigger> pressed = std::exchange(mPressed, nullptr);
  const Handle<DragHandler> dragged = std::exchange(mDragged, nullptr);
  const bool wasDragging = std::exchange(mIsDragging, false);
  if (dragged && wasDragging) dragged->OnDragEnd();
  if (!pressed) return;

  // Tested before ups is emitted, as its handlers may change what lies under the pointer.
  const bool isClick = !isCancelled && !wasDragging &&
                       RunningAtOrAbove<PointerTrigger>(TouchedNode(mPosition)) == pressed.Get();
  pressed->ups.Emit({mPosition, isCancelled});
  // The handle is tested again because a handler of ups may have destroyed the trigger.
  if (isClick && pressed) pressed->clicks.Emit();
}

}  // namespace engine
