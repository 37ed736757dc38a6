#pragma once

#include "engine/scene/node.h"
#include "foundation/namespaces.h"

// Each fills the root of one template. They are given their paths in register_templates.cpp.
namespace kelvadra {

void BuildAdLoadingView(Node& root);
void BuildCoreGameView(Node& root);
void BuildFloatTips(Node& root);
void BuildMedalTemplate(Node& root);
void BuildShape(Node& root, int shapeType);

}  // namespace kelvadra
