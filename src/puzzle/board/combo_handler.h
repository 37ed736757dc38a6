#pragma once

#include "engine/canvas/image.h"
#include "engine/tween/ease.h"
#include "foundation/namespaces.h"

namespace engine {
class ParticleSystem;
}

namespace Game::Scripts::Game::Core {

// The pooled badge that announces a combo beside the piece that made it.
class ComboHandler final : public Component {
 public:
  // The badge reaches about 800 units to the right of this node.
  Handle<Node> rootTrans;

  // A single digit is shown by the first.
  Handle<Image> num1;
  Handle<Image> num2;

  Handle<ParticleSystem> particle;
  Handle<Node> comboTransform;
  Handle<Node> numTrans;
  Handle<Node> particleTransform;  // A sibling of numTrans.
  Curve comboAppearCurve;

  void SetPosition(Vec2 pos);
  void PlayComboAppearAnim(int combo);
  void PlayComboDisappearAnim();
};

}  // namespace Game::Scripts::Game::Core
