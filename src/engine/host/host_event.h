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

// `Exposed` asks for the picture again, after the window was uncovered or resized.
enum class LifeEvent { FocusLost, Pause, Resume, Exposed, Quit };

using HostEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent, LifeEvent>;

}  // namespace engine
