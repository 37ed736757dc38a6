#pragma once

#include <span>

#include "config/game_types.h"
#include "engine/canvas/image.h"
#include "engine/text/label.h"

namespace engine {
class ParticleSystem;
}

namespace Orvantel::UI {

// The counter of one gem target: how many are still to collect, or a check mark.
class TargetItem final : public Component {
 public:
  Handle<Label> targetNum;  // Its parent is the plate that it lies on.
  Handle<Node> checkedImage;
  Handle<Image> diamondImage;
  Handle<ParticleSystem> particle;

  GridType TargetType() const { return mTargetType; }

  void Init(GridType type, int initTargetNum);
  void UpdateItem(int num);
  void PlayParticle();

 private:
  GridType mTargetType = GridType::None;
};

// Shows one counter for each target, hides the others, and spaces the row that holds them.
void ShowGemTargets(std::span<const Handle<TargetItem>> items, std::span<const TargetInfo> targets);

}  // namespace Orvantel::UI
