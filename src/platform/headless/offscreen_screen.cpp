/*
 * Renders draw lists into an EGL pbuffer, so pictures can be made without a window. The
 * constructor takes the display, config, context and a first surface in that order, because the
 * renderer is built last, on a context that is already current. Draw sizes the surface to the
 * picture before it renders, while Capture keeps the size that is there. Both go through
 * UseSurface first, which makes this object's context the current one.
 */
#include "platform/headless/offscreen_screen.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

#include "platform/device_error.h"

namespace platform {

using namespace engine;

namespace {

// clang-format off
constexpr EGLint CONFIG[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                             EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                             EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                             EGL_NONE};
// clang-format on
constexpr EGLint CONTEXT[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};

// Goes right after the call it checks, since eglGetError tells only of the thread's latest EGL
// call.
void Require(bool hasWorked) {
  if (hasWorked) return;
  throw DeviceError(fmt::format("cannot draw without a window: EGL error {:#x}", eglGetError()));
}

}  // namespace

// The display belongs to the whole process, so it is never terminated.
OffscreenScreen::OffscreenScreen(TextureLimits ceiling)
    : mDisplay(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) {
  EGLint count = 0;
  // eglChooseConfig succeeds even when nothing matches, so the count is checked as well.
  Require(eglInitialize(mDisplay, nullptr, nullptr) &&
          eglChooseConfig(mDisplay, CONFIG, &mConfig, 1, &count) && count == 1);
  mContext.reset(eglCreateContext(mDisplay, mConfig, EGL_NO_CONTEXT, CONTEXT),
                 [display = mDisplay](EGLContext context) {
                   // EGL puts off destroying a context that is still current, so it is let go
                   // first.
                   eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
                   eglDestroyContext(display, context);
                 });
  Require(mContext != nullptr);
  // The size differs from the initial {0, 0}, which makes UseSurface create a surface.
  UseSurface({1, 1});
  mRenderer.emplace(ceiling);
}

Bitmap OffscreenScreen::Draw(const DrawList& list, Vec2i screenSize, Vec2i pictureSize) {
  UseSurface(pictureSize);
  mRenderer->Draw(list, Letterbox(screenSize, pictureSize));
  return ReadPicture(pictureSize);
}

Bitmap OffscreenScreen::Capture(const DrawList& list, Vec2i screenSize) {
  UseSurface(mSurfaceSize);
  return mRenderer->Capture(list, screenSize);
}

void OffscreenScreen::UseSurface(Vec2i size) {
  // A pbuffer cannot be resized, so a new size takes a new surface and the same size reuses the
  // old one.
  if (size != mSurfaceSize) {
    const EGLint attributes[] = {EGL_WIDTH, size.x, EGL_HEIGHT, size.y, EGL_NONE};
    mSurface.reset(
        eglCreatePbufferSurface(mDisplay, mConfig, attributes),
        [display = mDisplay](EGLSurface surface) { eglDestroySurface(display, surface); });
    mSurfaceSize = size;
  }
  // A failed creation leaves mSurface empty, so later calls with the same size throw too.
  Require(mSurface && eglMakeCurrent(mDisplay, mSurface.get(), mSurface.get(), mContext.get()));
}

}  // namespace platform
