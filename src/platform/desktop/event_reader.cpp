/*
 * Sorts each SDL event by type and gives back at most one engine event, with positions converted
 * by the window. Two flags carry over between events: mIsDown pairs each release with a press that
 * was let through, and mIsMinimised tells a return from the task bar from a plain change of size.
 */
#include "platform/desktop/event_reader.h"

#include <utility>

#include <SDL.h>

#include "platform/desktop/window.h"

namespace platform {

using namespace engine;

namespace {

struct KeyRow {
  SDL_Keycode code;
  Key key;
  // Where false, a key held down counts once, and SDL's repeats of it are dropped.
  bool repeats = false;
};

constexpr KeyRow KEYS[] = {
    {SDLK_ESCAPE, Key::Back},
    {SDLK_AC_BACK, Key::Back},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace, true},
    {SDLK_UP, Key::Up, true},
    {SDLK_DOWN, Key::Down, true},
};

std::optional<HostEvent> ReadKey(const SDL_KeyboardEvent& event) {
  for (const auto& [code, key, repeats] : KEYS) {
    if (code != event.keysym.sym || (event.repeat && !repeats)) continue;
    return KeyEvent{key, event.state == SDL_PRESSED};
  }
  return std::nullopt;
}

}  // namespace

std::optional<HostEvent> EventReader::Read(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return ReadButton(event);
    case SDL_MOUSEMOTION:
      if (!mIsDown) return std::nullopt;
      return PointerEvent{PointerEvent::Kind::Move,
                          mWindow.ToScreen({event.motion.x, event.motion.y})};
    case SDL_MOUSEWHEEL:
      return WheelEvent{mWindow.ToScreen({event.wheel.mouseX, event.wheel.mouseY}),
                        event.wheel.preciseY};
    case SDL_KEYDOWN:
    case SDL_KEYUP: return ReadKey(event.key);
    case SDL_TEXTINPUT: return TextEvent{event.text.text};
    case SDL_WINDOWEVENT: return ReadWindow(event);
    case SDL_QUIT: return LifeEvent::Quit;
    case SDL_RENDER_DEVICE_RESET: return LifeEvent::ContextLost;
    default: return std::nullopt;
  }
}

std::optional<HostEvent> EventReader::ReadButton(const SDL_Event& event) {
  const bool isDown = event.button.state == SDL_PRESSED;
  // Also drops the release that follows a press on the bars or a loss of focus, since mIsDown is
  // false by then.
  if (event.button.button != SDL_BUTTON_LEFT || isDown == mIsDown) return std::nullopt;
  const Vec2 position = mWindow.ToScreen({event.button.x, event.button.y});
  const bool isOnBars = !Rect{{}, mWindow.ScreenSize()}.Contains(position);
  // Only a press is refused on the bars; a drag that ends there must still send its Up.
  if (isDown && isOnBars) return std::nullopt;
  mIsDown = isDown;
  return PointerEvent{isDown ? PointerEvent::Kind::Down : PointerEvent::Kind::Up, position};
}

std::optional<HostEvent> EventReader::ReadWindow(const SDL_Event& event) {
  switch (event.window.event) {
    // No Up follows from here on for a pointer that was down, so the game has to end the drag on
    // FocusLost itself.
    case SDL_WINDOWEVENT_FOCUS_LOST: mIsDown = false; return LifeEvent::FocusLost;
    case SDL_WINDOWEVENT_MINIMIZED:
      mIsDown = false;
      mIsMinimised = true;
      return LifeEvent::Pause;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      // Clearing the flag gives one Resume for each Pause; maximising a window that was never
      // minimised gives Exposed.
      return std::exchange(mIsMinimised, false) ? LifeEvent::Resume : LifeEvent::Exposed;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: return LifeEvent::Exposed;
    default: return std::nullopt;
  }
}

}  // namespace platform
