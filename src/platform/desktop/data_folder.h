#pragma once

#include <filesystem>
#include <optional>

namespace platform {

// The data folder, made when missing and owned by this instance of the game for as long as the
// object lives. Two instances on one folder would each write their own view of the player over the
// other's, so a second one is refused before it has written anything there.
class DataFolder {
 public:
  // Without a choice, the user's XDG data folder. Throws DeviceError when the path leaves no room
  // for the names of the files, the folder cannot be written or another instance owns it.
  explicit DataFolder(const std::optional<std::filesystem::path>& chosen);
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  const std::filesystem::path& Path() const { return mPath; }

 private:
  std::filesystem::path mPath;
  int mLock = -1;  // Its lock goes with it.
};

}  // namespace platform
