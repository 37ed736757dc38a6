#include "resources/update/asset_bundle_manager.h"

#include "engine/host/application.h"

void AssetBundleManager::OnStart() {
  const auto path = engine::App().Device().assetFolder / IN_PACKAGE_NAME;
  engine::StartRoutine(this, LoadVersionList(path, bundleFamiliesInPackage));
}

void AssetBundleManager::LoadLocalBundleFamilyOtaVersion() {
  const auto path = engine::App().Device().dataFolder / "ota" / OTA_PACKAGE_NAME;
  engine::StartRoutine(this, LoadVersionList(path, bundleFamiliesOta));
}
