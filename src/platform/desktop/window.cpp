#include "platform/desktop/window.h"

#include <utility>

#include <EGL/egl.h>
#include <SDL.h>
#include <SDL_syswm.h>

#include "engine/render/png.h"
#include "platform/desktop/leak_check.h"
#include "platform/device_error.h"

namespace platform {

using namespace engine;

namespace {

constexpr Vec2i ASPECT{9, 16};
constexpr Vec2i SMALLEST_WINDOW{90, 160};

// Leaves room for the title bar.
constexpr float SHARE_OF_DISPLAY = 0.9f;

// The context comes from EGL, on X11 as on Wayland. Without the X11 hint SDL would first load
// libGL.so.1 only to ask GLX whether it could make the context instead, and fail on a system that
// lacks it, or on an X server without GLX, although EGL would have drawn there.
constexpr std::pair<const char*, const char*> HINTS[] = {
    {SDL_HINT_NO_SIGNAL_HANDLERS, "1"},      {SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1"},
    {SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1"}, {SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0"},
    {SDL_HINT_OPENGL_ES_DRIVER, "1"},        {SDL_HINT_VIDEO_X11_FORCE_EGL, "1"},
};

constexpr std::pair<SDL_GLattr, int> CONTEXT[] = {
    {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
    {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
    {SDL_GL_CONTEXT_MINOR_VERSION, 0},
    {SDL_GL_RED_SIZE, 8},
    {SDL_GL_GREEN_SIZE, 8},
    {SDL_GL_BLUE_SIZE, 8},
    {SDL_GL_DEPTH_SIZE, 0},
};

template <class T>
T* Required(T* made, const std::string& what) {
  if (!made) throw DeviceError("cannot " + what + ": " + SDL_GetError());
  return made;
}

Vec2i WindowSizeFor(std::optional<Vec2i> screenSize) {
  SDL_Rect display{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &display);
  if (screenSize && screenSize->x <= display.w && screenSize->y <= display.h) return *screenSize;
  const Vec2i room = Vec2(display.w, display.h) * SHARE_OF_DISPLAY;
  if (screenSize) return Letterbox(*screenSize, room).Area().Size();
  return ASPECT * std::min(room.x / ASPECT.x, room.y / ASPECT.y);
}

void* CreateContext(SDL_Window* window) {
  return Required(SDL_GL_CreateContext(window), "start OpenGL ES 2");
}

SDL_Window* OpenWindow(const std::string& title, Vec2i size) {
  for (const auto& [attribute, value] : CONTEXT) SDL_GL_SetAttribute(attribute, value);
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  return Required(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.x, size.y, flags),
                  "open a window");
}

// Mesa's software rasteriser keeps the picture on the surface after a swap at no cost, so a frame
// need redraw only what changed. A driver that cannot keep it refuses, and every frame is drawn
// whole. SDL draws with EGL wherever it gives OpenGL ES.
bool KeepPictureAfterSwap() {
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  return display != EGL_NO_DISPLAY && surface != EGL_NO_SURFACE &&
         eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
}

// Xlib's own handlers end the program when its server goes. Told here instead, the program ends as
// at a quit. Returns the X display, or nothing on Wayland, where SDL reports the end as a quit.
Display* WatchForDisplayEnd(SDL_Window* window, std::atomic<bool>& hasEnded) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  XSetIOErrorHandler([](Display*) { return 0; });
  const auto tell = [](Display*, void* flag) {
    static_cast<std::atomic<bool>*>(flag)->store(true);
  };
  XSetIOErrorExitHandler(info.info.x11.display, tell, &hasEnded);
  return info.info.x11.display;
}

void Unpremultiply(Pixel& pixel) {
  if (pixel.a == 0) return;
  for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = *channel * 255 / pixel.a;
}

}  // namespace

Window::Video::Video() {
  for (const auto& [name, value] : HINTS) SDL_SetHint(name, value);
  // Left to itself, SDL falls back on a driver that shows nothing.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  if (SDL_Init(SDL_INIT_VIDEO) == 0) return;
  SDL_Quit();
  throw DeviceError("there is no display to open a window on");
}

// SDL would wait for ever for answers from a display that has gone.
Window::Video::~Video() {
  if (!hasDisplayEnded) SDL_Quit();
}

Window::Window(const std::string& title, std::optional<Vec2i> screenSize)
    : mWindow(OpenWindow(title, WindowSizeFor(screenSize)), SDL_DestroyWindow),
      mContext(CreateContext(mWindow.get()), SDL_GL_DeleteContext),
      mScreenSize(screenSize.value_or(Letterbox(ASPECT, PixelSize()).Area().Size())),
      mRenderer(std::in_place) {
  SDL_SetWindowMinimumSize(mWindow.get(), SMALLEST_WINDOW.x, SMALLEST_WINDOW.y);
  SDL_GL_SetSwapInterval(1);
  mKeepsPicture = KeepPictureAfterSwap();
  KeepGraphicsDriverLoaded();
  mXDisplay = WatchForDisplayEnd(mWindow.get(), mVideo.hasDisplayEnded);
}

Window::~Window() {
  if (!HasDisplayEnded()) return;
  mRenderer.reset();
  mContext.release();
  mWindow.release();
}

// SDL makes the new context current, and the old one goes after it with all that was made there.
void Window::RenewContext() {
  mRenderer.reset();
  mContext.reset(CreateContext(mWindow.get()));
  SDL_GL_SetSwapInterval(1);
  mRenderer.emplace();
  mHasDrawn = false;
}

void Window::SetIcon(const std::string& png) {
  std::optional<Bitmap> icon = DecodePng(png);
  if (!icon) return;
  std::ranges::for_each(icon->pixels, Unpremultiply);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->size.x, icon->size.y, 32,
                                         icon->size.x * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  SDL_SetWindowIcon(mWindow.get(), surface.get());
}

Vec2 Window::ToScreen(Vec2i point) const {
  Vec2i size{};
  SDL_GetWindowSize(mWindow.get(), &size.x, &size.y);
  return Layout().ToScreen(Vec2(point.x, size.y - point.y) * (Vec2(PixelSize()) / Vec2(size)));
}

// Mesa takes seconds to give up on a picture for a display that has gone. Reading what waits on the
// connection, which does not block, lets Xlib find out first.
bool Window::CanDraw() {
  if (mXDisplay && !HasDisplayEnded()) XEventsQueued(mXDisplay, QueuedAfterReading);
  return !HasDisplayEnded();
}

void Window::Draw(const DrawList& list) {
  if (!CanDraw()) return;
  // Some drivers resize their buffer only at a swap, and a resting game would keep the cut picture.
  const bool isResized = std::exchange(mDrawnSize, PixelSize()) != PixelSize();
  const bool isStill = mHasDrawn && list == mDrawn;
  if (isStill) {
    mScale.TakeStillFrame();
  } else {
    mScale.TakeNewPicture();
  }
  mHasNewPicture = !isStill;
  const float share = mScale.Share();
  std::optional<std::span<const Rect>> changes;
  if (mHasDrawn && !isResized && share == mDrawnShare && mRenderer->IsUploaded(list)) {
    changes = mDamage.Between(mDrawn, list);
  }
  for (int pass = 0; pass < (isResized ? 2 : 1); ++pass) {
    DrawAt(list, share, changes);
    SDL_GL_SwapWindow(mWindow.get());
  }
  mDrawnShare = share;
  mDrawn = list;
  mHasDrawn = true;
}

// The same list again comes after the surface was exposed or lost, and is shown whole. A reduced
// picture keeps itself, and is shown around its changes only where the surface keeps its own.
void Window::DrawAt(const DrawList& list, float share,
                    std::optional<std::span<const Rect>> changes) {
  const bool isExposed = changes && changes->empty();
  if (share < 1) {
    return mRenderer->DrawReduced(list, Layout(), share, changes, !mKeepsPicture || isExposed);
  }
  if (mKeepsPicture && changes && !isExposed) {
    mRenderer->Redraw(list, Layout(), *changes);
  } else {
    mRenderer->Draw(list, Layout());
  }
}

void Window::EndFrame(Seconds work, Seconds drawing) {
  if (std::exchange(mHasNewPicture, false)) mScale.TakeFrame(work, drawing);
}

Vec2i Window::PixelSize() const {
  Vec2i size{};
  SDL_GL_GetDrawableSize(mWindow.get(), &size.x, &size.y);
  return size;
}

}  // namespace platform
