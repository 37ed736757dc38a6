#pragma once

#include <vector>

#include "screens/target_item.h"

namespace kelvadra {

// One gem counter: a ring about 150 units across, with the count on a plate below it.
TargetItem& AddTargetItem(Node& parent);

// A centred row of five counters, for ShowGemTargets to fill. They lie in a child "counters", which
// takes their width (about 910 units for all five) and is scaled down beyond `maxWidth`.
std::vector<Handle<TargetItem>> AddTargetRow(Node& diamondNode, float maxWidth);

}  // namespace kelvadra
