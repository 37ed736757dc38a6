#pragma once

#include <string_view>

#include "config/game_types.h"
#include "engine/scene/node.h"

namespace OrvantelGame {

// Where collected gems fly to. The board screen's mediator provides it.
class GemCounters {
 public:
  static constexpr std::string_view MEDIATOR_NAME = "CoreGameViewMediator";

  // Null when no counter shows this gem.
  virtual Node* GetTargetDiamondTransform(GridType diamondType) const = 0;

 protected:
  ~GemCounters() = default;
};

}  // namespace OrvantelGame
