/*
 * Reads the local version and bundle lists and hands chosen bundles to the download manager. The
 * caller sets the base address and callbacks and fills the package through DownloadPkg before
 * calling DownLoad. That method checks every name, then turns each into an address and a target
 * file below the bundle folder.
 */
#include "resources/update/asset_bundle_version_manager.h"

#include <cctype>

#include "engine/assets/asset_store.h"
#include "foundation/log_manager.h"
#include "resources/update/download_file_manager.h"

namespace {

// A bundle may lie in a folder of its own, but only below the bundle folder.
bool StaysInFolder(const std::string& name) {
  const std::filesystem::path path = name;
  const auto isName = [](const auto& step) { return !step.empty() && step != "." && step != ".."; };
  // Accepts "ui/a.bundle" but not "../a.bundle". An absolute name must fail too, because joining
  // it to the bundle folder would replace the folder.
  return !name.empty() && name.find('\0') == std::string::npos && path.is_relative() &&
         std::ranges::all_of(path, isName);
}

std::string Escaped(std::string_view path) {
  std::string escaped;
  // The bytes are read as unsigned because isalnum does not accept negative values. A space
  // becomes %20, while a slash stays as the folder separator.
  for (const unsigned char c : path) {
    const bool isPlain =
        (c < 128 && std::isalnum(c)) || c == '/' || c == '.' || c == '_' || c == '-';
    escaped += isPlain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return escaped;
}

}  // namespace

void DownloadPkgInfo::AddOneAsset(std::string name, std::int64_t byteCount) {
  assetsList.push_back(std::move(name));
  // The count, the byte total and the list change together here, and IsEmpty asks about all three.
  ++fileNums;
  bytes += byteCount;
}

AssetBundleVersionManager& AssetBundleVersionManager::Instance() {
  static AssetBundleVersionManager instance;
  return instance;
}

engine::Routine AssetBundleVersionManager::Init() {
  auto version = LoadTextAssetObject<std::string>(
      engine::AssetStore::DataPath(VERSION),
      [this](std::string text) { localVersion = std::move(text); }, [] { return "1"; });
  co_await version;
  auto downloaded =
      LoadVersionList(engine::AssetStore::DataPath(OTA_VERSION_LIST), bundleFamiliesOta);
  co_await downloaded;
  auto shipped =
      LoadVersionList(engine::AssetStore::DataPath(OTA_INPACKAGE_LIST), bundleFamiliesInPackage);
  co_await shipped;
}

std::map<std::string, std::string> AssetBundleVersionManager::RetrieveAsset2BundleList() const {
  std::map<std::string, std::string> bundles;
  for (const BundleFamily& family : bundleFamiliesOta) {
    for (const std::string& asset : family.assets) bundles[asset] = family.bundleName;
  }
  return bundles;
}

std::string AssetBundleVersionManager::GetDownloadURL(std::string_view fileName) const {
  // Adds a slash only when the base address does not already end in one.
  return fmt::format("{}{}{}/{}", downloadURL, downloadURL.ends_with('/') ? "" : "/",
                     engine::AssetStore::PlatformName(), Escaped(fileName));
}

void AssetBundleVersionManager::DownLoad() {
  DownloadFileManager* downloads = DownloadFileManager::Instance();
  if (!downloads) return;
  downloads->Reset();

  const std::vector<std::string>& names = downloadPkg.AssetsList();
  // All names are checked before the first task is added, so one bad name stops the whole batch.
  if (const auto unsafe = std::ranges::find_if_not(names, StaysInFolder); unsafe != names.end()) {
    Orvantel::LogManager::LogError("The bundle name ", *unsafe, " leads outside the bundle folder");
    if (onDownloadFail) onDownloadFail();
    return;
  }
  for (const std::string& name : names) {
    downloads->AddTask({GetDownloadURL(name), engine::AssetStore::BundleFolder() / name});
  }
  // This handler is looked up on completion, so it may still be changed during the download. The
  // other two are copied below and must be set before the call.
  downloads->onDownloadCompleted = [this] {
    if (onDownloadCompleted) onDownloadCompleted();
  };
  downloads->onDownloadFail = onDownloadFail;
  downloads->onDownloadProgress = onDownloadProgress;
}

void AssetBundleVersionManager::RetryDownloadWhenFailed() {
  if (DownloadFileManager* downloads = DownloadFileManager::Instance())
    downloads->RetryWhenFailed();
}
