#pragma once

#include "engine/canvas/graphic.h"
#include "foundation/namespaces.h"

namespace Vostrel::Scripts::Game {

// Clips the graphic of its node to another node's rectangle, and follows that one when it moves.
// The target's ancestors count with their positions only, not with their rotation or scale.
class ClipRectToTarget : public Component {
 public:
  const Handle<Node>& Target() const { return target; }
  void SetTarget(Handle<Node> node);

 protected:
  void OnCreate() override;
  void OnEnable() override { Follow(); }
  void OnDisable() override;
  void OnUpdate() override;

 private:
  void Follow();
  void ApplyClipping();

  Handle<Node> target;
  Handle<Graphic> canvasRenderer;
  Vec2 lastPos{}, currentPos{};
};

}  // namespace Vostrel::Scripts::Game
