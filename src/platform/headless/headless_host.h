#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <vector>

#include "engine/host/host.h"
#include "engine/render/bitmap.h"
#include "platform/assets/asset_source.h"
#include "platform/gl/device_limits.h"
#include "platform/headless/recording_audio.h"
#include "platform/web/curl_client.h"

namespace platform {

class OffscreenScreen;
class FaultyDisk;

// A device without a window, for tests and tools: its clocks move when told to, its input is
// scripted, and what it is given is kept for a look afterwards.
class HeadlessHost final : public engine::Host {
 public:
  // Where the wall clock starts: noon on Wednesday 12 March 2025, UTC.
  static constexpr engine::WallTime START =
      std::chrono::sys_days(std::chrono::year(2025) / 3 / 12) + std::chrono::hours(12);

  // Without a source it has no assets.
  explicit HeadlessHost(engine::DeviceFacts facts, std::unique_ptr<AssetSource> assets = {});
  ~HeadlessHost() override;

  // Moves both clocks, as time goes by.
  void AdvanceClock(engine::Seconds time) { mNow += time; }
  void AdvanceClockTo(engine::WallTime time) { AdvanceClock(time - WallClock()); }
  void SetWallClock(engine::WallTime time) { mWallStart += time - WallClock(); }
  void SetUtcOffset(std::chrono::seconds offset) { mUtcOffset = offset; }
  void SetSinceBoot(engine::Seconds time) { mBootStart += time - SinceBoot(); }
  void SetPixelScale(float scale) { mPixelScale = scale; }

  // Plays a window that fell behind: it shows the next `count` lists it is given reduced.
  void ShowReduced(int count) { mReducedLeft = count; }

  // Plays a device with smaller textures, from the next graphics context on.
  void LimitTextures(TextureLimits ceiling) { mTextureCeiling = ceiling; }

  // While there is a fault, every save fails with it after writing half its bytes, as on a full
  // disk or a folder that turned read-only. An empty one ends it.
  void SetDiskFault(std::error_code fault);

  // While there is a fault, every file that is there refuses to be read with it, as files of
  // another owner do. An empty one ends it.
  void SetReadFault(std::error_code fault);

  void Send(engine::HostEvent event, engine::Seconds delay = {});

  const std::vector<std::string>& OpenedUrls() const { return mOpenedUrls; }
  const std::deque<PlayedSound>& PlayedSounds() const { return mAudio.Played(); }
  int PresentCount() const { return mPresentCount; }

  // Both need the engine that presented to be still there.
  const engine::DrawList& LastDrawList() const { return *mDrawList; }

  // Draws the last list at the pixel scale. The first call starts OpenGL, which does not survive a
  // fork: a process that forks leaves its screenshots to its children.
  engine::Bitmap Screenshot();
  engine::Bitmap Screenshot(const std::filesystem::path& pngFile);

  // Drops the graphics context with all that was uploaded to it, makes a new one, and reports the
  // loss, as a phone host does when it comes back from the background.
  void LoseContext();

  const engine::DeviceFacts& Facts() const override { return mFacts; }
  std::optional<std::string> ReadAsset(const std::filesystem::path& path) override;
  engine::Seconds Now() const override { return mNow; }
  engine::WallTime WallClock() const override;
  engine::Seconds SinceBoot() const override { return mBootStart + mNow; }
  std::chrono::seconds UtcOffset(engine::WallTime /*when*/) const override { return mUtcOffset; }
  std::optional<engine::HostEvent> PollEvent() override;

  // Jumps to the end of the wait. One that nothing would ever end quits the application.
  void Wait(engine::Seconds earliest, std::optional<engine::Seconds> latest) override;
  void Wake() override { mIsWoken = true; }

  float PixelScale() const override { return mPixelScale; }
  void Present(const engine::DrawList& list) override;
  bool ShowsReducedPicture() const override { return mReducedLeft > 0; }
  engine::Bitmap Capture(const engine::DrawList& list) override;
  engine::AudioDevice& Audio() override { return mAudio; }
  engine::WebClient& Web() override { return mWeb; }
  void OpenUrl(const std::string& url) override { mOpenedUrls.push_back(url); }
  std::shared_ptr<engine::FileOperations> Disk() override;

 private:
  engine::DeviceFacts mFacts;
  std::unique_ptr<AssetSource> mAssets;
  engine::Seconds mNow{};
  engine::WallTime mWallStart = START;
  engine::Seconds mBootStart{};
  std::chrono::seconds mUtcOffset{};
  float mPixelScale = 1;
  TextureLimits mTextureCeiling;
  std::multimap<engine::Seconds, engine::HostEvent> mScript;
  std::atomic<bool> mIsWoken = false;
  const engine::DrawList* mDrawList;
  int mPresentCount = 0;
  int mReducedLeft = 0;
  std::vector<std::string> mOpenedUrls;
  RecordingAudio mAudio;
  CurlClient mWeb;
  std::unique_ptr<OffscreenScreen> mScreen;
  std::shared_ptr<FaultyDisk> mDisk;
};

}  // namespace platform
