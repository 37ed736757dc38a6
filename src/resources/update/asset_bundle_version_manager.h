#pragma once

#include <cstdint>
#include <map>

#include "resources/update/version_list.h"

// The bundles to download.
class DownloadPkgInfo {
 public:
  const std::vector<std::string>& AssetsList() const { return assetsList; }
  bool IsEmpty() const { return fileNums == 0 && bytes == 0 && assetsList.empty(); }
  void AddOneAsset(std::string name, std::int64_t byteCount);

  int fileNums = 0;
  std::int64_t bytes = 0;

 private:
  std::vector<std::string> assetsList;
};

// The over-the-air update of asset bundles. Nothing starts it: the game uses the assets that it was
// shipped with.
class AssetBundleVersionManager {
 public:
  static constexpr std::string_view OTA_INPACKAGE_LIST = "inpackageversion.json";
  static constexpr std::string_view OTA_VERSION_LIST = "otaversion.json";
  static constexpr std::string_view VERSION = "versions.txt";

  static AssetBundleVersionManager& Instance();

  // Reads the local version and both lists.
  engine::Routine Init();

  void SimServerVersion() { serverVersion = localVersion; }
  bool CheckNeedUpdate() const { return serverVersion != localVersion; }

  // The downloaded bundle of each asset; of two that hold it, the later one.
  std::map<std::string, std::string> RetrieveAsset2BundleList() const;

  std::string GetDownloadURL(std::string_view fileName) const;
  DownloadPkgInfo& DownloadPkg() { return downloadPkg; }

  // Fails at once, fetching nothing, when a name would lead outside the bundle folder.
  void DownLoad();
  void RetryDownloadWhenFailed();

  // The server's list is neither fetched nor kept.
  void DownloadOtaVersionList(const engine::Action& /*onSuccess*/,
                              const engine::Action& /*onFail*/) {}
  void SaveVersions(std::string_view /*listText*/) {}

  // The bundle server's base address, which whoever starts the update takes from the configuration.
  std::string downloadURL;

  engine::Action onDownloadCompleted;
  std::function<void(float)> onDownloadProgress;
  engine::Action onDownloadFail;

  VersionList bundleFamiliesInPackage;
  VersionList bundleFamiliesOta;
  std::string localVersion;
  std::string serverVersion;

 private:
  AssetBundleVersionManager() = default;

  DownloadPkgInfo downloadPkg;
};
