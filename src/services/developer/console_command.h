#pragma once

#include "foundation/mono_singleton.h"

namespace Game {

// Switches the console's input bar on and off.
class ConsoleCommand final : public MonoSingleton<ConsoleCommand> {
 public:
  Handle<Node> ioBar;

  void Active() const {
    if (ioBar) ioBar->SetActive(!ioBar->IsActive());
  }
  void NextLevel() const {}
};

}  // namespace Game
