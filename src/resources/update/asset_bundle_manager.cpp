/*
 * Starts a routine that reads the shipped version list when the component starts, and another for
 * the downloaded list on request, each into its own member.
 */
#include "resources/update/asset_bundle_manager.h"

#include <fmt/format.h>

void AssetBundleManager::OnStart() {
  const engine::Source shipped{engine::Source::Kind::Asset, std::string(IN_PACKAGE_NAME)};
  engine::StartRoutine(this, LoadVersionList(shipped, bundleFamiliesInPackage));
}

void AssetBundleManager::LoadLocalBundleFamilyOtaVersion() {
  // Looks for ota/otaversion.json in the data folder.
  const engine::Source downloaded{engine::Source::Kind::DataFolder,
                                  fmt::format("ota/{}", OTA_PACKAGE_NAME)};
  engine::StartRoutine(this, LoadVersionList(downloaded, bundleFamiliesOta));
}
