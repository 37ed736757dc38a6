#pragma once

#include "engine/input/input.h"

namespace engine {

// Moves `content` inside `viewport` by drag, wheel and inertia. The content is a child of the
// viewport, which should have a RectClip and a graphic that takes touches. Content that is smaller
// than the viewport rests at its top left.
class ScrollView : public DragHandler {
 public:
  Handle<Node> viewport;
  Handle<Node> content;
  bool horizontal = false;
  bool vertical = true;

  Subject<> dragEnds;

  // (0, 0) shows the content's lower left corner and (1, 1) its upper right one. Setting it lays
  // the content out first and stops its movement.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void SetVerticalPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }

  void OnPress() override { mVelocity = {}; }
  void OnDragBegin(Vec2 screen) override;
  void OnDrag(Vec2 screen) override;
  void OnDragEnd() override;
  void OnWheel(float notches) override;

 protected:
  void OnCreate() override { WantAnimate(); }
  void OnDisable() override { mVelocity = {}; }
  bool OnAnimate(Seconds delta) override;

 private:
  Vec2 Overhang() const;
  Vec2 Offset() const;
  void SetOffset(Vec2 offset);
  void ScrollBy(Vec2 movement);

  bool mIsDragging = false;
  Vec2 mLastPointer{}, mDraggedThisFrame{}, mVelocity{};
};

}  // namespace engine
