#pragma once

#include <string>
#include <variant>

#include "engine/core/geometry.h"

namespace engine {

enum class Key { Back, Enter, Backspace, Up, Down };

// Positions are in screen space.
struct PointerEvent {
  enum class Kind { Down, Move, Up } kind;
  Vec2 position;
};

struct WheelEvent {
  Vec2 position;
  float notches;  // Positive away from the user.
};

struct KeyEvent {
  Key key;
  bool isDown;
};

struct TextEvent {
  std::string text;
};

// `Exposed` asks for the picture again, after the window was uncovered or resized. `ContextLost`
// says that the host has had to make its graphics context anew, as a phone may after the game was
// in the background: nothing drawn or uploaded before is left, so the picture is drawn again and
// each texture is uploaded again as it is drawn.
enum class LifeEvent { FocusLost, Pause, Resume, Exposed, ContextLost, Quit };

using HostEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent, LifeEvent>;

}  // namespace engine
