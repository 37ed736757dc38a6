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
  std::filesystem::path dataFolder;
  std::uint64_t seed = 0;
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

  // The steps by which saves change the data folder. Asked for once; the steps run on the save
  // writer's thread, and a rename on the main thread too, when a damaged file is set aside.
  virtual std::shared_ptr<FileOperations> Disk() { return std::make_shared<FileOperations>(); }
};

}  // namespace engine
