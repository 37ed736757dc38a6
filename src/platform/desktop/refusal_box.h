#pragma once

#include "engine/host/refusal.h"

namespace platform {

// Shows why the program cannot run in a desktop message box, for a player who started it from a
// menu and never sees the standard error stream. Returns once the box is closed. Without a display
// it shows nothing, so that a refusal never waits for a box that nobody can close.
void ShowRefusal(const engine::Refusal& refusal);

}  // namespace platform
