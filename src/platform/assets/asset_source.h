#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// Where a host keeps the assets: a folder on the desktop, the package on a phone.
class AssetSource {
 public:
  virtual ~AssetSource() = default;

  // Nothing when there is no such asset. A path is relative and stays below the assets, so that
  // every kind of source answers the same paths.
  virtual std::optional<std::string> Read(const std::filesystem::path& path) const = 0;

 protected:
  static bool StaysInside(const std::filesystem::path& path);
};

// The assets as the files of a folder.
class AssetFolder final : public AssetSource {
 public:
  explicit AssetFolder(std::filesystem::path folder) : mFolder(std::move(folder)) {}

  std::optional<std::string> Read(const std::filesystem::path& path) const override;

 private:
  std::filesystem::path mFolder;
};

}  // namespace platform
