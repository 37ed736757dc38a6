#pragma once

#include <vector>

#include "screens/target_item.h"

namespace kelvadra {

// One gem counter: a ring about 150 units across, with the count on a plate below it.
TargetItem& AddTargetItem(Node& parent);

// Makes the node a centred row of five counters, for ShowGemTargets to fill. All five together are
// about 910 units wide; a row wider than `maxWidth` is scaled down inside the node.
std::vector<Handle<TargetItem>> AddTargetRow(Node& diamondNode, float maxWidth);

}  // namespace kelvadra
