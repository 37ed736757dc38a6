#pragma once

#include "engine/core/geometry.h"

namespace platform {

// Where the screen lies on a surface: as large as fits, in the middle and on whole pixels. Both
// spaces have their origin at the lower left.
class Letterbox {
 public:
  Letterbox(engine::Vec2i screenSize, engine::Vec2i surfaceSize);

  engine::Vec2 ScreenSize() const { return mScreenSize; }
  const engine::Rect& Area() const { return mArea; }
  float Scale() const { return mArea.Size().y / mScreenSize.y; }

  engine::Vec2 ToSurface(engine::Vec2 screen) const { return mArea.At(screen / mScreenSize); }
  engine::Vec2 ToScreen(engine::Vec2 surface) const {
    return (surface - mArea.min) / mArea.Size() * mScreenSize;
  }

 private:
  engine::Vec2 mScreenSize;
  engine::Rect mArea;
};

}  // namespace platform
