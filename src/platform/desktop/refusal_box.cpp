#include "platform/desktop/refusal_box.h"

#include <cstdlib>
#include <string>

#include <SDL.h>

namespace platform {
namespace {

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

}  // namespace

void ShowRefusal(const engine::Refusal& refusal) {
  if (!HasDisplay()) return;
  // The title carries the reason too: it is what a window list or a task bar shows of the box.
  const std::string text = refusal.Line();
  const std::string title = "Kelvadra: " + text;
  // A box that cannot be shown leaves the line on the standard error stream, and nothing more.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace platform
