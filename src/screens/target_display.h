#pragma once

#include <span>
#include <vector>

#include "screens/target_item.h"

namespace Orvantel::UI {

// What the adventure's dialogs show of a level's targets: a row for a score, or a row for gems.
struct TargetDisplay {
  Handle<Node> scoreNode, diamondNode;
  Handle<Label> scoreText;
  std::vector<Handle<TargetItem>> targetItems;

  // The score row shows the game's score beside the target, and `progress` how near it is.
  void ShowTargets(std::span<const TargetInfo> targets, Image& progress) const;
};

}  // namespace Orvantel::UI
