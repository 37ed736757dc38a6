#pragma once

#include <string_view>

#include "foundation/namespaces.h"

namespace Orvantel::UI {

class CoreGameView;

// The way from a board with no room left to a result popup.
namespace GameEndFlow {

// Offers the revive if the game has earned one, and otherwise flashes the board and goes on to the
// result.
void Decide(CoreGameView& board);

// An interstitial, if the placement may play one, and then the popup that suits the game.
void ShowResult(std::string_view placement);

}  // namespace GameEndFlow
}  // namespace Orvantel::UI
