#pragma once

#include <string>

#include "engine/core/engine_part.h"
#include "engine/host/host_event.h"
#include "engine/reactive/stream.h"
#include "engine/scene/node.h"

namespace engine {

struct Pointer {
  Vec2 position;  // In screen space.

  // On a release: the press was broken off by a pause or the loss of focus.
  bool isCancelled = false;
};

// Reports the pointer's doings on its node's graphics and on those below it that take touches. The
// nearest trigger above the touched graphic gets the press, and then the release wherever it is.
class PointerTrigger : public Component {
 public:
  Subject<Pointer> downs;
  Subject<Pointer> ups;

  // After a release over the same trigger, unless the press became a drag of a scroll view.
  Subject<> clicks;

 protected:
  // Makes the graphic of the same node take touches.
  void OnCreate() override;
};

// Takes over a press, on or below its node, once the pointer has moved a little.
class DragHandler : public Component {
 public:
  virtual void OnPress() = 0;
  virtual void OnDragBegin(Vec2 screen) = 0;
  virtual void OnDrag(Vec2 screen) = 0;
  virtual void OnDragEnd() = 0;
  virtual void OnWheel(float notches) = 0;
};

// While one is enabled, touches on and below its node are swallowed and reach no trigger.
class InputBlocker : public Component {};

// The one pointer and the keys.
class Input : public EnginePart<Input> {
 public:
  Vec2 PointerPosition() const { return mPosition; }
  bool IsPointerDown() const { return mIsDown; }

  // True for the whole of the frame in which the key came up.
  bool WasReleased(Key key) const { return mReleasedKeys >> static_cast<int>(key) & 1; }

  // For whatever lies over the game and has answered the key: nobody else sees this release.
  void Swallow(Key key) { mReleasedKeys &= ~(1u << static_cast<int>(key)); }

  // These also arrive while the application is paused.
  Subject<KeyEvent> keys;
  Subject<std::string> typedText;

  // The engine's side.
  void BeginFrame();

  // Whatever follows the pointer in OnUpdate must see the end of a quick drag before the release.
  // For such a release this only moves the pointer, and asks for the event again in the next frame.
  bool HoldsBack(const PointerEvent& event);

  void Take(const PointerEvent& event);
  void Take(const WheelEvent& event);
  void Take(const KeyEvent& event);
  void Take(const TextEvent& event) { typedText.Emit(event.text); }
  void CancelPress();

 private:
  void Press();
  void MoveTo(Vec2 position);
  void Release(bool isCancelled);

  Vec2 mPosition{}, mPressPosition{};
  bool mIsDown = false;
  bool mIsDragging = false;
  bool mHasMovedThisFrame = false;
  unsigned mReleasedKeys = 0;
  Handle<PointerTrigger> mPressed;
  Handle<DragHandler> mDragged;
};

}  // namespace engine
