#include "platform/desktop/desktop_host.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/log.h"

namespace platform {

using namespace engine;

namespace {

// Keeps a wait within what SDL can count.
constexpr Seconds LONGEST_SLEEP = 1h;

void PushEvent(SDL_EventType type) {
  SDL_Event event{};
  event.type = type;
  SDL_PushEvent(&event);
}

bool IsContextLoss(const HostEvent& event) {
  const auto* life = std::get_if<LifeEvent>(&event);
  return life && *life == LifeEvent::ContextLost;
}

}  // namespace

DesktopHost::DesktopHost(const DesktopSettings& settings)
    : mAssets(FindAssetFolder()),
      mDataFolder(settings.dataFolder),
      mFacts(FindDesktopFacts(mDataFolder, settings)),
      mWindow("Kelvadra", settings.screenSize),
      mSignalThread(mSignals.Forward([] { PushEvent(SDL_QUIT); })) {
  mFacts.screenSize = mWindow.ScreenSize();
  mWindow.SetIcon(mAssets.Read("icon.png").value_or(""));
}

Seconds DesktopHost::Now() const { return std::chrono::steady_clock::now().time_since_epoch(); }

WallTime DesktopHost::WallClock() const {
  return std::chrono::floor<WallTime::duration>(std::chrono::system_clock::now());
}

engine::Seconds DesktopHost::SinceBoot() const {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

std::chrono::seconds DesktopHost::UtcOffset(WallTime when) const {
  const std::time_t stamp =
      std::chrono::floor<std::chrono::seconds>(when.time_since_epoch()).count();
  std::tm local{};
  tzset();  // The zone may change while the game runs.
  localtime_r(&stamp, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

// SDL reports a lost context as a reset of its device; the game is told once the window has a new
// context, so that whatever it draws next goes there.
std::optional<HostEvent> DesktopHost::PollEvent() {
  // The one event that a display which has gone still brings.
  if (mWindow.HasDisplayEnded()) {
    if (std::exchange(mIsDisplayEndTold, true)) return std::nullopt;
    WriteLog(LogLevel::Warning, "the display has gone; the game ends as at a quit");
    return LifeEvent::Quit;
  }
  SDL_Event event;
  while (!mWaitingEvent && SDL_PollEvent(&event)) mWaitingEvent = mReader.Read(event);
  if (mWaitingEvent && IsContextLoss(*mWaitingEvent)) mWindow.RenewContext();
  return std::exchange(mWaitingEvent, std::nullopt);
}

// A frame ends where the loop waits, and the next begins where it stops waiting.
void DesktopHost::Wait(Seconds earliest, std::optional<Seconds> latest) {
  mWindow.EndFrame(Now() - mFrameStart, std::exchange(mDrawing, {}));
  WaitUntil(earliest, latest);
  mFrameStart = Now();
}

void DesktopHost::WaitUntil(Seconds earliest, std::optional<Seconds> latest) {
  std::this_thread::sleep_for(earliest - Now());
  while (!mIsWoken.exchange(false) && !mWaitingEvent && !mWindow.HasDisplayEnded()) {
    const Seconds left = latest ? std::min(*latest - Now(), LONGEST_SLEEP) : LONGEST_SLEEP;
    if (left <= 0s) return;
    const auto timeout = std::chrono::ceil<std::chrono::duration<int, std::milli>>(left);
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, timeout.count())) mWaitingEvent = mReader.Read(event);
  }
}

void DesktopHost::Present(const DrawList& list) {
  const Seconds start = Now();
  mWindow.Draw(list);
  mDrawing += Now() - start;
}

void DesktopHost::Wake() {
  if (!mIsWoken.exchange(true)) PushEvent(SDL_USEREVENT);
}

void DesktopHost::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return;
  WriteLog(LogLevel::Warning, fmt::format("cannot open {}: {}", url, SDL_GetError()));
}

}  // namespace platform
