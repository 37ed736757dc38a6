/*
 * Works out a node's rectangle and transform from its anchors, pivot and parent at each call and
 * stores no result, so a change to an ancestor shows at the next call. World values climb the tree
 * to the root.
 */
#include "engine/scene/node.h"

namespace engine {

void Node::Stretch(Insets margins) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  // In a parent 100 wide, margins of 10 left and 20 right give a `sizeDelta` of -30 and so a width
  // of 70.
  SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
}

void Node::SetSize(Vec2 size) { sizeDelta = size - ParentRect().Size() * (anchorMax - anchorMin); }

void Node::SetOffsets(Vec2 offsetMin, Vec2 offsetMax) {
  sizeDelta = offsetMax - offsetMin;
  position = offsetMin + sizeDelta * pivot;
}

Affine Node::ToWorld() const {
  const Affine toParent = ToParent(ParentRect());
  return mParent ? mParent->ToWorld() * toParent : toParent;
}

void Node::SetWorldPosition(Vec2 world) {
  SetLocalPosition(mParent ? mParent->WorldToLocal(world) : world);
}

Rect Node::RectIn(const Rect& parentRect) const {
  const Vec2 size = SizeIn(parentRect);
  return Rect{{}, size}.Moved(-size * pivot);
}

Affine Node::ToParent(const Rect& parentRect) const {
  return Affine::From(position + AnchorPointIn(parentRect), rotation, scale);
}

Vec2 Node::SizeIn(const Rect& parentRect) const {
  return parentRect.Size() * (anchorMax - anchorMin) + sizeDelta;
}

Vec2 Node::AnchorPointIn(const Rect& parentRect) const {
  // The pivot also picks the point between the anchors: with anchors 0 and 1, a pivot of 0.25
  // measures from a quarter of the way along the parent.
  return parentRect.At(anchorMin + (anchorMax - anchorMin) * pivot);
}

float Node::WorldRotation() const { return rotation + (mParent ? mParent->WorldRotation() : 0); }

}  // namespace engine
