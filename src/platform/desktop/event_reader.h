#pragma once

#include <optional>

#include "engine/host/host_event.h"

union SDL_Event;

namespace platform {

class Window;

// Turns SDL's events into the engine's. SDL reports the first finger as the left mouse button, so
// there is one pointer, and like a finger it moves only while it is down.
class EventReader {
 public:
  explicit EventReader(const Window& window) : mWindow(window) {}

  // Nothing for an event that is no concern of the game.
  std::optional<engine::HostEvent> Read(const SDL_Event& event);

 private:
  std::optional<engine::HostEvent> ReadButton(const SDL_Event& event);
  std::optional<engine::HostEvent> ReadWindow(const SDL_Event& event);

  const Window& mWindow;
  bool mIsDown = false;
  bool mIsMinimised = false;
};

}  // namespace platform
