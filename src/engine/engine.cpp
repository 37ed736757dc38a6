/*
 * Drives the program frame by frame: Run calls Frame, then uses RestTime to tell the host how long
 * it may wait. Within a frame the clock moves first, then animations, tweens, posted work and
 * timers, then host events and the scene's update, and last the picture, which is presented only
 * when it differs or is asked for. Once a quit is requested, the frame ends in FinishQuit instead
 * of drawing, and only then does ExitCode let the loop stop.
 */
#include "engine/engine.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include <fmt/core.h>

#include "engine/assets/asset_store.h"
#include "engine/canvas/painter.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/reactive/scheduler.h"
#include "engine/scene/scene.h"
#include "engine/storage/save_store.h"
#include "engine/text/glyph_atlas.h"
#include "engine/tween/tween_runner.h"

namespace engine {

// Members are built from top to bottom and destroyed in reverse, so the application is there
// before the other parts and outlives them.
struct Engine::Parts {
  explicit Parts(Host& host)
      : app(host), assets(host), saves(host.Facts().dataFolder, host.Disk()) {}

  // Takes pointer, wheel, key and text events; for a LifeEvent the plain overload below is the
  // better match.
  void Take(const auto& event) { input.Take(event); }
  void Take(LifeEvent event);
  void Draw();

  Application app;
  Scheduler scheduler;
  AssetStore assets;
  SaveStore saves;
  TweenRunner tweens;
  Input input;
  GlyphAtlas glyphs;
  Painter painter;
  Scene scene;

  // One is on the screen while the other is being made.
  std::array<DrawList, 2> pictures;
  int shown = 0;
  bool mustPresent = true;

  // A pointer event that the input put off; it is the first one handled in the next frame.
  std::optional<HostEvent> heldEvent;
  bool isMoving = true;
  bool hasQuit = false;
};

void Engine::Parts::Take(LifeEvent event) {
  switch (event) {
    case LifeEvent::FocusLost: return input.CancelPress();
    case LifeEvent::Pause: return app.SetPaused(PauseReason::Minimised, true);
    case LifeEvent::Resume: return app.SetPaused(PauseReason::Minimised, false);
    case LifeEvent::Exposed:
    case LifeEvent::ContextLost: mustPresent = true; return;
    case LifeEvent::Quit: return app.Quit();
  }
}

// Comparing pictures spares every node and graphic the duty of reporting its changes.
void Engine::Parts::Draw() {
  DrawList& next = pictures[1 - shown];
  painter.Paint(next);
  // The exchange stands first so that the flag is cleared even when the host wants the picture
  // anyway.
  const bool isWanted = std::exchange(mustPresent, false) || app.GetHost().ShowsReducedPicture();
  if (!isWanted && next == pictures[shown]) return;
  shown = 1 - shown;
  // A changed picture counts as movement, so the loop rests only after a frame that had nothing
  // new to show.
  isMoving = true;
  app.GetHost().Present(next);
}

Engine::Engine(Host& host) {
  // Comes before the parts are made, so that anything they draw at random already follows the
  // host's seed.
  SeedRandom(host.Facts().seed);
  mParts = std::make_unique<Parts>(host);
}

// Components may use any part of the engine while they go.
Engine::~Engine() { mParts->scene.DestroyAll(); }

int Engine::Run() {
  Host& host = mParts->app.GetHost();
  for (Seconds due = host.Now(); true;) {
    const Seconds start = host.Now();
    Frame();
    if (const auto code = ExitCode()) return *code;

    // Counting from the last due time, not from a late start, keeps the rate exact.
    const Seconds period{1.0 / mParts->app.targetFrameRate};
    // At 60 frames a second the period is 16.7 ms. A frame due at 100 that starts at 103 puts the
    // next at 116.7; one that starts at 120 is over a period late, so counting restarts there and
    // gives 136.7 instead of a burst of frames to catch up.
    due = (start - due < period ? due : start) + period;
    const std::optional<Seconds> rest = RestTime();
    // The latest time must not fall before the earliest, hence the max. Without a rest time the
    // host waits until an event or Wake.
    host.Wait(due, rest ? std::optional(std::max(due, start + *rest)) : std::nullopt);
  }
}

void Engine::Frame() {
  Parts& parts = *mParts;
  if (parts.hasQuit) return;
  Application& app = parts.app;

  // Whatever was already under way catches up with the clock before anything new can begin.
  app.BeginFrame();
  parts.isMoving = !app.IsPaused() && parts.scene.Animate(app.DeltaTime());
  parts.tweens.Advance();
  parts.scheduler.RunPosted();
  parts.scheduler.Fire(Timer::Measure::RealTime);
  // The pause is asked about anew before each step, because a callback or an event may have
  // changed it within this frame.
  if (!app.IsPaused()) parts.scheduler.Fire(Timer::Measure::GameTime);
  if (!app.IsPaused()) parts.scheduler.Fire(Timer::Measure::Frames);

  HandleEvents();
  if (!app.IsPaused()) parts.scene.Update();
  if (!app.IsPaused()) parts.scheduler.Fire(Timer::Measure::EndOfFrame);

  if (app.IsQuitting()) {
    FinishQuit();
  } else {
    parts.Draw();
  }
  parts.scene.FreeDestroyed();
}

std::optional<Seconds> Engine::RestTime() const {
  const Parts& parts = *mParts;
  const bool hasWork = parts.isMoving || parts.heldEvent || parts.tweens.NeedsFrame() ||
                       (!parts.app.IsPaused() && parts.scene.HasComponentsToStart());
  if (hasWork) return 0s;
  const std::optional<Seconds> timer = parts.scheduler.TimeToNext();
  // BeginFrame clears this request, so it holds only what was asked since the last frame began.
  const std::optional<Seconds> request = parts.app.mRequestedFrame;
  if (timer && request) return std::min(*timer, *request);
  return timer ? timer : request;
}

std::optional<int> Engine::ExitCode() const {
  // The code is set as soon as a quit is requested, but is held back until FinishQuit has run.
  return mParts->hasQuit ? mParts->app.mExitCode : std::nullopt;
}

void Engine::HandleEvents() {
  Parts& parts = *mParts;
  parts.input.BeginFrame();
  while (true) {
    std::optional<HostEvent> event = std::exchange(parts.heldEvent, std::nullopt);
    if (!event) event = parts.app.GetHost().PollEvent();
    if (!event) return;

    const auto* pointer = std::get_if<PointerEvent>(&*event);
    if (pointer && parts.input.HoldsBack(*pointer)) {
      parts.heldEvent = std::move(event);
      return;
    }
    std::visit([&](const auto& taken) { parts.Take(taken); }, *event);
  }
}

void Engine::FinishQuit() {
  mParts->hasQuit = true;
  mParts->input.CancelPress();
  mParts->app.quits.Emit();
  mParts->scene.NotifyQuit();
  if (mParts->saves.Flush()) return;
  // Ending well would tell whoever started the program that the player's data is safe.
  for (const auto& [path, error] : mParts->saves.Failing()) {
    WriteLog(LogLevel::Error, fmt::format("{} is not saved: {}", path.string(), error.message()));
  }
  // Only a success is overruled; a failure code that the program chose itself is kept.
  if (mParts->app.mExitCode == EXIT_SUCCESS) mParts->app.mExitCode = EXIT_FAILURE;
}

}  // namespace engine
