#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/basics.h"
#include "engine/core/geometry.h"
#include "engine/host/host_event.h"
#include "engine/storage/file_operations.h"

namespace engine {

class AudioDevice;
class WebClient;
struct Bitmap;
struct DrawList;

using WallTime = std::chrono::sys_time<std::chrono::microseconds>;

// What does not change while the program runs. Screen space is in pixels, from the lower left.
struct DeviceFacts {
  Vec2i screenSize{1080, 1920};
  Insets unsafeMargins;
  std::string language = "en";  // Two letters, as in ISO 639-1.
  std::string deviceId;
  std::string bootId;  // Another after each start of the device; empty where it cannot tell.
  std::filesystem::path dataFolder;
  std::uint64_t seed = 0;
  // How long a pause may hold the program for the saves to reach the disk. Each move is written as
  // the game goes, so this is for the last moment's changes; a device that may end the program
  // once it is paused can give them longer.
  Seconds longestPauseSave = 0.25s;
};

// Everything that a device must provide.
class Host {
 public:
  virtual ~Host() = default;

  virtual const DeviceFacts& Facts() const = 0;

  // The bytes of an asset, by its path under the asset folder; nothing when there is none. A phone
  // keeps its assets inside its package, so nothing else opens an asset file.
  virtual std::optional<std::string> ReadAsset(const std::filesystem::path& path) = 0;

  // Time since some fixed moment; it never goes back.
  virtual Seconds Now() const = 0;
  virtual WallTime WallClock() const = 0;

  // Time since the device started, the time that it slept included; it never goes back and, unlike
  // the wall clock, nobody sets it.
  virtual Seconds SinceBoot() const = 0;
  virtual std::chrono::seconds UtcOffset(WallTime when) const = 0;

  virtual std::optional<HostEvent> PollEvent() = 0;

  // Returns at `earliest` or later: once an event is waiting, Wake was called or `latest` has come.
  // Both are times of Now; without `latest` it may wait for ever.
  virtual void Wait(Seconds earliest, std::optional<Seconds> latest) = 0;

  // The only call of the host that another thread may make.
  virtual void Wake() = 0;

  // How many pixels are really drawn for one of screen space; resizing a window changes it.
  virtual float PixelScale() const = 0;

  // The list stays valid and unchanged until the next call.
  virtual void Present(const DrawList& list) = 0;

  // Whether the host showed the last list with fewer pixels than it has, to keep up while things
  // moved. Such a host is given the same list again, frame after frame, until it has shown it
  // whole.
  virtual bool ShowsReducedPicture() const { return false; }

  // Draws a list into a picture of the screen's size, without showing it.
  virtual Bitmap Capture(const DrawList& list) = 0;

  virtual AudioDevice& Audio() = 0;
  virtual WebClient& Web() = 0;

  virtual void OpenUrl(const std::string& url) = 0;

  // The steps by which saves read and change the data folder. Asked for once. A file is read, and a
  // damaged one set aside, on the main thread; the steps that write run on the save writer's.
  virtual std::shared_ptr<FileOperations> Disk() { return std::make_shared<FileOperations>(); }
};

}  // namespace engine
