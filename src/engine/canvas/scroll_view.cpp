/*
 * Scrolls by changing the content's position, with the offset between the lower left corners of
 * content and viewport as the measure. Drags, gliding and jumps to a normalized position all end
 * in SetOffset, which keeps the limits. While a drag lasts, OnAnimate only tracks the pointer's
 * speed; after the release that speed carries the content on until it fades or an end is reached.
 */
#include "engine/canvas/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"
#include "engine/host/application.h"

namespace engine {
namespace {

// Gliding content covers its speed divided by this before it stops.
constexpr float FRICTION = 3;
constexpr float RESTING_SPEED = 8;
constexpr float UNITS_PER_NOTCH = 220;

// How quickly the speed that is kept for the release follows the pointer's, in parts a second.
constexpr float SPEED_TRACKING = 20;

Vec2 InViewport(Node& viewport, Vec2 screen) {
  return viewport.GetInParents<CanvasScaler>()->camera->ScreenToLocal(screen, viewport);
}

}  // namespace

Vec2 ScrollView::NormalizedPosition() const {
  const Vec2 overhang = Overhang();
  const Vec2 offset = Offset();
  // An axis on which nothing overhangs reports 0 instead of dividing by 0.
  return {overhang.x > 0 ? offset.x / overhang.x : 0, overhang.y > 0 ? offset.y / overhang.y : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  // The layout may change the content's size, on which the overhang below depends.
  if (auto* layout = content->Get<LayoutGroup>()) layout->Rebuild();
  mVelocity = {};
  SetOffset(position * Overhang());
}

void ScrollView::OnDragBegin(Vec2 screen) {
  mIsDragging = true;
  mLastPointer = InViewport(*viewport, screen);
}

void ScrollView::OnDrag(Vec2 screen) {
  const Vec2 pointer = InViewport(*viewport, screen);
  const Vec2 movement = pointer - std::exchange(mLastPointer, pointer);
  // Several moves may arrive within one frame, so they are summed until OnAnimate turns them into
  // a speed.
  mDraggedThisFrame += movement;
  ScrollBy(movement);
  App().RequestFrame();
}

void ScrollView::OnDragEnd() {
  mIsDragging = false;
  mDraggedThisFrame = {};
  dragEnds.Emit();
}

void ScrollView::OnWheel(float notches) {
  // Gliding covers the speed divided by FRICTION, so the factor makes one notch travel almost
  // UNITS_PER_NOTCH.
  mVelocity[vertical ? 1 : 0] -= notches * UNITS_PER_NOTCH * FRICTION;
  App().RequestFrame();
}

bool ScrollView::OnAnimate(Seconds delta) {
  const auto time = static_cast<float>(delta.count());
  if (mIsDragging && time > 0) {
    const Vec2 speed = std::exchange(mDraggedThisFrame, {}) / time;
    mVelocity = Lerp(mVelocity, speed, std::min(1.f, time * SPEED_TRACKING));
  }
  if (mIsDragging) return true;
  if (Length(mVelocity) < RESTING_SPEED) {
    mVelocity = {};
    return false;
  }

  const Vec2 before = Offset();
  const float kept = std::exp(-FRICTION * time);
  // This is the exact distance under exponential slowing, so the path does not depend on the frame
  // rate. If half the speed is kept, 300 moves the content by 300 * 0.5 / 3 = 50 and leaves 150.
  ScrollBy(mVelocity * (1 - kept) / FRICTION);
  const bool hasHitTheEnd = time > 0 && Offset() == before;
  mVelocity *= hasHitTheEnd ? 0 : kept;
  return true;
}

Vec2 ScrollView::Overhang() const { return content->Size() - viewport->Size(); }

// From the content's lower left corner to the viewport's.
Vec2 ScrollView::Offset() const {
  return viewport->LocalRect().min - (content->LocalPosition() + content->LocalRect().min);
}

void ScrollView::SetOffset(Vec2 offset) {
  const Vec2 overhang = Overhang();
  const Vec2 current = Offset();
  const float x = std::max(0.f, std::min(offset.x, overhang.x));
  // The order of the clamps differs from that for x on purpose: with an overhang of -50, x ends at
  // 0, which is the left edge, and y at -50, which is the top.
  const float y = std::min(std::max(0.f, offset.y), overhang.y);
  if (horizontal) content->position.x += current.x - x;
  if (vertical) content->position.y += current.y - y;
}

void ScrollView::ScrollBy(Vec2 movement) { SetOffset(Offset() - movement); }

}  // namespace engine
