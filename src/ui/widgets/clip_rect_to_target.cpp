/*
 * Gives the graphic a clip rectangle computed from the target, at once when it is enabled or the
 * target changes, and later when a frame finds the target moved.
 */
#include "ui/widgets/clip_rect_to_target.h"

#include <utility>

#include "engine/canvas/canvas.h"

namespace Vostrel::Scripts::Game {

void ClipRectToTarget::SetTarget(Handle<Node> node) {
  target = std::move(node);
  if (IsRunning()) Follow();
}

void ClipRectToTarget::OnCreate() {
  canvasRenderer = GetNode().Get<Graphic>();
  WantUpdate();
}

void ClipRectToTarget::OnDisable() {
  if (canvasRenderer) canvasRenderer->clipRect.reset();
}

void ClipRectToTarget::OnUpdate() {
  constexpr float LEAST_SQUARED_MOVE = 9.9999994e-11f;
  if (!target) return;
  currentPos = target->WorldPosition();
  const Vec2 move = currentPos - std::exchange(lastPos, currentPos);
  if (move.x * move.x + move.y * move.y >= LEAST_SQUARED_MOVE) ApplyClipping();
}

void ClipRectToTarget::Follow() {
  if (!target) return;
  ApplyClipping();
  // Records the position just used, so the next update does not take the new target's place for a
  // move.
  lastPos = currentPos = target->WorldPosition();
}

void ClipRectToTarget::ApplyClipping() {
  if (!canvasRenderer) return;
  Vec2 offset{};
  // Adds up positions below the node with the CanvasScaler: a target at (10, 0) in a parent at
  // (100, 50) gives (110, 50).
  for (const Node* node = target.Get(); node && !node->Get<CanvasScaler>(); node = node->Parent()) {
    offset += node->LocalPosition();
  }
  canvasRenderer->clipRect = target->LocalRect().Moved(offset);
}

}  // namespace Vostrel::Scripts::Game
