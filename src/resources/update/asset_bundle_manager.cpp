#include "resources/update/asset_bundle_manager.h"

#include "engine/host/application.h"

void AssetBundleManager::OnStart() {
  engine::StartRoutine(this,
                       LoadVersionList(std::string(IN_PACKAGE_NAME), bundleFamiliesInPackage));
}

// Absolute, so that it is read as a file and not as an asset.
void AssetBundleManager::LoadLocalBundleFamilyOtaVersion() {
  const auto path =
      std::filesystem::absolute(engine::App().Device().dataFolder) / "ota" / OTA_PACKAGE_NAME;
  engine::StartRoutine(this, LoadVersionList(path, bundleFamiliesOta));
}
