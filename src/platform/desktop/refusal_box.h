#pragma once

#include <string>
#include <string_view>

#include "engine/host/refusal.h"

namespace platform {

// What the box says: the title that a window list or a task bar shows, and the text.
struct RefusalMessage {
  std::string title;
  std::string text;
};

// A refusal that a player can put right is told in the language, two letters as in ISO 639-1, with
// what to do; the path and the system's words follow in the program's own line. Any other is told
// by that line alone.
RefusalMessage TellRefusal(const engine::Refusal& refusal, std::string_view language);

// Shows why the program cannot run in a desktop message box, in the player's language, for a player
// who started it from a menu and never sees the standard error stream. Returns once the box is
// closed. Without a display it shows nothing, so that a refusal never waits for a box that nobody
// can close. The box goes with the program, however that ends.
void ShowRefusal(const engine::Refusal& refusal);

}  // namespace platform
