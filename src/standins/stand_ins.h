#pragma once

#include "engine/scene/node.h"
#include "foundation/namespaces.h"

namespace kelvadra {

// Puts a local stand-in behind the interface of every outside service, for as long as the scene
// lasts. None of them uses the network.
void InstallStandIns(Node& interfaceRoot, bool isLaunchFromReminder);

}  // namespace kelvadra
