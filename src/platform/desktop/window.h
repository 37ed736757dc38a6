#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/damage.h"
#include "platform/gl/draw_scale.h"
#include "platform/gl/renderer.h"

struct SDL_Window;
struct _XDisplay;

namespace platform {

// The game's window, with SDL and the renderer behind it.
class Window {
 public:
  // Without a size the screen is as large a 9:16 one as suits the display. A screen that is too
  // large for the display is shown reduced. Throws DeviceError.
  Window(const std::string& title, std::optional<engine::Vec2i> screenSize);
  Window(const Window&) = delete;
  ~Window();

  // Does nothing when the bytes are not a PNG.
  void SetIcon(const std::string& png);

  engine::Vec2i ScreenSize() const { return mScreenSize; }
  Letterbox Layout() const { return {mScreenSize, PixelSize()}; }

  // From the window's own coordinates, which run from the top left and may not be pixels.
  engine::Vec2 ToScreen(engine::Vec2i point) const;

  void Draw(const engine::DrawList& list);

  // The time that a frame took up to its end, and what its drawing took of that. Whether the frames
  // that drew keep up decides how large the next are drawn.
  void EndFrame(engine::Seconds work, engine::Seconds drawing);

  // Whether the picture on the window was drawn reduced; the same list again shows it whole once
  // it has stood still a few frames.
  bool IsReduced() const { return mScale.Share() < 1; }
  engine::Bitmap Capture(const engine::DrawList& list) {
    return mRenderer->Capture(list, mScreenSize);
  }

  // Replaces the OpenGL context, and the renderer with it, after the old one was lost.
  void RenewContext();

  // Whether the display server has gone, as at a logout or when the desktop fails. Nothing that
  // needs it works any more, but the program may still write what is not yet saved.
  bool HasDisplayEnded() const { return mVideo.hasDisplayEnded; }

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    ~Video();

    std::atomic<bool> hasDisplayEnded = false;
  };

  engine::Vec2i PixelSize() const;
  bool CanDraw();
  void DrawAt(const engine::DrawList& list, float share,
              std::optional<std::span<const engine::Rect>> changes);

  Video mVideo;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> mWindow;
  std::unique_ptr<void, void (*)(void*)> mContext;
  _XDisplay* mXDisplay = nullptr;
  engine::Vec2i mScreenSize;
  engine::Vec2i mDrawnSize = PixelSize();
  std::optional<Renderer> mRenderer;

  // What the surface shows, and whether it keeps that after a swap.
  bool mKeepsPicture = false;
  bool mHasDrawn = false;
  engine::DrawList mDrawn;
  engine::DamageFinder mDamage;

  DrawScale mScale;
  float mDrawnShare = 1;
  bool mHasNewPicture = false;
};

}  // namespace platform
