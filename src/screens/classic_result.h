#pragma once

#include "foundation/namespaces.h"

namespace Orvantel::UI {

// What both result popups of the classic mode do when they open: report the game, count it, and
// drop its saved board.
void RecordClassicResult();

}  // namespace Orvantel::UI
