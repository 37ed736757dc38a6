#include <cstdlib>

#include <GLES2/gl2.h>
#include <SDL.h>

#include "game/figures.h"

// The yardstick for the game's launch and memory: a window of its kind that shows one empty frame.
int main() {
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window)) return EXIT_FAILURE;
  glClear(GL_COLOR_BUFFER_BIT);
  SDL_GL_SwapWindow(window);
  kelvadra::Report("ready", kelvadra::NowInMilliseconds());
  kelvadra::Report("memory", kelvadra::PeakMegabytes());
  SDL_Quit();
}
