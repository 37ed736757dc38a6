/*
 * Joins the window, event reader, sound, web client and signal thread into the one host that the
 * engine drives. Wait may take an event off SDL's queue while it sleeps, and holds it in
 * mWaitingEvent for the next PollEvent. A frame's time runs from the end of one Wait to the start
 * of the next.
 */
#pragma once

#include <atomic>
#include <optional>

#include "platform/assets/asset_source.h"
#include "platform/desktop/data_folder.h"
#include "platform/desktop/desktop_facts.h"
#include "platform/desktop/event_reader.h"
#include "platform/desktop/quit_signals.h"
#include "platform/desktop/speakers.h"
#include "platform/desktop/window.h"
#include "platform/web/curl_client.h"

namespace platform {

// The desktop as a device.
class DesktopHost final : public engine::Host {
 public:
  // Opens the window. Throws DeviceError when the game cannot run here.
  explicit DesktopHost(const DesktopSettings& settings);

  const engine::DeviceFacts& Facts() const override { return mFacts; }
  std::optional<std::string> ReadAsset(const std::filesystem::path& path) override {
    return mAssets.Read(path);
  }
  engine::Seconds Now() const override;
  engine::WallTime WallClock() const override;
  engine::Seconds SinceBoot() const override;
  std::chrono::seconds UtcOffset(engine::WallTime when) const override;
  std::optional<engine::HostEvent> PollEvent() override;
  void Wait(engine::Seconds earliest, std::optional<engine::Seconds> latest) override;
  void Wake() override;
  float PixelScale() const override { return mWindow.Layout().Scale(); }
  void Present(const engine::DrawList& list) override;
  bool ShowsReducedPicture() const override { return mWindow.IsReduced(); }
  engine::Bitmap Capture(const engine::DrawList& list) override { return mWindow.Capture(list); }
  engine::AudioDevice& Audio() override { return mSpeakers; }
  engine::WebClient& Web() override { return mWeb; }
  void OpenUrl(const std::string& url) override;

 private:
  void WaitUntil(engine::Seconds earliest, std::optional<engine::Seconds> latest);

  QuitSignals mSignals;
  AssetFolder mAssets;
  DataFolder mDataFolder;
  engine::DeviceFacts mFacts;
  Window mWindow;
  EventReader mReader{mWindow};
  std::optional<engine::HostEvent> mWaitingEvent;
  // mDrawing adds up the time spent in Present until Wait hands it to the window and starts again
  // from zero.
  engine::Seconds mFrameStart = Now(), mDrawing{};
  // Set by Wake and cleared in WaitUntil, so that several wakes in between push a single event.
  std::atomic<bool> mIsWoken = false;
  bool mIsDisplayEndTold = false;
  // Declared after mSignals and mWindow, so it is stopped and joined before either of them goes.
  std::jthread mSignalThread;
  Speakers mSpeakers;
  CurlClient mWeb;
};

}  // namespace platform
