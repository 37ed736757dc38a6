#pragma once

#include "engine/scene/component.h"
#include "resources/update/version_list.h"

// The older reader of the version lists, which downloads nothing.
class AssetBundleManager final : public engine::Component {
 public:
  static constexpr std::string_view IN_PACKAGE_NAME = "inpackageversion.json";
  static constexpr std::string_view OTA_PACKAGE_NAME = "otaversion.json";

  // A missing file gives an empty list.
  void LoadLocalBundleFamilyOtaVersion();

  // Deciding on an update and fetching it are the work of AssetBundleVersionManager.
  void CheckNeedUpdate(std::string_view /*time*/) {}
  void DownloadOtaFamilyVersion() {}

  VersionList bundleFamiliesInPackage;
  VersionList bundleFamiliesOta;

 private:
  void OnStart() override;
};
