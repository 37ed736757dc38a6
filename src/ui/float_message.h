#pragma once

#include <optional>
#include <string_view>

#include "engine/core/basics.h"
#include "engine/core/geometry.h"
#include "foundation/namespaces.h"

namespace Orvantel::UI {

// What the window manager asks of the window that shows a floating message.
class FloatMessage {
 public:
  virtual ~FloatMessage() = default;

  virtual void Init(std::string_view message) = 0;

  // Calls back once the next message may start.
  virtual void Show(Action callback) = 0;

  // Stays where nothing else is shown long enough to be read, and calls back once it is gone.
  virtual void Linger(Action callback) = 0;

  // Lies in this part of the screen, in world space, or with none where it lies by itself.
  virtual void Fit(const std::optional<Rect>& room) = 0;
};

}  // namespace Orvantel::UI
